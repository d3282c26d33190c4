#include "screen/pause.h"

#include <cmath>

#include "screen/screen_layout.h"

namespace vorta {
namespace {

// Input that arrives during a pause is dropped, not delivered after it.
void RunPause(GameState& s, Canvas& canvas, double limit) {
  const BusySpan busy(canvas);
  s.PauseCounter = 0;
  while (s.PauseCounter < limit) {
    s.PauseCounter += 1;
    canvas.TextOut(layout::kProbeX, layout::kProbeY, layout::kProbeMark);
  }
}

}  // namespace

// The touch view shows the game's moments its own way and never holds the
// player's finger for them.
void ProbePause(GameState& s, Canvas& canvas, double divisor) {
  if (s.TouchView) return;
  RunPause(s, canvas, std::trunc(s.PauseCalibration / divisor) + 1);
}

void ProbePause(GameState& s, Canvas& canvas) {
  if (s.TouchView) return;
  RunPause(s, canvas, s.PauseCalibration);
}

}  // namespace vorta
