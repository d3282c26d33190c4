/*
 * Shows the final board and letter counts, filling the status lines before drawing them, then
 * flags the game over.
 */
#include "turns/game_end.h"

#include "screen/board_view.h"
#include "state/status_texts.h"

namespace vorta {

void EndGame(GameState& s, Platform& p) {
  s.HintsSorted = 0;
  DrawBoard(s, p.canvas);
  SetGameEndLines(s);
  DrawStatusLines(s, p.canvas);
  s.DictFile.Close();
  s.GameEndedThisTurn = true;
  s.GameOver = true;
}

}  // namespace vorta
