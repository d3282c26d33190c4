#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace vorta::match {

// The command line of vorta-match.
struct Options {
  std::array<OpponentLevel, 2> levels{};
  int games = 100;
  std::uint64_t seed = 1;
  std::string dictionary;  // empty: looked for as the game does
  bool json = false;
  std::string words_file;  // empty: the words are not written
  bool help = false;
  bool version = false;
};

struct ParseResult {
  Options options;
  // Empty when the command line is good; else one line, without the
  // program's name, ending with the pointer to --help.
  std::string error;
};

ParseResult ParseOptions(const std::vector<std::string>& args);

inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoWords = 3;

// The text of --help, ending in a newline.
std::string Usage();

}  // namespace vorta::match
