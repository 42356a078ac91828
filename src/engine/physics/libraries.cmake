pkg_check_modules(bullet REQUIRED IMPORTED_TARGET GLOBAL bullet)
target_link_libraries(engine PRIVATE PkgConfig::bullet)
