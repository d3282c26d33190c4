#pragma once

#include "state/game_state.h"

namespace vorta {

// The board side and the pattern steps of one candidate cell at two, four
// or five letters in one go: the pairs that survive mirroring, filtering
// and compaction, written to SearchListA / SearchListB 1..PatternCount as
// the steps leave them, without the dead and mirrored pairs in between.
// PathCount, ShapeCodes and ShapeNumber end as the board side leaves them.
// The entries above PatternCount are left as they were: only the steps'
// scratch, never read. Three letters filter differently: not for them.
void ListLivePairs(GameState& s, int length);

}  // namespace vorta
