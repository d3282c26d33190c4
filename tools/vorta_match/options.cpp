/*
 * Turns the command line of vorta-match into an Options value or a one-line error, and holds the
 * help text. ParseOptions runs Parse, which gives ReadToolCommandLine two callbacks: ReadOption
 * for the options and a lambda that collects the two levels in order. Both write into the same
 * Options, whose defaults stand where nothing was given. That two levels are present is checked
 * only after the reading, and not when help or the version is asked for.
 */
#include "options.h"

#include <optional>

#include "app/argument_reader.h"
#include "platform/cp1251.h"
#include "state/level.h"

namespace vorta::match {
namespace {

// The error message for --games is built from this constant, so the limit and its text change
// together.
constexpr int kMostGames = 1000000;

// Lists the valid names, so a mistyped level can be put right without opening the help.
std::string LevelError(const std::string& name) {
  return "no level '" + ShownForTerminal(name) + "': the levels are " + OpponentNameList();
}

// The options; false when the argument is none of them.
bool ReadOption(ArgumentReader& reader, Options& options, std::string& error) {
  // True means that the argument was recognised, even if its value was bad; `error` carries the
  // fault.
  std::string value;
  if (reader.Flag("--json", error)) {
    options.json = true;
  } else if (reader.Value("--dict", "a file", value, error)) {
    options.dictionary = value;
  } else if (reader.Value("--words", "a file", value, error)) {
    options.words_file = value;
  } else if (reader.Value("--games", "a number", value, error)) {
    // A fault already reported by Value must stand: parsing on could put the range message in its
    // place.
    if (!error.empty()) return true;
    const std::optional<int> games = ParseWholeNumber<int>(value);
    // The optional is tested first, since the comparisons read through it. 0 and 1000001 are
    // refused, 1 and 1000000 pass.
    if (!games || *games < 1 || *games > kMostGames) {
      error = "--games must be a whole number from 1 to " + std::to_string(kMostGames) + ", not '" +
              ShownForTerminal(value) + "'";
    } else {
      options.games = *games;
    }
  } else if (reader.Value("--seed", "a number", value, error)) {
    if (!error.empty()) return true;
    // Parsed into a local first: `options.seed` is a plain number with a default and cannot show
    // that the parse failed.
    const std::optional<std::uint64_t> seed = ParseWholeNumber<std::uint64_t>(value);
    if (!seed) {
      error = "--seed must be a whole number from 0, not '" + ShownForTerminal(value) + "'";
    } else {
      options.seed = *seed;
    }
  } else {
    return false;
  }
  return true;
}

// Returns the error, empty on success. The options may be partly filled when an error comes back.
std::string Parse(const std::vector<std::string>& args, Options& options) {
  ArgumentReader reader(args);
  // Both the number of levels read so far and the index of the next one.
  std::size_t levels = 0;
  ToolRequest request;
  const std::string error = ReadToolCommandLine(
      reader, request,
      [&options](ArgumentReader& at, std::string& bad) { return ReadOption(at, options, bad); },
      [&options, &levels](const std::string& arg) -> std::string {
        // The name is parsed before the count is tested, so a third argument that is no level is
        // called an unknown level: "strong master foo" complains of 'foo', "strong master classic"
        // of more than two levels.
        const std::optional<OpponentLevel> level = ParseOpponent(arg);
        if (!level) return LevelError(arg);
        // Has to come before the store below, as the array has room for two.
        if (levels == 2) return "more than two levels given";
        // The first name becomes side 0, which moves first in the first game and has the left
        // column of the report.
        options.levels[levels++] = *level;
        return "";
      });
  // Copied before the error is looked at, so main can answer a request for help even beside an
  // error.
  options.help = request.help;
  options.version = request.version;
  // Without this return, --help alone would be refused for its missing levels.
  if (!error.empty() || request.help || request.version) return error;
  if (levels < 2) return "two levels needed: LEVEL LEVEL";
  return "";
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  result.error = Parse(args, result.options);
  // Added here for every error, so the messages above must not carry the pointer themselves.
  if (!result.error.empty()) result.error += " (see vorta-match --help)";
  return result;
}

// The level names come from OpponentNameList, as in the error messages, and so stay in step with
// them. The defaults, 100 games and seed 1, and the list's name are written by hand and have to
// follow the code when it changes.
std::string Usage() {
  return "usage: vorta-match [OPTION]... LEVEL LEVEL\n"
         "       vorta-match --help | --version\n"
         "Plays two levels of the Vorta computer player against each other, headless,\n"
         "and prints how they fared.\n"
         "\n"
         "LEVEL is one of " +
         OpponentNameList() +
         " (classic is the game's own\n"
         "computer at level 5). The games start from random start words of the list\n"
         "(its lines 1000..1999); each start word is played twice, each level moving\n"
         "first once, the first level first in the first game. A side without a\n"
         "move passes; the game ends when the board is full or both sides in a row\n"
         "have no move. The side with more letters wins.\n"
         "\n"
         "Options (each also as --option=VALUE):\n"
         "  --games N      the number of games (default 100)\n"
         "  --seed S       the seed of the start words and of every random choice\n"
         "                 (default 1): the same seed plays the same games\n"
         "  --dict FILE    the word list; without it VORTAD.TXT is looked for as vorta\n"
         "                 looks for it. The marks of the playable words are read\n"
         "                 beside it (VORTAD.PLAY for VORTAD.TXT)\n"
         "  --json         print one JSON object instead of the table:\n"
         "                 {\"levels\": [A, B], \"games\": N, \"wins\": [a, b], \"draws\": d,\n"
         "                 \"letters\": [la, lb], \"move_ms_mean\": [ma, mb],\n"
         "                 \"move_ms_worst\": [wa, wb]}\n"
         "  --words FILE   write every word each level played, one 'LEVEL WORD' a\n"
         "                 line, UTF-8\n"
         "  -h, --help     show this help and exit\n"
         "  --version      show the version and exit\n"
         "\n"
         "The table gives per level the games won, the draws, the mean letters per\n"
         "game, the longest word played, and the mean and worst time of a move in\n"
         "milliseconds.\n"
         "\n"
         "Exit status:\n"
         "  0  the games were played and printed\n"
         "  1  the output or the words file could not be written\n"
         "  2  a bad command line\n"
         "  3  no word list could be read, it has no start words, or a level that\n"
         "     needs the marks of the playable words has none\n"
         "\n"
         "See vorta-match(1) and vorta(6).\n";
}

}  // namespace vorta::match
