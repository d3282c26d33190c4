#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorta::hints {

// The command line of vorta-hints. Words and the board are Windows-1251.
struct Options {
  std::string dictionary = "VORTAD.TXT";
  bool dictionary_given = false;  // with --dict; else looked for as the game does
  int level = 5;
  std::string start_word;
  std::vector<std::string> played;
  std::optional<std::uint64_t> seed;
  // Rows 2..6 of the board, columns 2..6: 25 cells, ' ' for an empty one.
  std::string cells;
  bool help = false;
  bool version = false;
  // Every move of the position instead of the passes, as JSON or a table.
  bool moves = false;
  bool text = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
};

ParseResult ParseOptions(const std::vector<std::string>& args);

// The board argument: 25 capitals А..Я (UTF-8) or '.', '/' between rows
// ignored. Returns the 25 cells, or nothing with `error` set.
std::optional<std::string> ParseBoard(const std::string& text, std::string& error);

inline constexpr const char* kUsage =
    "usage: vorta-hints [--dict FILE] [--level 5|4] [--start WORD] "
    "[--played WORD]... [--seed N] [--moves [--text]] BOARD\n"
    "       vorta-hints --help | --version";

}  // namespace vorta::hints
