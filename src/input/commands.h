#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// The game commands that the keyboard and the buttons share.

// Clears the window with the current pen and brush, starts a new game,
// redraws, shows the intro lines and pauses with the given divisor.
void RestartGame(GameState& s, Platform& p, double pause_divisor);

// Level "5" <-> "4", with WordLength to match; redraws the panel.
void ToggleLevel(GameState& s, Canvas& canvas);

// Sound on <-> off; redraws the panel.
void ToggleSound(GameState& s, Canvas& canvas);

}  // namespace vorta
