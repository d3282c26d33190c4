#pragma once

#include "platform/canvas.h"
#include "state/game_state.h"

namespace vorta {

// The pauses are busy loops of probe outputs: a "*" drawn at (0, 0) again
// and again, so their length follows the speed of the canvas as measured by
// the calibration.

// The calibrated pause: Trunc(PauseCalibration / divisor) + 1 probe outputs.
void ProbePause(GameState& s, Canvas& canvas, double divisor);
// The long pause: PauseCalibration probe outputs.
void ProbePause(GameState& s, Canvas& canvas);

}  // namespace vorta
