# Runs DRIVE's SCENARIO RUNS times on the data folder FOLDER, which starts empty. Each run must end
# with a line that reports it passed without unexpected error reports and, when the variable
# EXPECT_n is given as NAME=VALUE, holds the text field "NAME":"VALUE" or the number "NAME":VALUE
# for run n. ARGS_n, when given, holds further options for run n, separated by commas
# ("--levels,12"), and SCENARIO_n another scenario for run n, which goes on from what the runs
# before it left in the folder.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
foreach(run RANGE 1 ${RUNS})
  string(REPLACE "," ";" extra "${ARGS_${run}}")
  set(scenario ${SCENARIO})
  if(DEFINED SCENARIO_${run})
    set(scenario ${SCENARIO_${run}})
  endif()
  execute_process(COMMAND ${DRIVE} ${scenario} --data-dir ${FOLDER}/data ${extra}
                  RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(STRIP "${output}" output)
  string(REGEX MATCH "[^\n]*$" last "${output}")
  if(NOT code EQUAL 0 OR NOT last MATCHES "\"errors\":0," OR NOT last MATCHES "\"passed\":true")
    message(FATAL_ERROR "Run ${run} of ${scenario} failed (${code}):\n${errors}\n${last}")
  endif()
  if(DEFINED EXPECT_${run})
    string(REPLACE "=" "\":\"" field "\"${EXPECT_${run}}\"")
    string(REPLACE "=" "\":" number "\"${EXPECT_${run}},")
    string(FIND "${last}" "${field}" found)
    if(found EQUAL -1)
      string(FIND "${last}" "${number}" found)
    endif()
    if(found EQUAL -1)
      message(FATAL_ERROR "Run ${run} of ${scenario} lacks ${field}:\n${last}")
    endif()
  endif()
  message(STATUS "Run ${run}: ${last}")
endforeach()
