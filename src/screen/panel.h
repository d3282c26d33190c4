#pragma once

#include "platform/canvas.h"
#include "state/game_state.h"

namespace vorta {

// The command buttons, the letter panel and the status box. Leaves the pen
// white.
void DrawPanel(GameState& s, Canvas& canvas);

}  // namespace vorta
