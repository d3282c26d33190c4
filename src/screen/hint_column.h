#pragma once

#include <string>

#include "platform/canvas.h"
#include "state/game_state.h"

namespace vorta {

// True when `a` sorts above `b` in the hint column: the first of the first
// five positions where both have a character and they differ decides, by
// unsigned byte.
bool HintSortsAbove(const std::string& a, const std::string& b);

// Rebuilds HintWords 1..HintEnd (duplicates and gaps out, descending order,
// played words, the start word and single letters dropped) and draws the
// column inside its frame. Sets HintShown.
void RebuildHintColumn(GameState& s, Canvas& canvas);

// The empty frame, with the current pen and brush; leaves the font aqua at
// 14 points for the words inside.
void DrawHintFrame(Canvas& canvas);

// Frame with the current pen and brush, then entries 1..HintShown in aqua;
// leaves the font white at 14 points.
void DrawHintColumn(const GameState& s, Canvas& canvas);

}  // namespace vorta
