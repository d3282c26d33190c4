#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace vorta::bench {

inline constexpr std::uint64_t kSeed = 1251;

// The shipped dictionary, or a stand-in list written beside the binary when
// it is missing.
std::string DictionaryPath();

struct RecordedPosition {
  std::string name;  // "move" and the number of moves played
  GameState state;
};

// A game in which both sides play the computer's choice, or a random letter
// next to the others when it has none, as a player whose word the dictionary
// lacks would; the positions after 0, 4, 8, 12, 16 and 19 moves, from the
// start word alone to one empty cell.
std::vector<RecordedPosition> RecordGame(const std::string& dictionary);

}  // namespace vorta::bench
