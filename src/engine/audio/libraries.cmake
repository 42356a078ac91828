pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
target_link_libraries(engine PRIVATE PkgConfig::OpenAL)
