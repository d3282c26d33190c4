#pragma once

#include "platform/canvas.h"
#include "state/game_state.h"

namespace vorta {

// Takes the computer's last move back: restores the board saved before its
// turn and moves its word to the foot of the hint column.
void TakeBack(GameState& s, Canvas& canvas);

}  // namespace vorta
