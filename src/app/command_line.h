#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace vorta {

// The game's own options. Those the toolkit documents (-platform NAME,
// -style NAME, -style=NAME, -reverse, ...) pass through to it untouched.
struct CommandLine {
  enum class Action { kPlay, kHelp, kVersion, kListWords, kRemoveWord, kError };
  Action action = Action::kPlay;
  std::optional<std::string> dictionary;
  // --two-players; also set by --position, which opens the game in
  // two-player mode.
  bool two_players = false;
  // --position BOARD: the 25 cells, rows top to bottom, as Windows-1251
  // capitals with ' ' for an empty cell; empty without --position.
  std::string position;
  // With --position: --start, the middle row the game started from (five
  // cells, ' ' for an empty one; empty when not given), and the --played
  // words in the order given.
  std::string start_word;
  std::vector<std::string> played;
  // --opponent LEVEL: who answers the player; the classic computer unless
  // given.
  OpponentLevel opponent = OpponentLevel::kClassic;
  // --strict: the judge refuses a word in neither the list nor the own
  // words.
  bool strict = false;
  // --score: both sides' letters in view during the game.
  bool score = false;
  // --resume: the game kept when the program last ran, where it stood.
  bool resume = false;
  // For kRemoveWord: the word, as Windows-1251 capitals.
  std::string remove_word;
  // For kError: one line, without the program's name, ending with the
  // pointer to --help.
  std::string error;
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text of --help, ending in a newline.
std::string GameUsage();

inline constexpr int kExitUsage = 2;
// --remove-word with a word that is not in the file, or a file that cannot
// be read or written.
inline constexpr int kExitFailure = 1;

}  // namespace vorta
