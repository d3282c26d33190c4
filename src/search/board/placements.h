#pragma once

#include <cstdint>
#include <span>

namespace vorta {

// A board cell as rows down and columns right of the candidate cell.
struct BoardOffset {
  std::int8_t rows;
  std::int8_t cols;
};

// One placement of a template, its marker on the candidate cell, in one of
// the eight orientations: the board cells the walk reads, in walk order.
struct Placement {
  // Longer than any catalogue line.
  static constexpr int kMaxWalk = 6;

  bool has_successor;
  BoardOffset successor;  // the word's last letter, read without a test
  // From the marker's predecessor back towards the first letter.
  std::uint8_t walk_length;
  BoardOffset walk[kMaxWalk];
  // False when the picture's line breaks off after the walk's cells instead
  // of ending in a cap: the walker gives the placement up there.
  bool ends_at_cap;
};

// Every placement of the templates of a word length (3, 4 or 5) in the order
// the enumeration tries them: the direct pass, then the transposed one, each
// through the catalogue with the sign pairs (+,+) (-,-) (+,-) (-,+). Derived
// from the catalogue pictures at the first request; empty for other lengths.
std::span<const Placement> PlacementsOf(int length);

// A set of board cells: bit row * 8 + col for rows and columns 1..7.
using CellSet = std::uint64_t;
inline constexpr CellSet CellBit(int row, int col) { return CellSet{1} << (row * 8 + col); }
// A bit that no board cell sets.
inline constexpr CellSet kNoCell = CellBit(0, 0);

// For each placement of PlacementsOf(length), in the same order, the cells
// its walk reads with the marker on the inner cell (row, col). A cell off
// the board, or a line that breaks off, adds kNoCell. So the placement is
// kept exactly when all these cells hold letters.
std::span<const CellSet> WalkCellsOf(int length, int row, int col);

}  // namespace vorta
