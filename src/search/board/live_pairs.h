#pragma once

#include "search/board/placements.h"
#include "state/board.h"
#include "state/game_state.h"

namespace vorta {

// The board's cells as the live pairs read them: those that hold letters
// (border and empty cells do not), and those that hold a '-' typed into the
// start word. The same for every cell of a pass: the pass works them out
// once and hands them in.
struct BoardCellSets {
  CellSet letters = 0;
  CellSet dashes = 0;
};
BoardCellSets CellSetsOf(const BoardGrid& board);

// The board side and the pattern steps of one candidate cell at two, four
// or five letters in one go: the pairs that survive mirroring, filtering
// and compaction, written to SearchListA / SearchListB 1..PatternCount as
// the steps leave them, without the dead and mirrored pairs in between.
// PathCount, ShapeCodes and ShapeNumber end as the board side leaves them.
// The entries above PatternCount are left as they were: only the steps'
// scratch, never read. Three letters filter differently: not for them.
// `sets` must be CellSetsOf(s.Board); the short form works them out.
void ListLivePairs(GameState& s, int length, const BoardCellSets& sets);
void ListLivePairs(GameState& s, int length);

}  // namespace vorta
