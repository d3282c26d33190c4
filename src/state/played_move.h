#pragma once

#include <string>

#include "state/board.h"

namespace vorta {

// The two sides. Against the computer the player is the first and the
// computer the second; their words are PlayerWords and ComputerWords.
enum Side : int {
  FirstSide = 1,
  SecondSide = 2,
};

inline int OtherSide(int side) { return side == FirstSide ? SecondSide : FirstSide; }

// One move of the game, kept so that it can be taken back: the board before
// it, whose move it was, and its word (empty for a pass).
struct PlayedMove {
  BoardGrid before;
  int side = FirstSide;
  std::string word;
};

}  // namespace vorta
