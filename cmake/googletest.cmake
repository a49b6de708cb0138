# GoogleTest for the tests, which are asked for (BUILD_TESTING, on by
# default): a missing one is an error, not a build that runs no test.
# Where the installed one cannot link with the toolchain (a cross build, or
# clang with libc++ against a library built for libstdc++), it is built
# from its sources, /usr/src/googletest on Debian. The tests link
# ${googletest}.
set(googletest_sources /usr/src/googletest)
set(googletest_from_sources OFF)
if(CMAKE_CROSSCOMPILING)
  set(googletest_from_sources ON)
else()
  find_package(GTest)
  if(GTest_FOUND)
    try_compile(googletest_links ${CMAKE_BINARY_DIR}/googletest-check
                SOURCES ${CMAKE_CURRENT_LIST_DIR}/googletest-check.cpp
                LINK_LIBRARIES GTest::gtest GTest::gtest_main
                CXX_STANDARD 20)
    if(NOT googletest_links)
      set(googletest_from_sources ON)
    endif()
  endif()
endif()

if(googletest_from_sources AND EXISTS ${googletest_sources}/CMakeLists.txt)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${googletest_sources} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(googletest gtest gtest_main)
elseif(googletest_from_sources OR NOT GTest_FOUND)
  message(FATAL_ERROR
    "The tests need GoogleTest, built for this toolchain, and none was found. "
    "Install it (Debian and Ubuntu: libgtest-dev; Fedora: gtest-devel; "
    "Arch: gtest), or configure with -DBUILD_TESTING=OFF to build without "
    "the tests.")
else()
  set(googletest GTest::gtest GTest::gtest_main)
endif()
