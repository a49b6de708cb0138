# Runs the built game (through the emulator, when cross-built) on a file of
# keys and compares its output byte for byte, and its exit status, with the
# expected ones. -DGAME=<command;...> -DKEYS=<file> -DEXPECTED=<file>
# -DSTATUS=<n> -DOUT=<file>
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=hu_HU.ISO-8859-2 WINEDEBUG=-all ${GAME}
  INPUT_FILE ${KEYS}
  OUTPUT_FILE ${OUT}
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)
file(READ ${OUT} got HEX)
file(READ ${EXPECTED} want HEX)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "output differs from ${EXPECTED}: see ${OUT}")
endif()
if(NOT rc STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${rc}, expected ${STATUS}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "standard error: ${err}")
endif()
