#pragma once

#include <string>
#include <vector>

#include "dictionary/dictionary_text.h"
#include "search/moves/move_index.h"
#include "state/board.h"
#include "state/game_state.h"

namespace vorta {

// One move a position allows: a new letter in an empty cell and a word of
// the dictionary traced through it. Rows and columns are the board's, 2..6;
// the path lists the word's cells in its order as row-column digit pairs.
struct Move {
  std::string word;
  int row = 0;
  int col = 0;
  char letter = 0;
  std::string path;

  bool operator==(const Move&) const = default;
};

// Every move of the position: each empty cell next to a letter, each letter
// А..Я put there, each dictionary word of 2 to 10 letters traced through it
// by orthogonal steps without a cell twice, played words left out. One move
// per word, cell and letter, with the least of its paths; sorted by
// MoveOrder.
std::vector<Move> GenerateMoves(const MoveIndex& index, const BoardGrid& board,
                                const std::vector<std::string>& played);

// Longest first, then by word (byte order), then by cell, then by letter.
bool MoveOrder(const Move& a, const Move& b);

}  // namespace vorta
