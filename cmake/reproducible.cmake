# Two builds of one commit, in different directories, give the same files:
# no build directory in the objects, and no link time in a PE header. The
# time that the ZIPs' files carry is the release's (HUSZONEGY_EPOCH,
# cmake/version.cmake), set by cmake/zip.cmake, which makes every ZIP. The
# source's path is mapped only for the artifacts that our presets make: a
# distribution maps it its own way, for the debug sources that it packages.
option(HUSZONEGY_PREFIX_MAP "Map the source directory to . in objects" OFF)
if(HUSZONEGY_PREFIX_MAP)
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
endif()
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
