# Runs tools/make_dictionary.py into OUTPUT and OUTPUT_PLAY and compares them
# with SHIPPED and SHIPPED_PLAY.
# Usage: cmake -DPYTHON=... -DGENERATOR=... -DSHIPPED=... -DOUTPUT=...
#        -DSHIPPED_PLAY=... -DOUTPUT_PLAY=...
#        -DCACHE=<folder for fetched npm packages> -P this

if(NOT PYTHON)
  message(FATAL_ERROR "python3 not found: cannot regenerate the word list")
endif()

execute_process(
  COMMAND ${PYTHON} ${GENERATOR} --output ${OUTPUT} --play ${OUTPUT_PLAY} --cache ${CACHE} --quiet
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR
    "the word list generator failed (${result}):\n${errors}\n"
    "It needs the Debian packages hunspell-ru, fortunes-ru, mueller7-dict and "
    "dict-freedict-{deu,ell,fra,ita,nld,pol,swe}-rus (scripts/install-deps.sh) "
    "and npm to fetch the pinned package az.")
endif()

foreach(pair "${OUTPUT}|${SHIPPED}" "${OUTPUT_PLAY}|${SHIPPED_PLAY}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 fresh)
  list(GET pair 1 shipped)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${fresh} ${shipped}
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR
      "${shipped} differs from a fresh run of the generator (${fresh}); "
      "regenerate it with: python3 tools/make_dictionary.py")
  endif()
endforeach()
message(STATUS "regenerated word list and marks match ${SHIPPED} and ${SHIPPED_PLAY}")
