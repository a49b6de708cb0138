# Run by cpack after it has made the packages: SHA256SUMS beside them.
set(sorok "")
foreach(csomag IN LISTS CPACK_PACKAGE_FILES)
  file(SHA256 ${csomag} ossz)
  get_filename_component(nev ${csomag} NAME)
  string(APPEND sorok "${ossz}  ${nev}\n")
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sorok}")
