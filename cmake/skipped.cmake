# Skipped tests, shown with their reasons. skipped_test() stands for a test
# whose tool is missing: reported skipped, with the reason, rather than left
# out unseen. The target skipped_tests prints each skipped test of the last
# run with its reason (tests/skipped.sh), since ctest shows a test's output
# only when it fails; the workflows build it after their tests.
include_guard(GLOBAL)

function(skipped_test name reason)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${reason}")
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped: ")
endfunction()

if(CMAKE_HOST_UNIX)
  add_custom_target(skipped_tests
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/skipped.sh ${CMAKE_BINARY_DIR}
    COMMENT "The tests skipped in the last run, and why" VERBATIM USES_TERMINAL)
endif()
