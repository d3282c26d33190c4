# Runs tools/make_dictionary.py into OUTPUT and compares it with SHIPPED.
# Usage: cmake -DPYTHON=... -DGENERATOR=... -DSHIPPED=... -DOUTPUT=...
#        -DCACHE=<folder for fetched npm packages> -P this

if(NOT PYTHON)
  message(FATAL_ERROR "python3 not found: cannot regenerate the word list")
endif()

execute_process(
  COMMAND ${PYTHON} ${GENERATOR} --output ${OUTPUT} --cache ${CACHE} --quiet
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR
    "the word list generator failed (${result}):\n${errors}\n"
    "It needs the Debian packages hunspell-ru, fortunes-ru, mueller7-dict and "
    "dict-freedict-{deu,ell,fra,ita,nld,pol,swe}-rus (scripts/install-deps.sh) "
    "and npm to fetch the pinned package az.")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${SHIPPED}
  RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR
    "${SHIPPED} differs from a fresh run of the generator (${OUTPUT}); "
    "regenerate it with: python3 tools/make_dictionary.py")
endif()
message(STATUS "regenerated word list matches ${SHIPPED}")
