# The language level, the warnings, and the tools that keep rebuilds short.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Records are filled with designated initialisers that leave members at their defaults.
add_compile_options(-Wno-missing-field-initializers)
# g++ 12 reports overlaps and overflows inside std::string and std::vector that are not there.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
if(VORPLUNCH_FUZZ)
  # The fuzz build uses clang, whose warnings differ from those the normal build holds to.
  add_compile_options(-Wno-error -Wno-unknown-warning-option)
  # Every object file is instrumented; only the fuzz programs link the fuzzer's own main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      # clang 14 cannot emit the function check for a routine's frame.
                      -fno-sanitize=function -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()
# Objects name the tree's files from its root, never by the absolute path of the checkout that compiled them: the
# shared compiler cache hands one checkout's objects to another, whose failing checks and debugger must point into
# itself. A debugger finds the sources when run from the tree's root.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
# No fused multiply-add: a play replays to the last bit on every processor.
add_compile_options(-ffp-contract=off -fno-semantic-interposition)

# Classes register themselves when their library loads, so a library counts even if no symbol of it is named.
add_link_options(LINKER:--no-as-needed)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Depend mode: a preprocessor run would key a precompiled header on its own stale predecessor.
  # A precompiled header is compiled with relative paths, which name the tree that uses it (see cached_compile.sh).
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/cached_compile.sh ${PROJECT_SOURCE_DIR}
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
