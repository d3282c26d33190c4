/*
 * Carries out one side's word or pass, records it and hands the move to the other side; a refused
 * word returns before either happens.
 */
#include "turns/two_player_turn.h"

#include <string>

#include "screen/board_view.h"
#include "search/moves/move_hints.h"
#include "state/move_history.h"
#include "turns/game_end.h"
#include "turns/word_judge.h"

namespace vorta {

void TwoPlayerTurn(GameState& s, Platform& p) {
  const BusySpan busy(p.canvas);
  s.GameEndedThisTurn = false;
  s.UnknownWord.clear();
  const int side = s.SideToMove;
  // Taken before JudgeWord changes the game, since RecordMove needs the position the move started
  // from.
  const BoardGrid before = PlayerPosition(s);
  const bool passed = s.Command == CmdSpace;
  if (!passed) {
    JudgeWord(s, p);
    if (!s.WordAccepted) return;
  }
  s.NewLetterTraced = false;
  // A pass is recorded as an empty word.
  RecordMove(s, before, side, passed ? std::string() : s.WorkWord);
  s.SideToMove = OtherSide(side);
  if (s.Board.Full()) return EndGame(s, p);
  if (!passed) s.ShowPlaceHelp = false;
  DrawBoard(s, p.canvas);
}

}  // namespace vorta
