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
check("${GAME}" "--opponent=expert" 2 "^$"
  "^vorta: --opponent must be one of beginner, classic, strong, master, not 'expert' \\(see vorta --help\\)\n$")
check("${MATCH}" "--help" 0 "^usage: vorta-match .*Exit status:" "^$")
check("${MATCH}" "--version" 0 "^vorta-match [0-9]+\\.[0-9]+\n$" "^$")
check("${MATCH}" "strong;expert" 2 "^$"
  "^vorta-match: no level 'expert': the levels are beginner, classic, strong, master \\(see vorta-match --help\\)\n$")
check("${GAME}" "--position;...../КОШКА" 2 "^$"
  "^vorta: --position: 10 cells, expected 25 \\(see vorta --help\\)\n$")
check("${GAME}" "--start;КОШКА" 2 "^$"
  "^vorta: --start and --played go with --position \\(see vorta --help\\)\n$")
check("${GAME}" "--resume;--two-players" 2 "^$"
  "^vorta: --resume goes without --position and --two-players \\(see vorta --help\\)\n$")

# Positions no game reaches: both programs refuse each with its own message
# and status 2, before any window or word list. (The arguments of a case
# are joined by |.)
set(unreachable
  "...../...../БАЛДА/...../.....|--start|МОЛОТ"
  "the start word МОЛОТ is not in the middle row: row 3, column 1 holds Б, not М"
  "...К./...../БАЛДА/...../....."
  "К at row 1, column 4 is not joined to the start word"
  "...../.К.../БАЛДА/....Р/.....|--played|БАК"
  "2 letters stand beyond the start word but 1 word was played, and each word adds one letter"
  "........................."
  "no start word: the middle row is empty, and a game starts from a word there")
while(unreachable)
  list(POP_FRONT unreachable position message)
  string(REPLACE "|" ";" position "${position}")
  check("${GAME}" "--position;${position}" 2 "^$" "^vorta: ${message}\n$")
  check("${HINTS}" "${position}" 2 "^$" "^vorta-hints: ${message} \\(see vorta-hints --help\\)\n$")
endwhile()
# The examples of the README and the manual pages open: the position is
# taken, and only the display is missing.
foreach(example
    "...../.К.../БАЛДА/....Р/.....;--start;БАЛДА;--played;БАК;--played;ДАР"
    "...../.Ф.../БАЛДА/.Л.../.....;--start;БАЛДА;--played;ФАЛДА;--played;БАЛ")
  check("${GAME}" "--dict;${DICTIONARY};--position;${example}" 2 "^$"
    "^vorta: no display to open the window on")
endforeach()
check("${HINTS}"
  "--dict;${DICTIONARY};--moves;--text;--start=БАЛДА;--played=ФАЛДА;--played=БАЛ;...../.Ф.../БАЛДА/.Л.../....."
  0 "moves, longest" "^$")
check("${HINTS}" "--dict;${DICTIONARY};--start;БАЛДА;...../...../БАЛДА/...../....." 0
  "^{\"passes\":" "^$")

