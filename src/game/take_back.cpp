#include "game/take_back.h"

#include "screen/board_view.h"
#include "search/moves/move_hints.h"
#include "state/move_entry.h"
#include "state/move_history.h"
#include "state/status_texts.h"

namespace vorta {

void TakeBack(GameState& s, Canvas& canvas) {
  s.TakeBackState = TakeBackRefused;
  s.UnknownWord.clear();
  const std::size_t k = s.ComputerWords.Used();
  if (k == 0) return;

  // The word goes to the foot of the hint column, where the last rebuild
  // left the first empty entry.
  s.HintEnd = static_cast<int>(s.HintWords.FirstEmpty());
  s.HintWords[s.HintEnd] = s.ComputerWords[k];
  s.HintWords[s.HintEnd + 1].clear();
  s.ComputerWords[k].clear();
  if (!s.MoveHistory.empty() && s.MoveHistory.back().side == SecondSide) s.MoveHistory.pop_back();

  s.HintsSorted = 1;
  s.Board = s.SavedBoard;
  // A letter placed since the computer's move went with the old board: the
  // move being entered goes too, and with it the tracing instructions.
  if (s.LetterPlaced == 1) SetPlacingHelp(s);
  DropMoveInProgress(s);
  UpdateFullHints(s);

  ClearAndRedraw(s, canvas);
}

void TakeBackMove(GameState& s, Canvas& canvas) {
  if (!UndoLastMove(s)) return;
  s.UnknownWord.clear();
  SetPlacingHelp(s);
  UpdateFullHints(s);
  ClearAndRedraw(s, canvas);
}

}  // namespace vorta
