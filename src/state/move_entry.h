#pragma once

#include "state/game_state.h"

namespace vorta {

// Forgets the cells traced so far.
inline void ClearTrace(GameState& s) {
  s.TracedLetters.ClearAll();
  s.TracedPath.clear();
  s.TracedCount = 0;
  s.NewLetterTraced = false;
}

// Forgets the move being entered: back to placing, with no new letter. The
// board is the caller's business.
inline void DropMoveInProgress(GameState& s) {
  ClearTrace(s);
  s.LetterPlaced = 0;
  s.NewRow = 0;
  s.NewCol = 0;
}

}  // namespace vorta
