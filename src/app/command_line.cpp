/*
 * Turns the game's command line into a CommandLine and builds the help text. Parse walks the
 * arguments with an ArgumentReader, trying the game's own options before the toolkit's, and
 * returns the first error or an empty text. ParseCommandLine wraps it and turns an error into a
 * kError action with a message. Toolkit options are only stepped over, and nothing of them is
 * stored in the result. The rules tying --position, --start, --played, --resume and --two-players
 * together are tested after the walk, so these options may come in any order.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/argument_reader.h"
#include "app/position_text.h"
#include "dictionary/user_words.h"
#include "platform/cp1251.h"
#include "state/level.h"

namespace vorta {
namespace {

// The options Qt documents for every application (QGuiApplication,
// QApplication, and the X11 ones), written with one dash or two. Those with
// a value take it as the next argument; -style, -stylesheet and
// -qmljsdebugger also as "=VALUE".
constexpr std::array<std::string_view, 15> kToolkitWithValue = {
    "platform",     "platformpluginpath", "platformtheme", "plugin", "display",
    "geometry",     "qwindowgeometry",    "qwindowtitle",  "title",  "qwindowicon",
    "icon",         "session",            "name",          "style",  "stylesheet"};
// qmljsdebugger is in this table alone, so it passes only with an equals sign; style and
// stylesheet are in the table above as well and pass either way.
constexpr std::array<std::string_view, 3> kToolkitWithEquals = {"style", "stylesheet",
                                                                "qmljsdebugger"};
// Compared as whole names: "-sync=1" holds an equals sign, is looked up in kToolkitWithEquals
// alone and ends as an unknown option.
constexpr std::array<std::string_view, 5> kToolkitFlags = {"reverse", "widgetcount", "nograb",
                                                           "dograb", "sync"};

// Two dashes are tested first, since the one-dash test would match "--style" too and leave
// "-style". No more than two are taken off, so "---style" becomes "-style" and is in no table. The
// result is a view into the caller's text and must not outlive it.
std::string_view Bare(std::string_view arg) {
  if (arg.starts_with("--")) return arg.substr(2);
  if (arg.starts_with("-")) return arg.substr(1);
  return arg;
}

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Whether the argument is a toolkit option; if so the reader moves past it
// and its value.
bool SkipToolkitOption(ArgumentReader& reader, std::string& error) {
  // The reference stays good after Advance(), which moves an index and leaves the strings alone,
  // so the error below can still name the option.
  const std::string& arg = reader.Current();
  if (arg.size() < 2 || arg[0] != '-') return false;
  const std::string_view name = Bare(arg);
  const std::size_t equals = name.find('=');
  // For "-style=fusion" the name is "style=fusion", equals is 5 and "style" is looked up.
  // "-platform=xcb" is turned down here, because platform takes its value only as the next
  // argument. What follows the sign is not looked at.
  if (equals != std::string_view::npos) {
    if (!OneOf(kToolkitWithEquals, name.substr(0, equals))) return false;
    reader.Advance();
    return true;
  }
  if (OneOf(kToolkitFlags, name)) {
    reader.Advance();
    return true;
  }
  if (!OneOf(kToolkitWithValue, name)) return false;
  reader.Advance();
  if (reader.AtEnd()) {
    // The result is still true with error set, so the caller's chain of tries ends here and its
    // check after the chain reports the missing value.
    error = "option " + ShownForTerminal(arg) + " needs a value";
  } else {
    // The value is skipped unread, even when it looks like an option: in "-title --strict" the
    // word "--strict" is the title and strict play stays off.
    reader.Advance();
  }
  return true;
}

constexpr const char* kOwnWordsAlone = "--list-words and --remove-word go alone";

// Each turn of the loop handles one option: the tries run in order, and the first that returns
// true owns the argument. Branches that use a value at once test error themselves; the others
// leave it to the check at the foot of the loop. On an error, line may be half filled, so the
// caller must not use it as it is.
std::string Parse(const std::vector<std::string>& args, CommandLine& line) {
  ArgumentReader reader(args);
  std::string error;
  std::string value;
  bool words_given = false;
  while (!reader.AtEnd()) {
    const std::string arg = reader.Current();
    // Help and version end the walk at once: later arguments are not read and the rules after the
    // loop are not applied. An error in an earlier argument has already returned by then.
    if (arg == "-h" || arg == "--help") {
      line.action = CommandLine::Action::kHelp;
      return "";
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::kVersion;
      return "";
    }
    if (reader.Flag("--list-words", error)) {
      // An action other than kPlay means that --list-words or --remove-word came before, so giving
      // both, or either one twice, is refused.
      if (line.action != CommandLine::Action::kPlay) return kOwnWordsAlone;
      line.action = CommandLine::Action::kListWords;
    } else if (reader.Value("--remove-word", "a word", value, error)) {
      if (!error.empty()) return error;
      if (line.action != CommandLine::Action::kPlay) return kOwnWordsAlone;
      std::string reason;
      // The word is checked and converted here, so remove_word holds what OwnWordOfLine returned
      // and not the raw argument.
      const std::optional<std::string> word = OwnWordOfLine(value, reason);
      if (!word) {
        return "--remove-word " + ShownForTerminal(value) +
               ": not a word of 2 to 10 Russian letters";
      }
      line.action = CommandLine::Action::kRemoveWord;
      line.remove_word = *word;
    } else if (reader.Value("--dict", "a file", value, error)) {
      // An empty value is stored too, but error is then set and the check below ends the parse.
      // When --dict is repeated the last one wins, as with --opponent.
      line.dictionary = value;
    } else if (reader.Flag("--two-players", error)) {
      line.two_players = true;
    } else if (reader.Value("--opponent", "a level", value, error)) {
      if (!error.empty()) return error;
      // Must come after the error test: with "--opponent=" the value is empty, and the user should
      // read that a level is needed, not that '' is no level.
      const std::optional<OpponentLevel> opponent = ParseOpponent(value);
      if (!opponent) {
        return "--opponent must be one of " + OpponentNameList() + ", not '" + ShownForTerminal(value) + "'";
      }
      line.opponent = *opponent;
    } else if (reader.Flag("--strict", error)) {
      line.strict = true;
    } else if (reader.Flag("--score", error)) {
      line.score = true;
    } else if (reader.Flag("--resume", error)) {
      line.resume = true;
    } else if (reader.Value("--position", "a board", value, error)) {
      if (!error.empty()) return error;
      // A filled position doubles as the mark that a board was given, both here and in the test
      // after the loop. A second board is refused instead of replacing the first.
      if (!line.position.empty()) return "more than one --position given";
      const std::optional<std::string> cells = ParseBoard(value, "--position", error);
      if (!cells) return error;
      line.position = *cells;
      // A board implies two-player mode, so "--position BOARD" needs no --two-players beside it.
      // This also lets the one test of two_players after the loop keep --resume apart from both
      // options.
      line.two_players = true;
    } else if (ReadPositionWord(reader, line.start_word, line.played, error)) {
      // Only notes that a word came; whether a board goes with it is not known yet, since
      // --position may still follow.
      words_given = true;
    } else if (SkipToolkitOption(reader, error)) {
    } else if (arg.size() > 1 && arg[0] == '-') {
      // Reached when neither the game nor the toolkit knows the argument. A lone "-" is too short
      // for this test and is reported as unexpected below.
      return "unknown option " + ShownForTerminal(arg);
    } else {
      return "unexpected argument " + ShownForTerminal(arg);
    }
    // Catches the errors of branches that do not return by themselves, such as "--strict=yes" or a
    // toolkit option without its value. It has to run before the next turn, or a later argument
    // would be read with an old error still set.
    if (!error.empty()) return error;
  }
  // Tested only now so that "--start WORD --position BOARD" works as well as the other order.
  if (words_given && line.position.empty()) return "--start and --played go with --position";
  // The kept game has its own position and mode.
  if (line.resume && line.two_players) return "--resume goes without --position and --two-players";
  return "";
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  const std::string error = Parse(args, line);
  if (!error.empty()) {
    // Everything read before the error is dropped: "--strict --bogus" yields a line with strict
    // back at its default, the action kError and the text "unknown option --bogus (see vorta
    // --help)". The pointer to the help is added in this one place, so Parse returns its messages
    // without it.
    line = CommandLine{};
    line.action = CommandLine::Action::kError;
    line.error = error + " (see vorta --help)";
  }
  return line;
}

// The text is written by hand, so a change to the options, the level names or the limits that
// Parse enforces has to be repeated here; only the kGameLinkHelp passage is taken from elsewhere.
// That piece is wrapped in std::string because two plain character arrays cannot be joined with +.
std::string GameUsage() {
  return "usage: vorta [--dict FILE] [--opponent LEVEL] [--strict] [--score]\n"
         "             [--two-players]\n"
         "       vorta [--dict FILE] [OPTION]... --position BOARD [--start WORD]\n"
         "             [--played WORD]...\n"
         "       vorta [--dict FILE] [OPTION]... --resume\n"
         "       vorta --list-words | --remove-word WORD\n"
         "       vorta --help | --version\n"
         "Plays the Russian word game Vorta on a 5x5 letter grid.\n"
         "\n"
         "  --dict FILE       read the word list from FILE (Windows-1251, one word a line)\n"
         "  --opponent LEVEL  who answers your moves: classic (the default, the\n"
         "                    game's own computer, 5 or 4 letters with Ctrl+L),\n"
         "                    beginner (short, very common words), strong (the\n"
         "                    longest word any path allows) or master (looks at the\n"
         "                    longest reply and plays the end of the game out). All\n"
         "                    but classic play only the words marked in VORTAD.PLAY\n"
         "                    beside the word list, never your own words\n"
         "  --strict          a word in neither the word list nor your own words is\n"
         "                    refused (Ctrl+A makes it one of yours)\n"
         "  --score           show both sides' letters during the game\n"
         "  --two-players     start in two-player mode: the program makes no moves,\n"
         "                    both sides' moves are entered in turn\n"
         "  --position BOARD  open the game at a position, in two-player mode. BOARD is\n"
         "                    25 cells, rows top to bottom, each a capital А..Я or '.'\n"
         "                    for an empty cell; '/' between rows is allowed:\n"
         "                    '...../..К../БАЛДА/...../.....'\n"
         "  --start WORD      with --position: the middle row the game started from,\n"
         "                    five cells written as in BOARD; it cannot be played again.\n"
         "                    Without it the middle row as it stands is the start word\n"
         "  --played WORD     with --position: a word already played, 2 to 10 capitals\n"
         "                    А..Я; once for each word, in the order played (up to 20).\n"
         "                    A position no game reaches is refused, saying why: the\n"
         "                    start word stands in the middle row, every letter is\n"
         "                    joined to it, each word, in the order given, is traced\n"
         "                    through one new letter of its own, and none is played\n"
         "                    twice (cells are named by row and column, 1 to 5)\n"
         "  --resume          take up the game kept when the program last ran (see\n"
         "                    below); F3 while the start word is typed does the same\n"
         "  --list-words      list your own words, one a line, and exit\n"
         "  --remove-word WORD\n"
         "                    take WORD out of your own words and exit\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "Each option also takes its value as --option=VALUE. The options of the Qt\n"
         "toolkit (-platform NAME, -style NAME or -style=NAME, -display, -geometry,\n"
         "-reverse, ...) are passed on to it.\n"
         "\n"
         "Without --dict the word list VORTAD.TXT is looked for in the current\n"
         "folder, then under vorta/ in $XDG_DATA_HOME, in the share folder of the\n"
         "installation and in $XDG_DATA_DIRS; one that cannot be read, or has no\n"
         "line of capitals А..Я in Windows-1251, is said on standard error and\n"
         "passed over.\n"
         "\n"
         "Your own words are kept in $XDG_DATA_HOME/vorta/words.txt (by default\n"
         "~/.local/share/vorta/words.txt), UTF-8, one word a line; the game takes\n"
         "them as the word list's when it judges your word and in the full hints,\n"
         "and never plays them itself.\n"
         "\n"
         "The game is kept after every move, pass, take-back, new game and switch\n"
         "of level or mode in $XDG_STATE_HOME/vorta/game.txt (by default\n"
         "~/.local/state/vorta/game.txt), written whole or not at all; a finished\n"
         "game stays kept but is not taken up. At the start a kept game that goes\n"
         "on is said on standard error; one that cannot be read is said, set aside\n"
         "as game.txt.bad, and a new game starts.\n"
         "\n" + std::string(kGameLinkHelp) +
         "\n"
         "Keys besides the game's own (see vorta(6)):\n"
         "  F3                     while the start word is typed: take up the kept game\n"
         "  Ctrl+F                 the hint column: the computer's hints, or every\n"
         "                         move the position allows (the full hints)\n"
         "  Tab, Shift+Tab         move the selection in the full hints; the selected\n"
         "                         move is drawn on the board\n"
         "  Ctrl+O                 the next opponent: beginner, classic, strong,\n"
         "                         master; the level cell shows Н, С or М for the\n"
         "                         others (Ctrl+L goes back to classic)\n"
         "  Ctrl+E                 the strict dictionary on or off\n"
         "  Ctrl+B                 the score below the hint column on or off\n"
         "  Ctrl+D                 switch two-player mode on or off\n"
         "  Ctrl+A                 add the word just found in no list to your own\n"
         "                         words, which count as the list's from then on\n"
         "  Ctrl+plus, Ctrl+minus  zoom the window in and out\n"
         "  Ctrl+0                 back to the original size\n"
         "\n"
         "Exit status: 0 when the game ends or after --help, --version, --list-words\n"
         "and --remove-word, 1 when --remove-word finds no such word or the file cannot\n"
         "be read or written, 2 for a bad command line (an unknown option, a bad\n"
         "position or word).\n";
}

}  // namespace vorta
