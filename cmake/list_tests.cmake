# ctest includes this before it runs the tests, once for each GoogleTest program (see discover_tests in
# test_lists.cmake), and a test runs it as a script to report a program that could not list its tests.

# Adds the tests of one program, as gtest_discover_tests does just before the tests run, with the list that the program
# gave kept until it is linked again. The program lists its tests in a process of its own: one that crashes or hangs
# becomes a single failing test of its name, which shows what it printed, and ctest goes on to the other programs.
function(list_tests name program folder include_file)
  if(NOT EXISTS "${program}")
    add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)
    return()
  endif()
  set(kept_list "${folder}/${name}_tests.cmake")
  if(NOT EXISTS "${kept_list}" OR NOT "${kept_list}" IS_NEWER_THAN "${program}"
     OR NOT "${kept_list}" IS_NEWER_THAN "${include_file}")
    execute_process(COMMAND "${LIST_TESTS_CMAKE}" -D "TEST_EXECUTABLE=${program}" -D "TEST_WORKING_DIR=${folder}"
                            -D "CTEST_FILE=${kept_list}" -D "TEST_LIST=${name}_TESTS" -D TEST_DISCOVERY_TIMEOUT=60
                            -D NO_PRETTY_VALUES=TRUE -P "${LIST_TESTS_GTEST}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
    if(NOT status EQUAL 0)
      # Nothing is kept, so that the next run of ctest asks the program again.
      file(REMOVE "${kept_list}")
      set(report "${folder}/${name}_unlisted.txt")
      file(WRITE "${report}" "${name} could not list its tests:\n${printed}")
      add_test(${name} "${LIST_TESTS_CMAKE}" -D "REPORT=${report}" -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
      return()
    endif()
  endif()
  include("${kept_list}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND REPORT)
  file(READ "${REPORT}" report)
  message(FATAL_ERROR "${report}")
endif()
