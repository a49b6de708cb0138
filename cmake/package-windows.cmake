# The Windows download, huszonegy-<version>-win64.zip: the stripped game,
# with a VERSIONINFO resource for its properties, a README.txt for Windows
# users and LICENSE.txt, both in UTF-8 with a byte-order mark and CRLF line
# ends, so that every Notepad shows their letters.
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
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME huszonegy-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
