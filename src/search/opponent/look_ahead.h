#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "search/moves/move_index.h"
#include "state/board.h"
#include "state/move.h"

namespace vorta {

// The master's look-ahead, plain computation on the full hints' generator.
//
// A move's value is what it gains over the side that answers: in the middle
// game its letters minus those of the longest reply the marked words allow.
// Near the end, when few cells are left, the rest of the game is searched
// to its end (a full board, or both sides without a move; a side without a
// move passes), each side playing its best: the value is then the letters
// the mover gets from here on minus those the other side gets.

// When the exact endgame runs, and how far it may go: beyond the budget of
// generator runs it gives up and the middle game's values stand.
struct LookAheadLimits {
  int endgame_cells = 5;
  int endgame_budget = 2000;
};

struct WeighedMove {
  Move move;
  int value = 0;
};

// The values of `moves` (the mover's moves on `board`, longest first):
// every move that could be among the best is weighed; the others, which
// cannot reach the best value, are left out. Best first; equal values in
// the moves' order. Replies are generated from `replies`; `played` are the
// words nobody may play again.
std::vector<WeighedMove> WeighMoves(const MoveIndex& replies, const BoardGrid& board,
                                    const std::vector<std::string>& played,
                                    const std::vector<Move>& moves,
                                    const LookAheadLimits& limits = {});

// The empty inner cells of the board.
int EmptyCells(const BoardGrid& board);

}  // namespace vorta
