# Kills the campaign with SIGKILL RUNS times on the data folder FOLDER, each time at a frame drawn
# from SEED within the first SPAN frames. After each kill, DRIVE's boot scenario must start from the
# save without an error report: a save cut by the kill would be refused and reported. The levels
# that the save holds are printed; they may go back, as giving up a lost stage loses its levels.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
foreach(run RANGE 1 ${RUNS})
  math(EXPR frame "(${run} * 7919 + ${SEED} * 104729) % ${SPAN} + 30")
  execute_process(COMMAND ${DRIVE} campaign --levels 1000 --frames 1000000 --seed ${run}
                          --die-at-frame ${frame} --data-dir ${FOLDER}/data
                  RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
  if(code EQUAL 0)
    message(FATAL_ERROR "Run ${run} was to die at frame ${frame} but ended by itself")
  endif()
  execute_process(COMMAND ${DRIVE} boot --data-dir ${FOLDER}/data
                  RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(STRIP "${output}" output)
  string(REGEX MATCH "[^\n]*$" last "${output}")
  if(NOT code EQUAL 0 OR NOT last MATCHES "\"errors\":0," OR NOT last MATCHES "\"passed\":true")
    message(FATAL_ERROR "The start after kill ${run} (frame ${frame}) failed (${code}):\n${errors}\n${last}")
  endif()
  string(REGEX MATCH "\"levels_saved\":\"([0-9]+)\"" found "${last}")
  message(STATUS "Kill ${run} at frame ${frame}: ${CMAKE_MATCH_1} levels saved")
endforeach()
