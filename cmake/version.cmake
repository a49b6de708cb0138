# The version, read in this one place: the newest entry of debian/changelog,
# whole (1.1.0~rc1) in huszonegy_version, for the names of the packages, and
# its numeric part (1.1.0) in huszonegy_version_number, for project() and
# the Windows resources. The top CMakeLists.txt includes it; the scripts run
# it, `cmake -P cmake/version.cmake`, which prints the whole version.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog huszonegy_changelog LIMIT_COUNT 1)
if(NOT huszonegy_changelog MATCHES "^huszonegy \\(([0-9]+(\\.[0-9]+)*)([^)]*)\\)")
  message(FATAL_ERROR "debian/changelog: no version in its first line, "
                      "'${huszonegy_changelog}'")
endif()
set(huszonegy_version_number ${CMAKE_MATCH_1})
set(huszonegy_version ${CMAKE_MATCH_1}${CMAKE_MATCH_3})
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${huszonegy_version})
endif()
