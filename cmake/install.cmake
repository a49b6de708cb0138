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

# `sudo cmake --install` lists what it installed in the build folder. Made
# here by the one who builds, the list is rewritten in place and stays
# theirs, so that root leaves nothing in the clone that they cannot write.
file(TOUCH ${CMAKE_BINARY_DIR}/install_manifest.txt)

install(TARGETS huszonegy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The manual in English by default, in Hungarian for Hungarian locales.
install(FILES doc/huszonegy.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES doc/huszonegy.hu.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/hu/man6
        RENAME huszonegy.6)
install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The desktop's menu entry, its icon and the software centres' metainfo.
set(id org.example.huszonegy)
# The entry starts the game by its installed path, so that launchers find it
# whatever their PATH (root's and systemd's have no /usr/games). The path is
# known only at install time, when `cmake --install --prefix` has said it,
# so the installed entry is filled in where it lies: an install writes
# nothing but under its destination.
install(FILES data/${id}.desktop.in
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${id}.desktop)
install(CODE "
  set(bin \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/huszonegy\")
  if(IS_ABSOLUTE \"${CMAKE_INSTALL_BINDIR}\")
    set(bin \"${CMAKE_INSTALL_BINDIR}/huszonegy\")
  endif()
  set(entry \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${id}.desktop\")
  if(IS_ABSOLUTE \"${CMAKE_INSTALL_DATADIR}\")
    set(entry \"${CMAKE_INSTALL_DATADIR}/applications/${id}.desktop\")
  endif()
  file(READ \"\$ENV{DESTDIR}\${entry}\" text)
  string(CONFIGURE \"\${text}\" text @ONLY)
  file(WRITE \"\$ENV{DESTDIR}\${entry}\" \"\${text}\")
")
install(FILES data/${id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/${id}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The sizes, one list for the icons' maker, the install and its check.
file(READ data/icons/sizes sizes)
string(REGEX MATCHALL "[0-9]+" sizes "${sizes}")
foreach(size IN LISTS sizes)
  install(FILES data/icons/${size}x${size}/${id}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
