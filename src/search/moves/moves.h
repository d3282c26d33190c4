#pragma once

#include <string>
#include <vector>

#include "dictionary/dictionary_text.h"
#include "search/moves/move_index.h"
#include "state/board.h"
#include "state/game_state.h"
#include "state/move.h"

namespace vorta {

// Every move of the position: each empty cell next to a letter, each letter
// А..Я put there, each dictionary word of 2 to 10 letters traced through it
// by orthogonal steps without a cell twice, played words left out. One move
// per word, cell and letter, with the least of its paths; sorted by
// MoveOrder.
std::vector<Move> GenerateMoves(const MoveIndex& index, const BoardGrid& board,
                                const std::vector<std::string>& played);

// Adds `more` to the sorted `moves`: sorted again, a move (word, cell and
// letter) found in both kept once.
void MergeMoves(std::vector<Move>& moves, std::vector<Move> more);

// Longest first, then by word (byte order), then by cell, then by letter.
bool MoveOrder(const Move& a, const Move& b);

}  // namespace vorta
