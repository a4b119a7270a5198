# Runs DRIVE's SCENARIO with the options ARGS (separated by commas) on two empty data folders under
# FOLDER, and fails unless both runs pass and leave the same save: the player's model, the
# preferences and the journal.
file(REMOVE_RECURSE ${FOLDER})
string(REPLACE "," ";" extra "${ARGS}")
foreach(run a b)
  execute_process(COMMAND ${DRIVE} ${SCENARIO} --data-dir ${FOLDER}/${run} ${extra}
                  RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT code EQUAL 0 OR NOT output MATCHES "\"passed\":true")
    message(FATAL_ERROR "Run ${run} of ${SCENARIO} failed (${code}):\n${errors}\n${output}")
  endif()
endforeach()
foreach(saved storage/SharedModel.dat preferences.json journal.log)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FOLDER}/a/${saved} ${FOLDER}/b/${saved}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "Two runs with one seed saved different ${saved}")
  endif()
endforeach()
