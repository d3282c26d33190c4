#include "screen/calibration.h"

#include <cmath>

#include "screen/board_view.h"
#include "screen/screen_layout.h"
#include "state/cp1251_literal.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

// The measurement ends at most four units after its start digit, so starting
// at 7, 8 or 9 would wrap past 9 and is waited out.
constexpr int kFirstLateDigit = 7;
constexpr int kLastFullStart = 5;
constexpr int kMeasuredSeconds = 3;
constexpr int kBeforeFirstRead = -20;
// The measurement covers 3 to 4 seconds; pauses are scaled to 7.5 to 10.
constexpr double kScale = 2.5;

int SecondDigit(System& system) { return system.SecondOfTime() % 10; }

void WaitForEarlyDigit(GameState& s, System& system) {
  s.StartSecond = SecondDigit(system);
  while (s.StartSecond >= kFirstLateDigit) s.StartSecond = SecondDigit(system);
}

}  // namespace

void CalibratePause(GameState& s, Platform& p) {
  ShowStatusLines(s, p.canvas, kBlankLine, kPleaseWait, kBlankLine);
  const BusySpan busy(p.canvas);

  WaitForEarlyDigit(s, p.system);
  s.SecondAdjust = s.StartSecond > kLastFullStart ? s.StartSecond - kLastFullStart : 0;

  s.ClockSecond = kBeforeFirstRead;
  s.PauseCalibration = 0;
  while (s.ClockSecond - s.StartSecond + s.SecondAdjust <= kMeasuredSeconds) {
    p.canvas.TextOut(layout::kProbeX, layout::kProbeY, layout::kProbeMark);
    s.PauseCalibration += 1;
    s.ClockSecond = SecondDigit(p.system);
  }

  s.PauseCalibration = std::trunc(s.PauseCalibration * kScale);
  if (s.PauseCalibration < 1) s.PauseCalibration = 1;

  SetIntroLines(s);
  DrawBoard(s, p.canvas);
}

}  // namespace vorta
