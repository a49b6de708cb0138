# The time that the release's files carry, HUSZONEGY_EPOCH:
# SOURCE_DATE_EPOCH where the caller sets it, otherwise the date of the
# newest entry of debian/changelog, as dpkg-buildpackage takes it.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(HUSZONEGY_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(
    COMMAND dpkg-parsechangelog -l ${CMAKE_SOURCE_DIR}/debian/changelog
            -STimestamp
    OUTPUT_VARIABLE HUSZONEGY_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT HUSZONEGY_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "dpkg-parsechangelog (Debian: dpkg-dev) gave no "
                        "release time: set SOURCE_DATE_EPOCH or install it")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${CMAKE_SOURCE_DIR}/debian/changelog)
endif()
