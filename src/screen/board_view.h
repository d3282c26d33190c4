#pragma once

#include "platform/canvas.h"
#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// The window's paint routine: the whole screen, and on the first call the
// calibration of the pause and the intro message.
void FormPaint(GameState& s, Platform& p);

// Draws the board, both word columns, the hint column (rebuilt first when
// HintsSorted is 0; the full hints when they changed), the cursor, the
// traced path, the selected full hint while it is to be shown on the board,
// the picked panel letter and the status lines.
void DrawBoard(GameState& s, Canvas& canvas);

// Clears the window to navy, then draws the board view, the panel and the
// hint column afresh: after words have left the columns.
void ClearAndRedraw(GameState& s, Canvas& canvas);

// Draws the three status lines at their places with the current colours.
void DrawStatusLines(const GameState& s, Canvas& canvas);

// Assigns the three status lines and draws them.
void ShowStatusLines(GameState& s, Canvas& canvas, std::string_view line1, std::string_view line2,
                     std::string_view line3);

}  // namespace vorta
