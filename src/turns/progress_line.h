#pragma once

#include "platform/canvas.h"

namespace vorta {

// The progress row of the computer's search, y = 396.

// 26 blanks on black at (29, 396).
void ClearProgressLine(Canvas& canvas);

// One mark "Ш", red on green, for each of the first `cells` cells.
void DrawProgressMarks(Canvas& canvas, int cells);

// The full bar of 26 marks at (29, 396).
void DrawFullProgressBar(Canvas& canvas);

}  // namespace vorta
