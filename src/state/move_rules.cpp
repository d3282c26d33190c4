/*
 * Answers, without changing the state, whether a letter, a trace step, a submission or a take-back
 * is allowed now. The trace rules read TracedPath for the last cell and for repeats.
 */
#include "state/move_rules.h"

#include "state/cell_path.h"

namespace vorta {
namespace {

bool Neighbours(int r1, int c1, int r2, int c2) {
  // Side by side or one above the other; a diagonal cell or the cell itself is no neighbour.
  return (r1 == r2 && (c1 == c2 - 1 || c1 == c2 + 1)) ||
         (c1 == c2 && (r1 == r2 - 1 || r1 == r2 + 1));
}

}  // namespace

bool CanPlaceAt(const GameState& s, int row, int col) {
  return BoardGrid::IsInner(row, col) && s.Board(row, col) == kEmpty &&
         s.Board.TouchesLetter(row, col);
}

std::optional<std::pair<int, int>> LastTracedCell(const GameState& s) {
  const std::size_t n = PathLength(s.TracedPath);
  if (n == 0) return std::nullopt;
  const PathCell last = PathCellAt(s.TracedPath, n - 1);
  return std::pair{last.row, last.col};
}

bool CanTraceTo(const GameState& s, int row, int col) {
  if (!BoardGrid::IsInner(row, col) || !s.Board.HoldsLetter(row, col)) return false;
  // With nothing traced yet, the word may start at whichever inner cell holds a letter.
  if (const auto last = LastTracedCell(s)) {
    if (!Neighbours(row, col, last->first, last->second) || PathHolds(s.TracedPath, row, col)) {
      return false;
    }
  }
  // The word the judge reads holds at most this many letters.
  return s.TracedCount < static_cast<int>(s.TracedLetters.kCapacity);
}

bool CanSubmitTrace(const GameState& s) { return s.TracedCount >= 2 && s.NewLetterTraced; }

bool CanTakeBackNow(const GameState& s) {
  if (s.TwoPlayers) return !s.MoveHistory.empty();
  // The last recorded move must be the second side's, so nothing can be taken back right after the
  // player's own.
  return !s.GameOver && s.TakeBackState == TakeBackAllowed && s.ComputerWords.Used() > 0 &&
         !s.MoveHistory.empty() && s.MoveHistory.back().side == SecondSide;
}

}  // namespace vorta
