# Runs grindstar-soak with command lines it must refuse: each exits with
# status 64, says why on standard error and plays nothing.
foreach(arguments "--longest-career;0" "--careers;ten" "--events" "--speed;5" "--seed;-1")
    execute_process(COMMAND ${SOAK} ${arguments}
                    OUTPUT_VARIABLE out
                    ERROR_VARIABLE error
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 64)
        message(FATAL_ERROR "grindstar-soak ${arguments}: exit status ${status}, expected 64\n${out}")
    endif()
    if(NOT error MATCHES "^grindstar-soak: .+\nusage: grindstar-soak ")
        message(FATAL_ERROR "grindstar-soak ${arguments}: no reason given: ${error}")
    endif()
    if(NOT out STREQUAL "")
        message(FATAL_ERROR "grindstar-soak ${arguments}: played anyway: ${out}")
    endif()
endforeach()
