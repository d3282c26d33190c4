# The command lines of both programs without a display: --help and --version
# exit 0, a bad option exits 2 with one line on standard error, and the game
# started where no word list is says so.
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
  --unset=QT_QPA_PLATFORM)

function(check program args expected_rc expected_out expected_err)
  execute_process(COMMAND ${no_display} "${program}" ${args}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  get_filename_component(name "${program}" NAME)
  if(NOT rc STREQUAL expected_rc OR NOT out MATCHES "${expected_out}"
     OR NOT err MATCHES "${expected_err}")
    message(FATAL_ERROR "${name} ${args}: exit ${rc}\nout: ${out}\nerr: ${err}")
  endif()
endfunction()

check("${GAME}" "--help" 0 "^usage: vorta \\[--dict FILE\\].*--version" "^$")
check("${GAME}" "--version" 0 "^vorta [0-9]+\\.[0-9]+\n$" "^$")
check("${GAME}" "--bogus" 2 "^$" "^vorta: unknown option --bogus \\(see vorta --help\\)\n$")
check("${GAME}" "--dict" 2 "^$" "^vorta: option --dict needs a file \\(see vorta --help\\)\n$")
check("${HINTS}" "--help" 0 "^usage: vorta-hints " "^$")
check("${HINTS}" "--version" 0 "^vorta-hints [0-9]+\\.[0-9]+\n$" "^$")
check("${HINTS}" "--bogus" 2 "^$" "^vorta-hints: unknown option --bogus \\(see vorta-hints --help\\)\n$")
check("${HINTS}" "--start;кошка;...../...../КОШКА/...../....." 2 "^$"
  "^vorta-hints: --start: unexpected character 'к' .* \\(see vorta-hints --help\\)\n$")
check("${HINTS}" "--help" 0 "Exit status:.*  3  no word list could be read" "^$")
check("${GAME}" "--position;...../КОШКА" 2 "^$"
  "^vorta: --position: 10 cells, expected 25 \\(see vorta --help\\)\n$")
check("${GAME}" "--start;КОШКА" 2 "^$"
  "^vorta: --start and --played go with --position \\(see vorta --help\\)\n$")

# No word list anywhere: one line naming it and the places searched; the game
# still starts (here off the screen, ended by the time-out).
set(empty "${WORK_DIR}/no-word-list")
file(REMOVE_RECURSE "${empty}")
file(MAKE_DIRECTORY "${empty}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    XDG_DATA_HOME=${empty}/home XDG_DATA_DIRS=${empty}/system "${GAME}"
  WORKING_DIRECTORY "${empty}" TIMEOUT 3
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT err MATCHES "vorta: word list VORTAD.TXT not found in \\., ${empty}/home/vorta, .*${empty}/system/vorta; give one with --dict FILE\n")
  message(FATAL_ERROR "no word list: exit ${rc}\nerr: ${err}")
endif()
file(REMOVE_RECURSE "${empty}")

# The toolkit's documented options reach it (the style Fusion is built in, so
# Qt has nothing to say of it), and a list that cannot be read is said and
# passed over: an empty VORTAD.TXT here, a good one in the data folders.
set(lists "${WORK_DIR}/unreadable-list")
file(REMOVE_RECURSE "${lists}")
file(MAKE_DIRECTORY "${lists}/system/vorta")
file(TOUCH "${lists}/VORTAD.TXT")
file(WRITE "${lists}/system/vorta/VORTAD.TXT" "KOT\r\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    XDG_DATA_HOME=${lists}/home XDG_DATA_DIRS=${lists}/system
    "${GAME}" -style=fusion -reverse -qwindowtitle Vorta
  WORKING_DIRECTORY "${lists}" TIMEOUT 3
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 2 OR NOT err MATCHES "^vorta: cannot read VORTAD.TXT: Empty file\n"
   OR err MATCHES "not found|unknown option|invalid style")
  message(FATAL_ERROR "Qt options and an unreadable list: exit ${rc}\nerr: ${err}")
endif()
file(REMOVE_RECURSE "${lists}")
