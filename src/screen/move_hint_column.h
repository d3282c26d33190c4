#pragma once

#include <cstddef>
#include <optional>

#include "platform/canvas.h"
#include "state/game_state.h"

namespace vorta {

// The hint column with the full hints switched on: the frame, a little
// wider than the computer's hints have it, the moves' words in aqua from the
// column's top entry on, the selected one yellow on purple, and at the foot
// the number of moves and the length of the longest. Leaves the font white
// at 14 points.
void DrawMoveHintColumn(const GameState& s, Canvas& canvas);

// Clears what the full hints' frame covered beyond the computer's column,
// when the column goes back to the computer's hints; pen and brush stay.
void ClearMoveHintMargin(Canvas& canvas);

// Draws the full hints' column when they are shown and changed since it was
// last drawn, or when `drawn_over` by the computer's column.
void DrawMoveHintsIfDue(GameState& s, Canvas& canvas, bool drawn_over = false);

// Selects entry `index` of the full hints, scrolls the column to show it and
// has its move drawn on the board until the player's next input. Nothing
// happens with no moves; an index past the last selects the last.
void SelectMoveHint(GameState& s, std::size_t index);

// Moves the selection one entry down (`step` 1) or up (-1), round from the
// last entry to the first and back.
void StepMoveHint(GameState& s, int step);

// The entry of the full hints shown at a pixel of the column, if any.
std::optional<std::size_t> MoveHintAt(const GameState& s, int x, int y);

}  // namespace vorta
