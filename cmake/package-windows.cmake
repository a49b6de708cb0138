# The Windows download, huszonegy-<version>-win64.zip: the stripped game,
# with a VERSIONINFO resource for its properties, a README.txt for Windows
# users and LICENSE.txt, both in UTF-8 with a byte-order mark and CRLF line
# ends, so that every Notepad shows their letters. It is reproducible (the
# ZIP as cmake/zip.cmake makes one) and comes with a SHA256SUMS file beside
# it.
enable_language(RC)
configure_file(packaging/windows/huszonegy.rc.in ${CMAKE_BINARY_DIR}/huszonegy.rc @ONLY)
target_sources(huszonegy PRIVATE ${CMAKE_BINARY_DIR}/huszonegy.rc)

string(ASCII 239 187 191 bom)
set(forrasok packaging/windows/README.txt LICENSE)
set(celok README.txt LICENSE.txt)
foreach(forras cel IN ZIP_LISTS forrasok celok)
  file(READ ${CMAKE_SOURCE_DIR}/${forras} szoveg)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${cel} CONTENT "${bom}${szoveg}"
       @ONLY NEWLINE_STYLE CRLF)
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
# The ZIP, and the installer beside it where msitools can make it, by
# cmake/package-external.cmake.
set(CPACK_GENERATOR External)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${CMAKE_SOURCE_DIR}/cmake/package-external.cmake)
find_program(ZIP_PROGRAM zip REQUIRED)
set(CPACK_HUSZONEGY_ZIP_PROGRAM ${ZIP_PROGRAM})
find_program(WIXL wixl)
find_program(MSIBUILD msibuild)
if(WIXL AND MSIBUILD)
  # The product's upgrade code, the same for every version; the product
  # and package codes follow from it and the version.
  set(msi_upgrade_code 221CA205-14C1-4206-B7D5-F6C5753C46F9)
  string(UUID msi_product_code NAMESPACE ${msi_upgrade_code}
         NAME "product ${PROJECT_VERSION}" TYPE SHA1 UPPER)
  string(UUID msi_package_code NAMESPACE ${msi_upgrade_code}
         NAME "package ${PROJECT_VERSION}" TYPE SHA1 UPPER)
  configure_file(packaging/windows/huszonegy.wxs.in ${CMAKE_BINARY_DIR}/huszonegy.wxs @ONLY)
  set(CPACK_HUSZONEGY_WXS ${CMAKE_BINARY_DIR}/huszonegy.wxs)
  set(CPACK_HUSZONEGY_ICON ${CMAKE_SOURCE_DIR}/data/org.example.huszonegy.ico)
  set(CPACK_HUSZONEGY_SUMMARY "Huszonegy ${PROJECT_VERSION}"
      "huszonegy developers" "x64\;1038" "{${msi_package_code}}")
  include(cmake/faketime.cmake)
  set(CPACK_HUSZONEGY_FAKETIME "${FAKETIME_LIBRARY}")
else()
  message(STATUS "No wixl and msibuild (Debian: wixl, msitools): the MSI is not made")
endif()
set(CPACK_PACKAGE_FILE_NAME huszonegy-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES TRUE)
configure_file(cmake/cpack-config.cmake.in
               ${CMAKE_BINARY_DIR}/cpack-config.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack-config.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/checksums.cmake)
include(CPack)
