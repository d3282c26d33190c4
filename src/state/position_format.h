#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorta {

// The text of a position as people and other programs write it: UTF-8, a
// cell a capital А..Я or '.' for an empty one, rows top to bottom with '/'
// between them allowed. The command lines, the kept game and links use it.

// What the cells of a text may be, and how the message names them.
struct CellRules {
  bool empty_cells;  // '.' for an empty cell
  bool row_breaks;   // '/' between rows, skipped
  const char* allowed;
};

inline constexpr CellRules kBoardCellRules = {
    true, true, "capital letters А..Я, '.' for an empty cell, '/' between rows"};
inline constexpr CellRules kStartCellRules = {true, false,
                                              "capital letters А..Я, '.' for an empty cell"};
inline constexpr CellRules kWordCellRules = {false, false, "capital letters А..Я"};

// The cells of `text` as Windows-1251 capitals, ' ' for an empty one; or
// nothing, with `error` headed by `label`.
std::optional<std::string> ReadCells(std::string_view text, std::string_view label,
                                     const CellRules& rules, std::string& error);

// Windows-1251 cells, ' ' for an empty one, written as ReadCells reads them;
// with `row_breaks`, '/' after every five cells but the last.
std::string WriteCells(std::string_view cells, bool row_breaks);

// Whether every byte is a capital А..Я, or with `empty_cells` also ' ':
// what WriteCells can write.
bool WritableCells(std::string_view cells, bool empty_cells);

}  // namespace vorta
