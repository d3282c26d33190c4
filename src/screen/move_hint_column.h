#pragma once

#include "platform/canvas.h"
#include "state/game_state.h"

namespace vorta {

// The hint column with the full hints switched on: the frame as the
// computer's hints have it, then the longest moves' words in aqua; leaves
// the font white at 14 points.
void DrawMoveHintColumn(const GameState& s, Canvas& canvas);

// Brings the full hints up to date with the position and draws them when
// they changed, or always with `redraw` (the column was drawn over).
void ShowMoveHints(GameState& s, Canvas& canvas, bool redraw);

// The player's switch between the computer's hints and the full hints.
void ToggleMoveHints(GameState& s, Canvas& canvas);

}  // namespace vorta
