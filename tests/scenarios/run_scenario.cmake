# Runs DRIVE's SCENARIO RUNS times on the data folder FOLDER, which starts empty. Each run must end
# with a line that reports it passed without unexpected error reports.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
foreach(run RANGE 1 ${RUNS})
  execute_process(COMMAND ${DRIVE} ${SCENARIO} --data-dir ${FOLDER}/data
                  RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(STRIP "${output}" output)
  string(REGEX MATCH "[^\n]*$" last "${output}")
  if(NOT code EQUAL 0 OR NOT last MATCHES "\"errors\":0," OR NOT last MATCHES "\"passed\":true")
    message(FATAL_ERROR "Run ${run} of ${SCENARIO} failed (${code}):\n${errors}\n${last}")
  endif()
  message(STATUS "Run ${run}: ${last}")
endforeach()
