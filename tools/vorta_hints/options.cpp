/*
 * Turns the command line of vorta-hints into an Options value or a one-line error, and holds the
 * help text. ParseOptions runs Parse, which gives ReadToolCommandLine two callbacks: ReadOption
 * for the options and a lambda for the board, both writing into the same Options. Rules that join
 * several options are checked after the reading, since they need the whole command line. The
 * position itself is checked last, or not at all with --any-position.
 */
#include "options.h"

#include "app/argument_reader.h"
#include "app/position_text.h"
#include "platform/cp1251.h"
#include "state/level.h"
#include "state/reachable_position.h"

namespace vorta::hints {
namespace {

// The options other than the board; false when the argument is none of
// them.
bool ReadOption(ArgumentReader& reader, Options& options, std::string& error) {
  // A true return means only that the argument was recognised; whether it was good is told by
  // `error`. The callers of Value below must therefore look at both.
  std::string value;
  if (reader.Flag("--moves", error)) {
    options.moves = true;
  } else if (reader.Flag("--text", error)) {
    options.text = true;
  } else if (reader.Flag("--any-position", error)) {
    options.any_position = true;
  } else if (reader.Value("--dict", "a file", value, error)) {
    options.dictionary = value;
    // `dictionary` has a default name, so its text cannot tell a given VORTAD.TXT from no --dict
    // at all; this flag does.
    options.dictionary_given = true;
  } else if (reader.Value("--level", "5 or 4", value, error)) {
    // Value has recognised the option but already reported a fault. Going on would parse a value
    // that is not there, and the message below could replace the first one.
    if (!error.empty()) return true;
    if (const std::optional<int> level = ParseLevel(value)) {
      options.level = *level;
    } else {
      error = "--level must be 5 or 4, not '" + ShownForTerminal(value) + "'";
    }
  } else if (reader.Value("--choose", "a level", value, error)) {
    if (!error.empty()) return true;
    // The result goes straight into the optional: an unknown name leaves `choose` empty and sets
    // the error.
    options.choose = ParseOpponent(value);
    if (!options.choose) {
      error = "--choose must be one of " + OpponentNameList() + ", not '" +
              ShownForTerminal(value) + "'";
    }
  } else if (reader.Value("--seed", "a number", value, error)) {
    if (!error.empty()) return true;
    // Kept as an optional because 0 is a valid seed: --seed 0 gives an optional holding 0, which
    // differs from no --seed.
    options.seed = ParseWholeNumber<std::uint64_t>(value);
    if (!options.seed) {
      error = "--seed must be a whole number from 0, not '" + ShownForTerminal(value) + "'";
    }
  } else {
    // Last in the chain: what no branch above matched goes to ReadPositionWord, with the start
    // word and the played words to fill. Its answer becomes this function's own, so an argument it
    // does not know either ends as false.
    return ReadPositionWord(reader, options.start_word, options.played, error);
  }
  return true;
}

// Fills `options` and returns the error, empty on success. The options may be partly filled when
// an error comes back.
std::string Parse(const std::vector<std::string>& args, Options& options) {
  ArgumentReader reader(args);
  bool have_board = false;
  ToolRequest request;
  const std::string error = ReadToolCommandLine(
      reader, request,
      [&options](ArgumentReader& at, std::string& bad) { return ReadOption(at, options, bad); },
      [&options, &have_board](const std::string& arg) -> std::string {
        // Tested before the cells are parsed, so a second board is reported as one too many even
        // when it is malformed.
        if (have_board) return "more than one board given";
        std::string bad;
        const std::optional<std::string> cells = ParseBoard(arg, "board", bad);
        if (!cells) return bad;
        options.cells = *cells;
        // Set only once the board has parsed and its cells are stored.
        have_board = true;
        return "";
      });
  // Copied before the error is looked at, so the caller sees a request for help or the version
  // even beside an error.
  options.help = request.help;
  options.version = request.version;
  // Help and the version need no board: without this return, --help alone would end in "no board
  // given".
  if (!error.empty() || request.help || request.version) return error;
  if (!have_board) return "no board given";
  // Such pairs can be judged only here, because --text may stand before --moves on the command
  // line.
  if (options.text && !options.moves) return "--text goes with --moves";
  if (options.choose && options.moves) return "--choose and --moves go alone";
  if (options.any_position) {
    // The start word is still settled, from --start or the middle row, but CheckGivenPosition is
    // skipped, so neither the board nor the played words are held against the rules of a game.
    options.start_word = StartWordOrMiddleRow(options.cells, options.start_word);
    return "";
  }
  // An empty fault means that the position passed.
  std::string fault = CheckGivenPosition(options.cells, options.start_word, options.played);
  // A board seen elsewhere often comes without its words.
  if (options.played.empty() && fault.find(kMoreLettersThanWords) != std::string::npos) {
    // Added only when no --played word was given, as the advice would be pointless otherwise. The
    // phrase is searched for, not compared, so it may stand anywhere in the fault.
    fault += "; give the words played with --played, or search the board as it is with "
             "--any-position";
  }
  return fault;
}

}  // namespace

// The one place where the pointer to --help is added: the messages made above must not carry it
// themselves. On an error the options are returned too, as far as they were read.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  result.error = Parse(args, result.options);
  if (!result.error.empty()) result.error += " (see vorta-hints --help)";
  return result;
}

