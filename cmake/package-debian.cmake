# The game in ${CMAKE_INSTALL_BINDIR} (a packager passes games, as Debian's
# policy wants for games), its manual page, and the Debian package.
install(TARGETS huszonegy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages and Debian's documents are installed compressed, reproducibly.
find_program(GZIP gzip REQUIRED)
set(gzipped)
foreach(doc huszonegy.6 changelog)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${doc}.gz
    COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/doc/${doc} > ${CMAKE_BINARY_DIR}/${doc}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/doc/${doc}
    VERBATIM)
  list(APPEND gzipped ${CMAKE_BINARY_DIR}/${doc}.gz)
endforeach()
add_custom_target(docs ALL DEPENDS ${gzipped})

install(FILES ${CMAKE_BINARY_DIR}/huszonegy.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES doc/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES doc/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME huszonegy)

if(HUSZONEGY_DPKG_BUILDFLAGS)
  # Stripped as dh_strip leaves a packaged binary: no .comment and no .note.
  install(CODE "execute_process(COMMAND ${CMAKE_STRIP}
      --remove-section=.comment --remove-section=.note --strip-unneeded
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/huszonegy\"
      COMMAND_ERROR_IS_FATAL ANY)")
else()
  set(CPACK_STRIP_FILES ON)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DESCRIPTION
    "Huszonegy is a console game of twenty-one with the 32-card Hungarian-suited
deck, played against the computer as the banker. Every question is answered
with a single key press.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
