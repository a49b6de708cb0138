# The Windows download, huszonegy-<version>-win64.zip: the stripped game,
# with a VERSIONINFO resource for its properties, a README.txt for Windows
# users and LICENSE.txt, both in UTF-8 with a byte-order mark and CRLF line
# ends, so that every Notepad shows their letters. It is reproducible
# (cmake/reproducible.cmake) and comes with a SHA256SUMS file beside it.
enable_language(RC)
configure_file(windows/huszonegy.rc.in ${CMAKE_BINARY_DIR}/huszonegy.rc @ONLY)
target_sources(huszonegy PRIVATE ${CMAKE_BINARY_DIR}/huszonegy.rc)

string(ASCII 239 187 191 bom)
foreach(pair "windows/README.txt:README.txt" "LICENSE:LICENSE.txt")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 forras)
  list(GET pair 1 cel)
  file(READ ${CMAKE_SOURCE_DIR}/${forras} szoveg)
  string(CONFIGURE "${szoveg}" szoveg @ONLY)
  string(REPLACE "\n" "\r\n" szoveg "${szoveg}")
  file(WRITE ${CMAKE_BINARY_DIR}/${cel} "${bom}${szoveg}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${CMAKE_SOURCE_DIR}/${forras})
endforeach()

install(TARGETS huszonegy RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/LICENSE.txt
        DESTINATION .)

set(CPACK_PACKAGE_NAME huszonegy)
set(CPACK_PACKAGE_VENDOR "the huszonegy developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "twenty-one card game in Hungarian")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME huszonegy-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
# package_source: one tarball of exactly the tracked files. What git does
# not track (build/ and the like) is left out as it is found now.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME huszonegy-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${CMAKE_SOURCE_DIR}/.git)
  set(kivulrol "")
  foreach(mit "" --ignored)
    execute_process(
      COMMAND ${GIT_EXECUTABLE} ls-files --others --directory
              --exclude-standard ${mit}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE sorok OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" sorok "${sorok}")
    list(APPEND kivulrol ${sorok})
  endforeach()
  foreach(ut IN LISTS kivulrol)
    string(REGEX REPLACE "([][.+*?()^$|\\])" "\\\\\\1" ut "${ut}")
    list(APPEND CPACK_SOURCE_IGNORE_FILES "^${CMAKE_SOURCE_DIR}/${ut}")
  endforeach()
endif()
set(CPACK_VERBATIM_VARIABLES TRUE)
configure_file(cmake/cpack-config.cmake.in
               ${CMAKE_BINARY_DIR}/cpack-config.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack-config.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/checksums.cmake)
include(CPack)
