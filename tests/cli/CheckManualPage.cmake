# Renders the manual page PAGE, its tables and its UTF-8 text, with groff and with man, both with
# every warning on, and fails on anything that either of them reports.
execute_process(COMMAND groff -k -t -man -Tutf8 -ww -z ${PAGE} ERROR_VARIABLE groffWarnings
                RESULT_VARIABLE groffStatus)
execute_process(COMMAND man --warnings -l ${PAGE} OUTPUT_QUIET ERROR_VARIABLE manWarnings
                RESULT_VARIABLE manStatus)
if(NOT groffStatus EQUAL 0 OR NOT manStatus EQUAL 0 OR groffWarnings OR manWarnings)
    message(FATAL_ERROR "${PAGE} does not render cleanly:\n${groffWarnings}${manWarnings}")
endif()
