/*
 * Paints the search's progress row straight onto the canvas and keeps no count of its own: the
 * caller says how far the search has come. Each function leaves the brush navy again for the
 * drawing that follows.
 */
#include "turns/progress_line.h"

#include <string>

#include "platform/color.h"
#include "screen/screen_layout.h"
#include "state/cp1251_literal.h"

namespace vorta {
namespace {

using layout::kProgressBarLength;
using layout::kProgressBarX;
using layout::kProgressY;

constexpr std::string_view kMark = "Ш"_cp;

void WithMarkColours(Canvas& canvas, auto draw) {
  canvas.SetFontColor(colors::kRed);
  canvas.SetBrushColor(colors::kGreen);
  draw();
  canvas.SetFontColor(colors::kWhite);
  canvas.SetBrushColor(colors::kNavy);
}

}  // namespace

void ClearProgressLine(Canvas& canvas) {
  canvas.SetBrushColor(colors::kBlack);
  canvas.TextOut(kProgressBarX, kProgressY, std::string(kProgressBarLength, ' '));
  canvas.SetBrushColor(colors::kNavy);
}

// Starts from the first mark at every call, so a repeated call is harmless; zero cells draw
// nothing.
void DrawProgressMarks(Canvas& canvas, int cells) {
  WithMarkColours(canvas, [&] {
    for (int k = 1; k <= cells; ++k) canvas.TextOut(layout::ProgressMarkX(k), kProgressY, kMark);
  });
}

void DrawFullProgressBar(Canvas& canvas) {
  WithMarkColours(canvas, [&] {
    // Built as one string and drawn with a single TextOut, unlike the separately placed marks
    // above.
    std::string bar;
    for (int i = 0; i < kProgressBarLength; ++i) bar += kMark;
    canvas.TextOut(kProgressBarX, kProgressY, bar);
  });
}

}  // namespace vorta
