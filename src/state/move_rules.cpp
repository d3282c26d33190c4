#include "state/move_rules.h"

#include <cstddef>
#include <string>

namespace vorta {
namespace {

bool InTracedPath(const GameState& s, int row, int col) {
  const char cell[2] = {static_cast<char>('0' + row), static_cast<char>('0' + col)};
  for (std::size_t i = 0; i + 1 < s.TracedPath.size(); i += 2) {
    if (s.TracedPath[i] == cell[0] && s.TracedPath[i + 1] == cell[1]) return true;
  }
  return false;
}

bool Neighbours(int r1, int c1, int r2, int c2) {
  return (r1 == r2 && (c1 == c2 - 1 || c1 == c2 + 1)) ||
         (c1 == c2 && (r1 == r2 - 1 || r1 == r2 + 1));
}

}  // namespace

bool CanPlaceAt(const GameState& s, int row, int col) {
  return BoardGrid::IsInner(row, col) && s.Board(row, col) == kEmpty &&
         s.Board.TouchesLetter(row, col);
}

std::optional<std::pair<int, int>> LastTracedCell(const GameState& s) {
  const std::size_t n = s.TracedPath.size();
  if (n < 2) return std::nullopt;
  return std::pair{s.TracedPath[n - 2] - '0', s.TracedPath[n - 1] - '0'};
}

bool CanTraceTo(const GameState& s, int row, int col) {
  if (!BoardGrid::IsInner(row, col) || !s.Board.HoldsLetter(row, col)) return false;
  if (const auto last = LastTracedCell(s)) {
    if (!Neighbours(row, col, last->first, last->second) || InTracedPath(s, row, col)) return false;
  }
  // The word the judge reads holds at most this many letters.
  return s.TracedCount < static_cast<int>(s.TracedLetters.kCapacity);
}

bool CanSubmitTrace(const GameState& s) { return s.TracedCount >= 2 && s.NewLetterTraced; }

bool CanTakeBackNow(const GameState& s) {
  if (s.TwoPlayers) return !s.MoveHistory.empty();
  return !s.GameOver && s.TakeBackState == TakeBackAllowed && s.ComputerWords.Used() > 0 &&
         !s.MoveHistory.empty() && s.MoveHistory.back().side == SecondSide;
}

}  // namespace vorta
