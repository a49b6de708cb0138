# Run by cpack's External generator over the staged files: the ZIP,
# huszonegy-<version>-win64.zip, its files in a folder of that name, made
# as every ZIP of ours is (cmake/zip.cmake); then, where msitools are, the
# MSI, huszonegy-<version>-win64.msi, made by wixl. wixl gives a fresh
# package code and the time of the build, so the summary takes the package
# code that follows from the version (msibuild), and both tools run at the
# release's time where faketime is installed; the files in the cabinet
# carry that time too.
set(stage ${CPACK_TEMPORARY_DIRECTORY})
include(${CMAKE_CURRENT_LIST_DIR}/zip.cmake)
set(zip ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip)
set(folder ${CPACK_TEMPORARY_DIRECTORY}/../zip)
file(REMOVE_RECURSE ${folder})
file(COPY ${stage}/ DESTINATION ${folder}/${CPACK_PACKAGE_FILE_NAME})
set(zipped huszonegy.exe README.txt LICENSE.txt)
list(TRANSFORM zipped PREPEND ${CPACK_PACKAGE_FILE_NAME}/)
reproducible_zip(${CPACK_HUSZONEGY_ZIP_PROGRAM} ${zip} ${folder} $ENV{SOURCE_DATE_EPOCH} ${zipped})
set(CPACK_EXTERNAL_BUILT_PACKAGES ${zip})
if(NOT CPACK_HUSZONEGY_WXS)
  return()
endif()
file(COPY_FILE ${CPACK_HUSZONEGY_WXS} ${stage}/huszonegy.wxs)
file(COPY_FILE ${CPACK_HUSZONEGY_ICON} ${stage}/huszonegy.ico)
set(files huszonegy.exe README.txt LICENSE.txt huszonegy.ico)
execute_process(COMMAND touch -d @$ENV{SOURCE_DATE_EPOCH} ${files}
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
set(at_release "")
if(CPACK_HUSZONEGY_FAKETIME)
  string(TIMESTAMP release "%Y-%m-%d %H:%M:%S" UTC)
  set(at_release LD_PRELOAD=${CPACK_HUSZONEGY_FAKETIME} "FAKETIME=@${release}")
endif()
set(msi ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi)
execute_process(COMMAND env ${at_release} wixl -a x64 -o ${msi} huszonegy.wxs
                WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND env ${at_release} msibuild ${msi} -s ${CPACK_HUSZONEGY_SUMMARY}
                COMMAND_ERROR_IS_FATAL ANY)
list(APPEND CPACK_EXTERNAL_BUILT_PACKAGES ${msi})
