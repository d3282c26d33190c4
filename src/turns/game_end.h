#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// The end of a game: the board redrawn, both sides' letter counts in the
// status lines, the dictionary closed, the game over.
void EndGame(GameState& s, Platform& p);

}  // namespace vorta
