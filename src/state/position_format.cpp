/*
 * Translates a position between UTF-8 text and one-byte Windows-1251 cells. ReadCells checks
 * characters, not how many cells there are or where the slashes stand, so a caller that needs 25
 * cells must count them.
 */
#include "state/position_format.h"

#include <algorithm>

#include "platform/capitals.h"
#include "platform/cp1251.h"

namespace vorta {
namespace {

constexpr char kEmptyCell = ' ';
constexpr std::size_t kRowCells = 5;

}  // namespace

std::optional<std::string> ReadCells(std::string_view text, std::string_view label,
                                     const CellRules& rules, std::string& error) {
  std::string cells;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t begin = at;
    // This call moves `at` past the character, so begin..at is the piece the message below quotes.
    const std::optional<char32_t> code = NextUtf8CodePoint(text, at);
    if (!code) {
      error = std::string(label) + ": malformed UTF-8 at byte " + std::to_string(begin + 1);
      return std::nullopt;
    }
    if (rules.row_breaks && *code == U'/') continue;
    if (rules.empty_cells && *code == U'.') {
      cells += kEmptyCell;
    } else if (*code >= U'А' && *code <= U'Я') {
      // The range test must come first, because the conversion's result is used without a check.
      cells += static_cast<char>(*UnicodeToCp1251(*code));
    } else {
      error = std::string(label) + ": unexpected character '" +
              ShownForTerminal(text.substr(begin, at - begin)) + "' (" + rules.allowed + ")";
      return std::nullopt;
    }
  }
  return cells;
}

std::string WriteCells(std::string_view cells, bool row_breaks) {
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Ten cells get one slash, before index 5, and none after the tenth.
    if (row_breaks && i > 0 && i % kRowCells == 0) text += '/';
    text += cells[i] == kEmptyCell ? std::string(".") : Cp1251ToUtf8(cells.substr(i, 1));
  }
  return text;
}

bool WritableCells(std::string_view cells, bool empty_cells) {
  // An empty text passes, as all_of holds for an empty range.
  return std::all_of(cells.begin(), cells.end(), [empty_cells](char c) {
    return IsCapitalLetter(c) || (empty_cells && c == kEmptyCell);
  });
}

}  // namespace vorta
