#pragma once

#include "platform/canvas.h"
#include "state/game_state.h"

namespace vorta {

// Takes the computer's last move back: restores the board saved before its
// turn and moves its word to the foot of the hint column.
void TakeBack(GameState& s, Canvas& canvas);

// With two players: takes the game's last move back, either side's, a pass
// as well as a word, as far back as the game goes. The side that made it is
// to move again. Nothing happens when no move is left.
void TakeBackMove(GameState& s, Canvas& canvas);

}  // namespace vorta
