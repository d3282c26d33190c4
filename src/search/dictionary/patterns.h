#pragma once

#include "state/game_state.h"

namespace vorta {

// Adds every pair read backwards behind the board side's pairs.
void MirrorPatterns(GameState& s, int length);
// Marks the patterns that cannot fit a word as dead.
void FilterPatterns(GameState& s, int length);
// Moves the live pairs to the front; PatternCount := their number.
void CompactPatterns(GameState& s, int length);

}  // namespace vorta
