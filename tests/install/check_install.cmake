# Installs the build into a fresh folder and compares the installed files with the expected list;
# every example of the sources is expected under share/kalven/examples.
# Variables: BUILD_DIR, PREFIX, EXPECTED (the list file), EXAMPLES (the examples folder).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

file(STRINGS ${EXPECTED} expected)
file(GLOB examples RELATIVE ${EXAMPLES} ${EXAMPLES}/*.BSN ${EXAMPLES}/*.PLU ${EXAMPLES}/*.json)
foreach(example IN LISTS examples)
  list(APPEND expected share/kalven/examples/${example})
endforeach()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  list(JOIN installed "\n  " got)
  list(JOIN expected "\n  " want)
  message(FATAL_ERROR "Installed files:\n  ${got}\nexpected:\n  ${want}")
endif()
