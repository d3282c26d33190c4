# vorta-hints computes its hints without drawing anything: neither the screen
# nor the headless canvas is among its link inputs (asked of ninja when it
# builds the tree), and no canvas or board drawing is among its symbols.
#
#   cmake -DBUILD_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=... -DNM=...
#         -DPROGRAM=<vorta-hints> -DLIBRARIES=<library file;...> -P hints_draw_nothing.cmake
if(GENERATOR STREQUAL "Ninja")
  file(RELATIVE_PATH target "${BUILD_DIR}" "${PROGRAM}")
  execute_process(COMMAND "${MAKE_PROGRAM}" -C "${BUILD_DIR}" -t query "${target}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE query ERROR_VARIABLE query_err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ninja -t query ${target} failed: ${query_err}")
  endif()
  string(REGEX REPLACE "\n  outputs:.*" "" inputs "${query}")
  if(NOT inputs MATCHES "libvorta_search_pass")
    message(FATAL_ERROR "vorta-hints: the search is not among the link inputs:\n${query}")
  endif()
  foreach(library IN LISTS LIBRARIES)
    get_filename_component(name "${library}" NAME)
    if(inputs MATCHES "${name}")
      message(FATAL_ERROR "vorta-hints links ${name}:\n${inputs}")
    endif()
  endforeach()
endif()
execute_process(COMMAND "${NM}" -C --defined-only "${PROGRAM}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE symbols ERROR_VARIABLE nm_err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm ${PROGRAM} failed: ${nm_err}")
endif()
foreach(routine RecordingCanvas "vorta::DrawBoard" "vorta::Canvas::")
  if(symbols MATCHES "${routine}")
    message(FATAL_ERROR "vorta-hints holds ${routine}")
  endif()
endforeach()
if(NOT symbols MATCHES "vorta::RebuildHintList")
  message(FATAL_ERROR "vorta-hints: the hint list's rebuild is missing; is it stripped?")
endif()
