#pragma once

#include "platform/system.h"
#include "state/game_state.h"

namespace vorta {

// Records every dictionary line of the given length that fits a live
// pattern, within the length's line limit, in FoundWords / FoundPlaces.
void ScanDictionary(GameState& s, int length);

// Lets this cell's matches replace the pass's choice when there are more of
// them, drawing a random unplayed word; feeds the hint list.
void ChooseAtCell(GameState& s, System& system, int length);

}  // namespace vorta
