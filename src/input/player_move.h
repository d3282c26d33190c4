#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// Advances the player's move entry by the pending command, key letter or
// mouse pick, and hands a finished word or a pass to the computer, or with
// two players to the other side.
void PlayerMoveStep(GameState& s, Platform& p);

// The computer moves on the board as it stands, with no move of the player
// before it: when two-player mode ends with the second side to move.
void ComputerMovesNow(GameState& s, Platform& p);

}  // namespace vorta
