# FAKETIME_LIBRARY: faketime's preload library of the build machine, where
# it is installed: by Debian's multiarch folder, or where Fedora (lib64)
# and Arch (lib) keep it. The build machine's, also in a cross build: the
# tests that fix a clock run the game here.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
                OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
set(faketime_dirs /usr/lib64/faketime /usr/lib/faketime)
if(build_multiarch)
  list(PREPEND faketime_dirs /usr/lib/${build_multiarch}/faketime)
endif()
find_file(FAKETIME_LIBRARY NAMES libfaketime.so.1 PATHS ${faketime_dirs}
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
