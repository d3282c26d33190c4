#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// Advances the player's move entry by the pending command, key letter or
// mouse pick, and hands a finished word or a pass to the computer.
void PlayerMoveStep(GameState& s, Platform& p);

}  // namespace vorta
