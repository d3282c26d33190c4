#include "search/board/path_enumeration.h"

#include <cstddef>
#include <span>
#include <string>

#include "search/board/placements.h"
#include "search/board/shape_catalogue.h"

namespace vorta {
namespace {

// The number of walked cells, from the first, that hold a letter: the walk
// stops at the first empty or border cell.
int LettersWalked(const BoardGrid& board, int row, int col, const Placement& placement) {
  for (int i = 0; i < placement.walk_length; ++i) {
    const char cell = board(row + placement.walk[i].rows, col + placement.walk[i].cols);
    if (cell == kEmpty || cell == kBorder) return i;
  }
  return placement.walk_length;
}

// The pair the walker has built once it has read the first `walked` cells of
// the walk: each walked cell went in front of the ones before it, behind
// them stand '-' and the successor.
void WritePair(const BoardGrid& board, int row, int col, const Placement& placement, int walked,
               std::string& pattern, std::string& path) {
  // Straight into the strings: no pair outgrows their inline buffers.
  const int size = walked + 1 + (placement.has_successor ? 1 : 0);
  pattern.resize(static_cast<std::size_t>(size));
  path.resize(static_cast<std::size_t>(2 * size));
  char* letters = pattern.data();
  char* digits = path.data();
  int at = 0;
  const auto put = [&](char letter, int r, int c) {
    letters[at] = letter;
    digits[2 * at] = static_cast<char>('0' + r);
    digits[2 * at + 1] = static_cast<char>('0' + c);
    ++at;
  };
  for (int i = walked - 1; i >= 0; --i) {
    const int r = row + placement.walk[i].rows;
    const int c = col + placement.walk[i].cols;
    put(board(r, c), r, c);
  }
  put('-', row, col);
  if (placement.has_successor) {
    const int r = row + placement.successor.rows;
    const int c = col + placement.successor.cols;
    put(board(r, c), r, c);
  }
}

// The cells of rows and columns 1..7 that the walk passes: neither empty
// nor border.
CellSet LetterCells(const BoardGrid& board) {
  CellSet cells = 0;
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const char cell = board(r, c);
      if (cell != kEmpty && cell != kBorder) cells |= CellBit(r, c);
    }
  }
  return cells;
}

}  // namespace

// Every placement of the length's templates, in the catalogue's order, read
// along the cells derived from the pictures. A kept placement takes the next
// list entry. An abandoned one gives its entry back to the next placement,
// which overwrites it, so only the call's last placement, when abandoned,
// leaves its unfinished text behind the kept pairs.
int ListShapePaths(GameState& s, int length) {
  const BoardGrid& board = s.Board;
  const int row = s.SearchRow;
  const int col = s.SearchCol;
  const std::span<const Placement> placements = PlacementsOf(length);
  const std::span<const CellSet> walks = WalkCellsOf(length, row, col);
  const CellSet no_letter = ~LetterCells(board);
  int kept = 0;
  bool last_abandoned = false;
  for (std::size_t i = 0; i < walks.size(); ++i) {
    last_abandoned = (walks[i] & no_letter) != 0;
    if (last_abandoned) continue;
    ++kept;
    const Placement& placement = placements[i];
    WritePair(board, row, col, placement, placement.walk_length, s.SearchListA[kept],
              s.SearchListB[kept]);
  }
  s.PathCount = kept;
  // The catalogue has been stepped through to its end mark.
  for (int r = 1; r <= 3; ++r) s.ShapeCodes[r].clear();
  s.ShapeNumber = kShapeLengthDone;
  if (!last_abandoned) return kept;
  const Placement& last = placements.back();
  WritePair(board, row, col, last, LettersWalked(board, row, col, last), s.SearchListA[kept + 1],
            s.SearchListB[kept + 1]);
  return kept + 1;
}

void ListPaths3(GameState& s) { ListShapePaths(s, 3); }

}  // namespace vorta
