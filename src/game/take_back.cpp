#include "game/take_back.h"

#include "screen/board_view.h"
#include "screen/hint_column.h"
#include "screen/panel.h"
#include "state/move_entry.h"
#include "state/status_texts.h"

namespace vorta {

void TakeBack(GameState& s, Canvas& canvas) {
  s.TakeBackState = TakeBackRefused;
  const std::size_t k = s.ComputerWords.Used();
  if (k == 0) return;

  // The word goes to the foot of the hint column, where the last rebuild
  // left the first empty entry.
  s.HintEnd = static_cast<int>(s.HintWords.FirstEmpty());
  s.HintWords[s.HintEnd] = s.ComputerWords[k];
  s.HintWords[s.HintEnd + 1].clear();
  s.ComputerWords[k].clear();

  canvas.SetPenColor(colors::kNavy);
  canvas.Rectangle(0, 0, 600, 550);
  s.HintsSorted = 1;
  s.Board = s.SavedBoard;
  // A letter placed since the computer's move went with the old board: the
  // move being entered goes too, and with it the tracing instructions.
  if (s.LetterPlaced == 1) SetPlacingHelp(s);
  DropMoveInProgress(s);

  DrawBoard(s, canvas);
  DrawPanel(s, canvas);

  // The hint column inside its frame, drawn with the pen the panel left.
  DrawHintColumn(s, canvas);
}

}  // namespace vorta
