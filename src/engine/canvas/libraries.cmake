find_package(Freetype REQUIRED)
target_link_libraries(engine PRIVATE Freetype::Freetype)