# No word list anywhere: one line naming it and the places searched; the game
# still starts (here off the screen, ended by the time-out).
set(empty "${WORK_DIR}/no-word-list")
file(REMOVE_RECURSE "${empty}")
file(MAKE_DIRECTORY "${empty}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    XDG_DATA_HOME=${empty}/home XDG_DATA_DIRS=${empty}/system XDG_STATE_HOME=${empty}/state
    "${GAME}"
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
# КОТ in Windows-1251: a list needs a line of capitals А..Я.
string(ASCII 202 206 210 13 10 kot_cp1251)
file(WRITE "${lists}/system/vorta/VORTAD.TXT" "${kot_cp1251}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    XDG_DATA_HOME=${lists}/home XDG_DATA_DIRS=${lists}/system XDG_STATE_HOME=${lists}/state
    "${GAME}" -style=fusion -reverse -qwindowtitle Vorta
  WORKING_DIRECTORY "${lists}" TIMEOUT 3
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 2 OR NOT err MATCHES "^vorta: cannot read VORTAD.TXT: Empty file\n"
   OR err MATCHES "not found|unknown option|invalid style")
  message(FATAL_ERROR "Qt options and an unreadable list: exit ${rc}\nerr: ${err}")
endif()
file(REMOVE_RECURSE "${lists}")

# The player's own words without a display: listed and removed in
# $XDG_DATA_HOME/vorta/words.txt, a word not there fails with exit 1; at the
# game's start a bad line is said with its number.
set(own "${WORK_DIR}/own-words")
file(REMOVE_RECURSE "${own}")
file(MAKE_DIRECTORY "${own}/data/vorta")
file(WRITE "${own}/data/vorta/words.txt" "чат\nselfie\nмем\n")
set(own_env ${no_display} XDG_DATA_HOME=${own}/data)
function(check_own args expected_rc expected_out expected_err)
  execute_process(COMMAND ${own_env} "${GAME}" ${args}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL expected_rc OR NOT out MATCHES "${expected_out}"
     OR NOT err MATCHES "${expected_err}")
    message(FATAL_ERROR "vorta ${args}: exit ${rc}\nout: ${out}\nerr: ${err}")
  endif()
endfunction()
check_own("--list-words" 0 "^ЧАТ\nМЕМ\n$" "^vorta: .*/words.txt line 2: .*skipped: selfie\n$")
check_own("--remove-word=Чат" 0 "^$" "line 2")
check_own("--remove-word;чат" 1 "^$" "vorta: no word ЧАТ in ")
check_own("--list-words" 0 "^МЕМ\n$" "")
file(READ "${own}/data/vorta/words.txt" kept)
if(NOT kept STREQUAL "selfie\nмем\n")
  message(FATAL_ERROR "--remove-word kept: ${kept}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    XDG_DATA_HOME=${own}/data XDG_STATE_HOME=${own}/state "${GAME}" --dict "${own}/data/vorta/words.txt"
  TIMEOUT 3 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT err MATCHES "vorta: ${own}/data/vorta/words.txt line 1: not a word of 2 to 10 Russian letters, skipped: selfie\n")
  message(FATAL_ERROR "bad own word at start: exit ${rc}\nerr: ${err}")
endif()
file(REMOVE_RECURSE "${own}")

# The kept game at the start, through the real program (off the screen,
# ended by the time-out): one that cannot be read is said and set aside;
# one that goes on is offered; one that is over is not taken up.
set(kept "${WORK_DIR}/kept-game")
set(kept_file "${kept}/vorta/game.txt")
function(start_with_kept content args expected_err)
  file(REMOVE_RECURSE "${kept}")
  file(WRITE "${kept_file}" "${content}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
      XDG_STATE_HOME=${kept} "${GAME}" --dict "${DICTIONARY}" ${args}
    TIMEOUT 3 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT err MATCHES "${expected_err}")
    message(FATAL_ERROR "vorta ${args} with a kept game: exit ${rc}\nerr: ${err}")
  endif()
endfunction()
set(game "vorta-game 1\nboard ...../.К.../БАЛДА/...../.....\nstart БАЛДА\nlevel 5\n")
string(APPEND game "players two\nto-move second\nover no\ntake-back allowed\n")
string(APPEND game "move first БАК 2 2\nend\n")
start_with_kept("${game}" "" "vorta: a game is kept in ${kept_file}: F3 while the start word is typed, or vorta --resume, takes it up\n")
string(REPLACE "over no" "over yes" over "${game}")
start_with_kept("${over}" "--resume" "vorta: the game kept in ${kept_file} is over: a new game starts\n")
start_with_kept("vorta-game 2\n" "--resume" "vorta: the kept game ${kept_file} cannot be read: it was kept by a newer version of the program \\(vorta-game 2; this one reads vorta-game 1\\); it is set aside as ${kept_file}.bad, and a new game starts\n")
file(READ "${kept_file}.bad" aside)
if(EXISTS "${kept_file}" OR NOT aside STREQUAL "vorta-game 2\n")
  message(FATAL_ERROR "the newer kept game was not set aside whole: ${aside}")
endif()
file(REMOVE_RECURSE "${kept}")
