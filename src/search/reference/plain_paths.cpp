/*
 * Writes patterns and paths through the candidate cell to SearchListA and SearchListB, where entry
 * k of one belongs to entry k of the other, with the routine picked by length.
 */
#include "search/reference/plain_paths.h"

#include "search/board/path_enumeration.h"

namespace vorta {
namespace {

// The '-' stands in the candidate cell's place, with the neighbour's character after it. For cell
// (3, 4) and the one above it the path is "3424". The arrays have no closing null, hence the
// explicit sizes.
void PutNeighbourPair(GameState& s, int k, int row, int col, int to_row, int to_col) {
  const char pattern[] = {'-', s.Board(to_row, to_col)};
  const char path[] = {static_cast<char>('0' + row), static_cast<char>('0' + col),
                       static_cast<char>('0' + to_row), static_cast<char>('0' + to_col)};
  s.SearchListA[k].assign(pattern, sizeof pattern);
  s.SearchListB[k].assign(path, sizeof path);
}

}  // namespace

void ListPaths5(GameState& s) { ListShapePaths(s, 5); }
void ListPaths4(GameState& s) { ListShapePaths(s, 4); }

void ListPaths2(GameState& s) {
  const int row = s.SearchRow;
  const int col = s.SearchCol;
  // No test: a blank or a border here is dropped by the dictionary side.
  PutNeighbourPair(s, 1, row, col, row - 1, col);
  PutNeighbourPair(s, 2, row, col, row + 1, col);
  PutNeighbourPair(s, 3, row, col, row, col - 1);
  PutNeighbourPair(s, 4, row, col, row, col + 1);
  s.PathCount = 4;
}

void ListPaths(GameState& s, int length) { ListPathsWritten(s, length); }

int ListPathsWritten(GameState& s, int length) {
  switch (length) {
    case 5:
    case 4:
    case 3: return ListShapePaths(s, length);
    case 2: ListPaths2(s); return s.PathCount;
    // Any other length resets the count, so pairs of an earlier cell are not taken for this one's.
    default: s.PathCount = 0; return 0;
  }
}

}  // namespace vorta
