# The one way this project makes a ZIP that a second build repeats byte for
# byte, for the Windows download and the browser page's site: the files, in
# sorted order, with the same modes whatever the umask and the release's
# time (EPOCH, seconds), by Info-ZIP without its extra fields (-X), whose
# access and change times no build could repeat, and without directory
# entries (-D), its times in UTC. FILES are relative to DIR.
function(reproducible_zip zip_program zip dir epoch)
  set(files ${ARGN})
  list(SORT files)
  foreach(f IN LISTS files)
    file(CHMOD ${dir}/${f} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    execute_process(COMMAND touch -d @${epoch} ${dir}/${f} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  file(REMOVE ${zip})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${zip_program} -X -D -q -9 ${zip} ${files}
                  WORKING_DIRECTORY ${dir} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
