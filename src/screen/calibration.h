#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// Counts probe outputs for about three seconds to fix PauseCalibration, then
// shows the intro message.
void CalibratePause(GameState& s, Platform& p);

}  // namespace vorta
