# Recast bakes navigation meshes and Detour searches them. Debian ships them without a pkg-config file.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
target_include_directories(engine SYSTEM PRIVATE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(engine PRIVATE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
