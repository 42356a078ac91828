pkg_check_modules(box2d REQUIRED IMPORTED_TARGET box2d)
target_link_libraries(engine PRIVATE PkgConfig::box2d)
