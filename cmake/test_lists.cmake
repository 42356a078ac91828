# Makes each test of a GoogleTest program a ctest test, as gtest_discover_tests(DISCOVERY_MODE PRE_TEST) does. Unlike
# it, a program that cannot list its tests does not stop ctest: it becomes one failing test of its name, and the other
# programs' tests run (see list_tests.cmake).
function(discover_tests target)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT "set(LIST_TESTS_CMAKE [==[${CMAKE_COMMAND}]==])
set(LIST_TESTS_GTEST [==[${_GOOGLETEST_DISCOVER_TESTS_SCRIPT}]==])
include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/list_tests.cmake]==])
list_tests(${target} [==[$<TARGET_FILE:${target}>]==] [==[${CMAKE_CURRENT_BINARY_DIR}]==] [==[${include_file}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Some tests are made from the content folders: a random play of each scene, say. ctest keeps the list that a test
# program gave until the program is linked again; this makes it ask the test programs of the calling folder for their
# lists again whenever the scenes differ from those that the kept lists were made with.
function(list_tests_again_when_scenes_change content_folder)
  set(check ${CMAKE_CURRENT_BINARY_DIR}/list_tests_again.cmake)
  file(CONFIGURE OUTPUT ${check} @ONLY CONTENT [==[
file(GLOB scenes RELATIVE "@content_folder@" "@content_folder@/*/scene.json")
set(record "@CMAKE_CURRENT_BINARY_DIR@/listed_scenes.txt")
set(listed "")
if(EXISTS "${record}")
  file(READ "${record}" listed)
endif()
if(NOT scenes STREQUAL listed)
  # The lists that the test programs gave; without one, a program is asked again before its tests run.
  file(GLOB kept_lists "@CMAKE_CURRENT_BINARY_DIR@/*_tests.cmake")
  if(kept_lists)
    file(REMOVE ${kept_lists})
  endif()
  file(WRITE "${record}" "${scenes}")
endif()
]==])
  # First of all, so that no list has been read yet when it is dropped.
  get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${check} ${includes})
endfunction()
