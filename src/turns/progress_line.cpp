#include "turns/progress_line.h"

#include <string>

#include "state/cp1251_literal.h"
#include "platform/color.h"

namespace vorta {
namespace {

constexpr int kRowY = 396;
constexpr int kBarX = 29;
constexpr int kBarLength = 26;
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
  canvas.TextOut(kBarX, kRowY, std::string(kBarLength, ' '));
  canvas.SetBrushColor(colors::kNavy);
}

void DrawProgressMarks(Canvas& canvas, int cells) {
  WithMarkColours(canvas, [&] {
    for (int k = 1; k <= cells; ++k) canvas.TextOut(11 * k + 7, kRowY, kMark);
  });
}

void DrawFullProgressBar(Canvas& canvas) {
  WithMarkColours(canvas, [&] {
    std::string bar;
    for (int i = 0; i < kBarLength; ++i) bar += kMark;
    canvas.TextOut(kBarX, kRowY, bar);
  });
}

}  // namespace vorta
