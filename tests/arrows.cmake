# Compiles a file that includes HEADER ("name", or "<name>" for the angle
# form) with the include path that LIBRARY's own sources get (INCLUDES,
# joined by '|'), and checks the outcome against EXPECT: "builds", or
# "fails" because the header is not found.
string(REPLACE "|" ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND "-I")
if(HEADER MATCHES "^<(.*)>$")
  set(name ${CMAKE_MATCH_1})
  file(WRITE "${PROBE}" "#include ${HEADER}\n")
else()
  set(name ${HEADER})
  file(WRITE "${PROBE}" "#include \"${HEADER}\"\n")
endif()
# The compiler's message in the C locale, whatever the builder's language.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C --unset=LANGUAGE
                        ${CXX} -std=c++20 -fsyntax-only ${includes} "${PROBE}"
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE errors)
if(EXPECT STREQUAL "builds" AND NOT status EQUAL 0)
  message(FATAL_ERROR "${LIBRARY} cannot include ${HEADER}:\n${errors}")
endif()
if(EXPECT STREQUAL "fails")
  if(status EQUAL 0)
    message(FATAL_ERROR "${LIBRARY} includes ${HEADER}, against the arrows")
  endif()
  # gcc: "No such file or directory"; clang: "file not found".
  if(NOT errors MATCHES "${name}[^\n]*(No such file|not found)")
    message(FATAL_ERROR "${LIBRARY} and ${HEADER} failed otherwise:\n${errors}")
  endif()
endif()
