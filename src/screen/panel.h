#pragma once

#include "core/game_state.h"
#include "platform/canvas.h"

namespace vorta {

// The command buttons, the letter panel and the status box. Leaves the pen
// white.
void DrawPanel(GameState& s, Canvas& canvas);

// The calibrated pause: Trunc(PauseCalibration / divisor) + 1 probe outputs
// of "*" at (0, 0).
void ProbePause(GameState& s, Canvas& canvas, double divisor);
// The long pause: PauseCalibration probe outputs.
void ProbePause(GameState& s, Canvas& canvas);

}  // namespace vorta
