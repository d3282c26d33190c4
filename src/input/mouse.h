#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// The window's mouse-down event at client pixel (x, y).
void FormMouseDown(GameState& s, Platform& p, int x, int y);

}  // namespace vorta
