# Where the window cannot open, the game says why on standard error and exits
# 2 (never Qt's abort): no display, a platform plug-in that is not there, a
# display that does not answer. A bad position is said before any of it.
set(bare ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)

function(check what expected_err)
  execute_process(COMMAND ${bare} ${ARGN} "${GAME}" --dict "${DICTIONARY}" ${args}
    TIMEOUT 20 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "2" OR NOT err MATCHES "${expected_err}")
    message(FATAL_ERROR "${what}: exit ${rc}\nerr: ${err}")
  endif()
endfunction()

set(args "")
check("no display"
  "^vorta: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set \\(--help, --list-words and --remove-word need none\\)\n$")
check("a display that does not answer"
  "vorta: cannot open the window: the toolkit's platform plug-in \"xcb\" did not start\nvorta: Qt: "
  DISPLAY=:32767 QT_QPA_PLATFORM=xcb)
check("QT_QPA_PLATFORM=nosuch"
  "vorta: cannot open the window: the toolkit's platform plug-in \"nosuch\" did not start\nvorta: Qt: "
  QT_QPA_PLATFORM=nosuch)
set(args -platform nosuch)
check("-platform nosuch"
  "vorta: cannot open the window: the toolkit's platform plug-in \"nosuch\" did not start\nvorta: Qt: .*Available platform plugins are: .*offscreen")
set(args --position .........................)
check("an empty board: no start word"
  "^vorta: no start word: the middle row is empty, and a game starts from a word there\n$")
