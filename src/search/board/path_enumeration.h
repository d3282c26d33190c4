#pragma once

#include "state/game_state.h"

namespace vorta {

// The board side of the search for the candidate cell (SearchRow,
// SearchCol): every placement of the length's shapes in eight orientations,
// as pattern and path pairs in SearchListA / SearchListB, PathCount of them.
void ListPaths5(GameState& s);
void ListPaths4(GameState& s);
void ListPaths3(GameState& s);
// The candidate cell's four neighbours: above, below, left, right.
void ListPaths2(GameState& s);

// The routine of length 2..5.
void ListPaths(GameState& s, int length);
// The same, returning how many list entries it wrote: the PathCount pairs,
// and one more when the last placement was abandoned and left its unfinished
// text behind them.
int ListPathsWritten(GameState& s, int length);

}  // namespace vorta
