#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dictionary/dictionary_text.h"
#include "state/board.h"

namespace vorta::testing {

// Lines joined by CR LF, as a snapshot.
inline std::shared_ptr<const DictionaryText> TextOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return DictionaryText::Parse(bytes);
}

// A board from its five inner rows; '.' is an empty cell.
inline BoardGrid BoardOf(const std::vector<std::string>& rows) {
  BoardGrid board;
  board.SetRow(1, "eeeeeee");
  for (int r = 2; r <= 6; ++r) {
    std::string row = rows[r - 2];
    for (char& c : row) {
      if (c == '.') c = ' ';
    }
    board.SetRow(r, "e" + row + "e");
  }
  board.SetRow(7, "eeeeeee");
  return board;
}

}  // namespace vorta::testing
