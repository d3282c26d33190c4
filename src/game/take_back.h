#pragma once

#include "state/game_state.h"
#include "platform/canvas.h"

namespace vorta {

// Takes the computer's last move back: restores the board saved before its
// turn and moves its word to the foot of the hint column.
void TakeBack(GameState& s, Canvas& canvas);

}  // namespace vorta
