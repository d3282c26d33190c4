#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// The window's create event: canvas font, start-up values, empty board, new
// game.
void FormCreate(GameState& s, Platform& p);

// The window's close event.
void FormClose(GameState& s);

}  // namespace vorta
