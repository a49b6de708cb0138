# The package build takes Debian's build flags, hardening included, as a
# Debian package's build would: a stack protector, _FORTIFY_SOURCE, full
# RELRO with immediate binding, PIE. A preset cannot run a program, so the
# package preset sets this option and dpkg-buildflags runs here. A caller
# may extend DEB_BUILD_MAINT_OPTIONS; hardening=+all is the default.
option(HUSZONEGY_DPKG_BUILDFLAGS "Take the build flags from dpkg-buildflags" OFF)
if(HUSZONEGY_DPKG_BUILDFLAGS)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  if(NOT DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
    set(ENV{DEB_BUILD_MAINT_OPTIONS} hardening=+all)
  endif()
  foreach(valtozo CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${DPKG_BUILDFLAGS} --get ${valtozo}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE deb_${valtozo} OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} ${deb_CPPFLAGS} ${deb_CXXFLAGS}")
  set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} ${deb_LDFLAGS}")
  message(STATUS "dpkg-buildflags: ${deb_CPPFLAGS} ${deb_CXXFLAGS} ${deb_LDFLAGS}")
endif()
