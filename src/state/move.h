#pragma once

#include <string>

namespace vorta {

// One move a position allows: a new letter in an empty cell and a word
// traced through it. Rows and columns are the board's, 2..6; the path lists
// the word's cells in its order as row-column digit pairs.
struct Move {
  std::string word;
  int row = 0;
  int col = 0;
  char letter = 0;
  std::string path;

  bool operator==(const Move&) const = default;
};

}  // namespace vorta