// The adjacent literals join into one, and kGameLinkHelp is turned into a std::string so that +
// joins text. The default level is written out by hand here while Options takes it from
// kNewGameLevel, so a change of one needs a change of the other.
std::string Usage() {
  return
    "usage: vorta-hints [OPTION]... BOARD\n"
    "       vorta-hints --moves [--text] [OPTION]... BOARD\n"
    "       vorta-hints --choose LEVEL [OPTION]... BOARD\n"
    "       vorta-hints --help | --version\n"
    "Runs the Vorta computer player's search of one turn on a position and\n"
    "prints what it saw and chose, as JSON.\n"
    "\n"
    "BOARD is the 5x5 field, 25 cells, rows top to bottom: each a capital\n"
    "letter А..Я or '.' for an empty cell; '/' between rows is allowed.\n"
    "  example: '...../...../БАЛДА/...../.....'\n"
    "A position no game reaches is refused, saying why: the start word (without\n"
    "--start, the middle row) stands in the middle row, every letter is joined\n"
    "to it, each --played word, in the order given, is traced through one new\n"
    "letter of its own, and none is played twice. Messages name a cell by its\n"
    "row and column, 1 to 5 from the top left.\n"
    "\n"
    "Options (each also as --option=VALUE):\n"
    "  --dict FILE    the word list (Windows-1251, one word a line); without it\n"
    "                 VORTAD.TXT is looked for as vorta looks for it: in the\n"
    "                 current folder, then under vorta/ in $XDG_DATA_HOME, in\n"
    "                 the share folder of the installation and in $XDG_DATA_DIRS\n"
    "  --level 5|4    the computer's longest word (default 5)\n"
    "  --start WORD   the middle row the game started from, five cells written\n"
    "                 as in BOARD; it is never played again\n"
    "  --played WORD  a word played before, 2 to 10 capitals А..Я; up to 20 times,\n"
    "                 in the order played\n"
    "  --any-position search the board as given, without checking that a game\n"
    "                 reaches it\n"
    "  --seed N       a fixed seed for the random choice among equal words\n"
    "  --moves        list every move the position allows instead of the search\n"
    "  --choose LEVEL the move that level of the computer would play instead of\n"
    "                 the search: beginner, classic (the game's own, at --level),\n"
    "                 strong or master; all but classic read the marks of the\n"
    "                 playable words beside the list (VORTAD.PLAY for VORTAD.TXT)\n"
    "  --text         with --moves: a table for people instead of JSON\n"
    "  -h, --help     show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "Output, on standard output:\n"
    "  without --moves: {\"passes\":[...]}, one entry per pass from the level\n"
    "    down to the first that chose a word: its length, every candidate\n"
    "    cell's live patterns with their paths (\"pairs\") and matches\n"
    "    (\"found\"), the word chosen with its path and count (or null), and\n"
    "    the hint column;\n"
    "  with --moves: {\"moves\":[{\"word\",\"row\",\"col\",\"letter\",\"path\"}...],\n"
    "    \"longest\":N,\"computer\":{\"word\",\"length\"} or null}: each word of\n"
    "    the list (2 to 10 letters) that runs through one new letter along any\n"
    "    path, one entry per word, cell and letter, longest first, beside the\n"
    "    word the computer would choose;\n"
    "  with --choose: the move as one entry of --moves,\n"
    "    {\"word\",\"row\",\"col\",\"letter\",\"path\"}, or null when the level has\n"
    "    none.\n"
    "Rows and columns count 2..6 from the top left; a path lists its cells as\n"
    "row and column digits in the word's order.\n"
    "\n"
    "Exit status:\n"
    "  0  the position was searched and printed\n"
    "  1  the output could not be written\n"
    "  2  a bad command line: an unknown option, a bad board, word or value, a\n"
    "     position no game reaches\n"
    "  3  no word list could be read (missing, unreadable, empty, a folder,\n"
    "     or no line of capitals А..Я in Windows-1251), or --choose names a\n"
    "     level that needs marks and they cannot be read\n"
    "\n" + std::string(kGameLinkHelp) +
    "\n"
    "See vorta-hints(1) and vorta(6).\n";
}

}  // namespace vorta::hints
