#pragma once

#include "state/game_state.h"

namespace vorta {

// The board side of the search at three letters, for the candidate cell
// (SearchRow, SearchCol): every placement of the three-letter shapes in
// eight orientations, as pattern and path pairs in SearchListA /
// SearchListB, PathCount of them. Two, four and five letters go through
// the live pairs (live_pairs.h).
void ListPaths3(GameState& s);

// The same for the shapes of any length of the catalogue (3, 4 or 5; none
// for another), returning how many list entries it wrote: the PathCount
// pairs, and one more when the last placement was abandoned and left its
// unfinished text behind them.
int ListShapePaths(GameState& s, int length);

}  // namespace vorta
