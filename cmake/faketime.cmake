# FAKETIME_LIBRARY: faketime's preload library of the build machine, where
# it is installed: in the multiarch folder that CMake found the compiler's
# libraries in (Debian, Ubuntu), or where Fedora (lib64) and Arch (lib)
# keep it. The build machine's also in a cross build (Windows, the page):
# the tests and the packaging that fix a clock run here.
set(faketime_dirs /usr/lib64/faketime /usr/lib/faketime)
if(CMAKE_CROSSCOMPILING)
  # The target's architecture is not this machine's; Debian's multiarch
  # folders begin with the processor's name (x86_64-linux-gnu).
  file(GLOB build_multiarch LIST_DIRECTORIES true
       /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-*/faketime)
  list(PREPEND faketime_dirs ${build_multiarch})
elseif(CMAKE_LIBRARY_ARCHITECTURE)
  list(PREPEND faketime_dirs /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/faketime)
endif()
find_file(FAKETIME_LIBRARY NAMES libfaketime.so.1 PATHS ${faketime_dirs}
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
