#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vorta {

inline constexpr char kBorder = 'e';
inline constexpr char kEmpty = ' ';

// The 7 x 7 board, rows and columns 1..7. The border holds 'e', an empty
// inner cell ' ', an occupied one a capital letter (Windows-1251).
class BoardGrid {
 public:
  BoardGrid() {
    for (auto& row : cells_) row.fill('\0');
  }

  char& operator()(int row, int col) { return cells_[row][col]; }
  char operator()(int row, int col) const { return cells_[row][col]; }

  // Row r as its 7 characters, columns 1..7.
  std::string Row(int row) const { return std::string(cells_[row].begin() + 1, cells_[row].end()); }
  // Sets columns 1..7 of a row from a string of 7 characters.
  void SetRow(int row, const std::string& text) {
    for (int c = 1; c <= 7; ++c) {
      cells_[row][c] = c <= static_cast<int>(text.size()) ? text[c - 1] : '\0';
    }
  }

  bool operator==(const BoardGrid&) const = default;

  static bool IsInner(int row, int col) { return row >= 2 && row <= 6 && col >= 2 && col <= 6; }

  // True when the cell holds a letter: neither ' ' nor 'e'.
  bool HoldsLetter(int row, int col) const {
    const char c = cells_[row][col];
    return c != kEmpty && c != kBorder;
  }

  // True when one of the four orthogonal neighbours holds a letter.
  bool TouchesLetter(int row, int col) const {
    return HoldsLetter(row - 1, col) || HoldsLetter(row + 1, col) || HoldsLetter(row, col - 1) ||
           HoldsLetter(row, col + 1);
  }

  bool Full() const {
    for (int r = 2; r <= 6; ++r)
      for (int c = 2; c <= 6; ++c)
        if (cells_[r][c] == kEmpty) return false;
    return true;
  }

 private:
  // Index 0 is unused so that rows and columns keep their numbers 1..7.
  std::array<std::array<char, 8>, 8> cells_;
};

// The 25 inner cells, row by row, as positions and kept games write them.
inline std::string InnerCellsOf(const BoardGrid& board) {
  std::string cells;
  for (int r = 2; r <= 6; ++r) cells += board.Row(r).substr(1, 5);
  return cells;
}

// The board of 25 inner cells given row by row, in its border.
inline BoardGrid BoardOfInnerCells(std::string_view cells) {
  BoardGrid board;
  board.SetRow(1, "eeeeeee");
  for (int r = 2; r <= 6; ++r)
    board.SetRow(r, "e" + std::string(cells.substr(5 * (r - 2), 5)) + "e");
  board.SetRow(7, "eeeeeee");
  return board;
}

}  // namespace vorta
