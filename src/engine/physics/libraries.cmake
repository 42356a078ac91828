pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
target_link_libraries(engine PRIVATE PkgConfig::bullet)
