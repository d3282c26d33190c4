#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorta {

// A cell path holds two decimal digits per cell, its row and then its
// column, in path order: the traced word's, the search's, the computer's
// chosen word's and each full hint's.
struct PathCell {
  int row = 0;
  int col = 0;
};

// The whole cells of a path; an odd last digit is none.
constexpr std::size_t PathLength(std::string_view path) { return path.size() / 2; }

// Cell `i` of a path, counted from 0; `i` below PathLength(path).
constexpr PathCell PathCellAt(std::string_view path, std::size_t i) {
  return {path[2 * i] - '0', path[2 * i + 1] - '0'};
}

// True when (row, col) is one of the path's cells.
constexpr bool PathHolds(std::string_view path, int row, int col) {
  for (std::size_t i = 0; i < PathLength(path); ++i) {
    const PathCell cell = PathCellAt(path, i);
    if (cell.row == row && cell.col == col) return true;
  }
  return false;
}

// A cell's two digits, to append to a path.
inline std::string CellDigits(int row, int col) {
  return {static_cast<char>('0' + row), static_cast<char>('0' + col)};
}

}  // namespace vorta
