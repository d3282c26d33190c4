#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/level.h"

namespace vorta::hints {

// The command line of vorta-hints. Words and the board are Windows-1251.
struct Options {
  std::string dictionary = "VORTAD.TXT";
  bool dictionary_given = false;  // with --dict; else looked for as the game does
  int level = kNewGameLevel;
  // The middle row the game started from (' ' for an empty cell); without
  // --start the middle row as it stands.
  std::string start_word;
  std::vector<std::string> played;
  std::optional<std::uint64_t> seed;
  // Rows 2..6 of the board, columns 2..6: 25 cells, ' ' for an empty one.
  std::string cells;
  bool help = false;
  bool version = false;
  // The board searched as given, without checking that a game reaches it.
  bool any_position = false;
  // Every move of the position instead of the passes, as JSON or a table.
  bool moves = false;
  bool text = false;
  // The move one level would play instead of the passes.
  std::optional<OpponentLevel> choose;
};

struct ParseResult {
  Options options;
  // Empty when the command line is good; else one line, without the
  // program's name, ending with the pointer to --help.
  std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& args);

// The exit statuses.
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoWordList = 3;

// The text of --help, ending in a newline.
std::string Usage();

}  // namespace vorta::hints
