#pragma once

#include "state/game_state.h"
#include "platform/canvas.h"

namespace vorta {

// The command buttons, the letter panel and the status box. Leaves the pen
// white.
void DrawPanel(GameState& s, Canvas& canvas);


}  // namespace vorta
