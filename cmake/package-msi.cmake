# Run by cpack's External generator over the staged files: the MSI,
# huszonegy-<version>-win64.msi, made by wixl (msitools). wixl gives a
# fresh package code and the time of the build, so the summary takes the
# package code that follows from the version (msibuild), and both tools
# run at the release's time where faketime is installed; the files in the
# cabinet carry that time too.
set(stage ${CPACK_TEMPORARY_DIRECTORY})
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
set(CPACK_EXTERNAL_BUILT_PACKAGES ${msi})
