#pragma once

#include "state/game_state.h"

namespace vorta {

// The plain path lists of the board side at the lengths where the game
// uses the live pairs (search/board/live_pairs.h): the reference the live
// pairs are held to, with the pattern steps after them. Test-only.

// Every placement of the five- or four-letter shapes through the candidate
// cell (SearchRow, SearchCol) in eight orientations, as pattern and path
// pairs in SearchListA / SearchListB, PathCount of them.
void ListPaths5(GameState& s);
void ListPaths4(GameState& s);
// The candidate cell's four neighbours: above, below, left, right.
void ListPaths2(GameState& s);

// The routine of length 2..5 (three letters: the game's ListPaths3).
void ListPaths(GameState& s, int length);
// The same, returning how many list entries it wrote: the PathCount pairs,
// and one more when the last placement was abandoned and left its unfinished
// text behind them.
int ListPathsWritten(GameState& s, int length);

}  // namespace vorta
