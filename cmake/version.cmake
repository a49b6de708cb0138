# The version and its release date come from the top CMakeLists.txt, from
# its project() line and the huszonegy_release_date line beside it. This
# file derives what follows from them, and is used in two ways:
#   include()d there, after project(): HUSZONEGY_EPOCH, the time that the
#     release's files carry (SOURCE_DATE_EPOCH where the caller sets it,
#     otherwise midnight UTC of the release date), and a check that
#     debian/changelog, where the tree has one, is at this version;
#   run by scripts, `cmake -P cmake/version.cmake`: prints the version.
# No other build reads debian/ or needs a Debian tool.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt top)
  if(NOT top MATCHES "project\\(huszonegy VERSION ([0-9.]+)")
    message(FATAL_ERROR "CMakeLists.txt: no version in project()")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${CMAKE_MATCH_1})
  return()
endif()

if(NOT huszonegy_release_date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "huszonegy_release_date '${huszonegy_release_date}' is not YYYY-MM-DD")
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(HUSZONEGY_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  # Days since 1970-01-01 of a Gregorian date (H. Hinnant's days_from_civil,
  # for years from 1 on, where / truncates as floor does).
  set(y ${CMAKE_MATCH_1})
  set(m ${CMAKE_MATCH_2})
  set(d ${CMAKE_MATCH_3})
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
    math(EXPR mp "${m} + 9")
  else()
    math(EXPR mp "${m} - 3")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR HUSZONEGY_EPOCH "(${era} * 146097 + ${doe} - 719468) * 86400")
endif()

# Debian's package follows the project: its newest entry is this version,
# or this version with a Debian revision or a distribution's suffix
# (1.0.1-1, 1.0.1+deb12u1).
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
if(EXISTS ${changelog})
  file(STRINGS ${changelog} newest LIMIT_COUNT 1)
  string(REPLACE "." "\\." version_re ${PROJECT_VERSION})
  if(NOT newest MATCHES "^huszonegy \\(${version_re}([-+~][^)]*)?\\) ")
    message(FATAL_ERROR "debian/changelog's newest entry is not of version "
                        "${PROJECT_VERSION}, the project's: '${newest}'")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
endif()
