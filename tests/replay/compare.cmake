# Runs one replay script and compares what it prints with the expected text.
# The expected file's first line may be "# exit N" to expect exit status N.
# OPTIONS, if given, is passed to the runner; with --say, the state lines are
# left out of the comparison, which the script's plain fixture pins.
file(READ ${EXPECTED} expected)
set(expected_status 0)
if(expected MATCHES "^# exit ([0-9]+)\n")
    set(expected_status ${CMAKE_MATCH_1})
    string(REGEX REPLACE "^# exit [0-9]+\n" "" expected "${expected}")
endif()
execute_process(COMMAND ${RUNNER} ${OPTIONS}
                INPUT_FILE ${SCRIPT}
                OUTPUT_VARIABLE actual
                RESULT_VARIABLE status)
if(OPTIONS STREQUAL "--say")
    string(REGEX REPLACE "{\"state\"[^\n]*\n" "" actual "${actual}")
endif()
if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "exit status ${status}, expected ${expected_status}\n${actual}")
endif()
if(NOT actual STREQUAL expected)
    file(WRITE ${EXPECTED}.actual "${actual}")
    message(FATAL_ERROR "output differs from ${EXPECTED}; what it printed is in ${EXPECTED}.actual")
endif()
