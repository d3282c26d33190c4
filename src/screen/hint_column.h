#pragma once

#include "platform/canvas.h"
#include "screen/screen_layout.h"
#include "state/game_state.h"

namespace vorta {

// The computer's hint column: the frame with the current pen and brush,
// then entries 1..HintShown in aqua, as the rebuild left them.
void DrawComputerHints(const GameState& s, Canvas& canvas);

// The empty frame, with the current pen and brush, to its right edge;
// leaves the font aqua at 14 points for the words inside.
void DrawHintFrame(Canvas& canvas, int right = layout::kHintFrameRight);

// Frame with the current pen and brush, then entries 1..HintShown in aqua;
// leaves the font white at 14 points.
void DrawHintColumn(const GameState& s, Canvas& canvas);

}  // namespace vorta
