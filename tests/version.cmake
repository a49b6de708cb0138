# What cmake/version.cmake makes of the project's version and release date,
# row by row: the debian/changelog versions the configure takes and those it
# refuses, and the release time of a date, each configured as a small
# project of its own that includes it.
# cmake -DSOURCE=<tree> -DWORK=<scratch dir> -P tests/version.cmake

# changelog's newest version | the configure
set(changelogs
  "1.0.1|takes"
  "1.0.1-1|takes"
  "1.0.1+deb12u1|takes"
  "1.0.2|refuses"
  "1.0.10|refuses"
  "1.0|refuses"
  "1.1.1|refuses")
# release date | HUSZONEGY_EPOCH
set(dates
  "1970-01-01|0"
  "2000-02-29|951782400"
  "2026-12-21|1797811200"
  "2038-01-20|2147558400"
  "2100-03-01|4107542400")

# Configures a project at version 1.0.1 released on `date`, with a
# debian/changelog of `version` (none where it is empty); `ok` says whether
# the configure succeeded, `said` what it printed.
function(configure version date)
  set(dir ${WORK}/probe)
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir}/cmake)
  file(COPY ${SOURCE}/cmake/version.cmake DESTINATION ${dir}/cmake)
  file(WRITE ${dir}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(huszonegy VERSION 1.0.1 LANGUAGES NONE)
set(huszonegy_release_date ${date})
include(cmake/version.cmake)
message(STATUS \"epoch=\${HUSZONEGY_EPOCH}\")
")
  if(NOT version STREQUAL "")
    file(WRITE ${dir}/debian/changelog
         "huszonegy (${version}) unstable; urgency=medium\n\n  * A release.\n\n"
         " -- huszonegy developers <huszonegy@example.org>  Mon, 21 Dec 2026 06:00:00 +0000\n")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH
                          ${CMAKE_COMMAND} -S ${dir} -B ${dir}/build
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    set(ok TRUE PARENT_SCOPE)
  else()
    set(ok FALSE PARENT_SCOPE)
  endif()
  set(said "${out}${err}" PARENT_SCOPE)
endfunction()

foreach(row IN LISTS changelogs)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 version)
  list(GET row 1 expected)
  configure(${version} 2026-12-21)
  if(ok)
    set(got takes)
  else()
    set(got refuses)
  endif()
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "changelog ${version}: the configure ${got} it, "
                       "expected: ${expected}\n${said}")
  elseif(NOT ok AND NOT said MATCHES "not of version 1\\.0\\.1")
    message(SEND_ERROR "changelog ${version}: refused, but not for its version:\n${said}")
  endif()
endforeach()
# A tree without debian/ configures: only Debian's package needs it.
configure("" 2026-12-21)
if(NOT ok)
  message(SEND_ERROR "a tree without debian/ does not configure:\n${said}")
endif()
foreach(row IN LISTS dates)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 date)
  list(GET row 1 expected)
  configure("" ${date})
  if(NOT said MATCHES "epoch=([0-9]+)" OR NOT CMAKE_MATCH_1 STREQUAL expected)
    message(SEND_ERROR "release date ${date}: expected epoch ${expected}:\n${said}")
  endif()
endforeach()
