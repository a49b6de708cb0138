# Install rules and the packages: the Debian package, and on Windows a ZIP
# download. Both are reproducible (cmake/reproducible.cmake) and come with a
# SHA256SUMS file beside them.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME huszonegy)
set(CPACK_PACKAGE_VENDOR "the huszonegy developers")
set(CPACK_PACKAGE_CONTACT "huszonegy developers <huszonegy@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "twenty-one card game in Hungarian")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
# Directories as 0755, whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
configure_file(cmake/cpack-config.cmake.in
               ${CMAKE_BINARY_DIR}/cpack-config.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack-config.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/checksums.cmake)

if(WIN32)
  include(cmake/package-windows.cmake)
else()
  include(cmake/package-debian.cmake)
endif()
include(CPack)
