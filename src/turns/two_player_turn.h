#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// With two players, what follows a side's move in place of the computer's
// turn: the judge of a submitted word (a refused word leaves the same side
// to move), the move kept for taking back, the other side to move, and the
// end of the game when the board is full. An accepted word's verdict stays
// in the status lines, its last line naming the side to move.
void TwoPlayerTurn(GameState& s, Platform& p);

}  // namespace vorta
