#pragma once

#include "state/game_state.h"

namespace vorta {

// Shape providers: each empties ShapeCodes[1..3] and writes template number
// ShapeNumber of its group, or sets ShapeNumber to -1 (another group of the
// same length follows) or -2 (the length's last group) when it has none.
void LoadShape3A(GameState& s);
void LoadShape3B(GameState& s);
void LoadShape4A(GameState& s);
void LoadShape4B(GameState& s);
void LoadShape5A(GameState& s);
void LoadShape5B(GameState& s);
void LoadShape5C(GameState& s);

}  // namespace vorta
