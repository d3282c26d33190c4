#pragma once

#include <string>

#include "platform/headless/headless_platform.h"
#include "state/cp1251_literal.h"
#include "state/game_state.h"

namespace vorta::testing {

// A game in progress as start-up leaves it: board offsets set, start word
// БАЛДА in the middle row, input enabled.
inline void SetUpScreenState(GameState& s) {
  s.BoardTop = -1;
  s.BoardLeft = 3;
  s.LevelText = "5";
  s.Board.SetRow(1, "eeeeeee");
  for (int r = 2; r <= 6; ++r) s.Board.SetRow(r, "e     e");
  s.Board.SetRow(7, "eeeeeee");
  s.StartWord = std::string("БАЛДА"_cp);
  s.Board.SetRow(4, "e" + s.StartWord + "e");
  s.InputEnabled = true;
  s.HintsSorted = 1;
  s.CursorRow = 2;
  s.CursorCol = 2;
  s.StatusLine1 = s.StatusLine2 = s.StatusLine3 = std::string(26, ' ');
}

// Screen place of board cell (row, col) with the start-up offsets.
inline int CellX(int col) { return 11 * (col + 3); }
inline int CellY(int row) { return 22 * (row - 1); }

}  // namespace vorta::testing
