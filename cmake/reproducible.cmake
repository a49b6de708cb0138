# Two builds of one commit, in different directories, give the same files:
# no build directory in the objects, and no link time in a PE header. The
# time that the Windows ZIP's files carry is set where it is made
# (cmake/package-windows.cmake).
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
