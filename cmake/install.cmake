# Install rules. On POSIX systems: the game, its manual page and the
# documents that a user of any system reads; what only Debian wants comes
# from debian/. On Windows: the ZIP download (cmake/package-windows.cmake).
include(GNUInstallDirs)
# Directories as 0755, whatever the umask of the one who installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

if(WIN32)
  include(cmake/package-windows.cmake)
  return()
endif()

install(TARGETS huszonegy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES doc/huszonegy.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
