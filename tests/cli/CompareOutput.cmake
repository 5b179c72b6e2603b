# Runs PROGRAM with the OPTIONS, if any, on the file INPUT, if any, and fails unless what it writes equals
# the file EXPECTED.
execute_process(COMMAND ${PROGRAM} ${OPTIONS} ${INPUT} OUTPUT_VARIABLE actual RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} exited with ${status}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${actual}")
endif()
