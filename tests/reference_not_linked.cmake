# The game and vorta-hints carry no reference implementation: the test-only
# library is none of their link inputs (asked of ninja when it builds the
# tree) and none of its routines is among their symbols.
#
#   cmake -DBUILD_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=... -DNM=...
#         -DREFERENCE=<library file> -DPROGRAMS=<binary;...> -P reference_not_linked.cmake
get_filename_component(reference_name "${REFERENCE}" NAME)
foreach(program IN LISTS PROGRAMS)
  get_filename_component(name "${program}" NAME)
  if(GENERATOR STREQUAL "Ninja")
    file(RELATIVE_PATH target "${BUILD_DIR}" "${program}")
    execute_process(COMMAND "${MAKE_PROGRAM}" -C "${BUILD_DIR}" -t query "${target}"
      RESULT_VARIABLE rc OUTPUT_VARIABLE query ERROR_VARIABLE query_err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "ninja -t query ${target} failed: ${query_err}")
    endif()
    # Only the inputs: the outputs follow them.
    string(REGEX REPLACE "\n  outputs:.*" "" inputs "${query}")
    if(NOT inputs MATCHES "\\.a\n")
      message(FATAL_ERROR "${name}: no libraries among the link inputs:\n${query}")
    endif()
    if(inputs MATCHES "${reference_name}")
      message(FATAL_ERROR "${name} links ${reference_name}:\n${inputs}")
    endif()
  endif()
  execute_process(COMMAND "${NM}" -C --defined-only "${program}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE symbols ERROR_VARIABLE nm_err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm ${program} failed: ${nm_err}")
  endif()
  foreach(routine ScanDictionaryByLines ReferenceMoves ListPaths5 ListPaths4 ListPaths2
                  ListPathsWritten "vorta::ListPaths\\(")
    if(symbols MATCHES "${routine}")
      message(FATAL_ERROR "${name} holds the reference routine ${routine}")
    endif()
  endforeach()
  if(NOT symbols MATCHES "vorta::ListShapePaths")
    message(FATAL_ERROR "${name}: the search's own symbols are missing; is it stripped?")
  endif()
endforeach()
