#include "screen/hint_column.h"

#include "screen/move_hint_column.h"
#include "screen/screen_layout.h"
#include "state/cp1251_literal.h"

namespace vorta {
namespace {

using namespace layout;

// Entries 1..count at their lines. Those that would run past the frame's
// bottom are not drawn: the last line but one or, with a taken-back word at
// the foot (the entry after the rebuilt ones, else empty), the last line but
// two says how many are left out, and the foot word keeps the last line.
void DrawHintEntries(const WordList<400, true>& hints, Canvas& canvas, int count) {
  int last = count;
  while (last > 0 && hints[last].empty()) --last;
  if (last <= kHintLines) {
    for (int i = 1; i <= count; ++i) canvas.TextOut(kHintX, HintY(i), hints[i]);
    return;
  }
  const bool foot = last == count;
  const int word_lines = kHintLines - (foot ? 2 : 1);
  int left_out = 0;
  for (int i = word_lines + 1; i <= (foot ? count - 1 : count); ++i) {
    if (!hints[i].empty()) ++left_out;
  }
  for (int i = 1; i <= word_lines; ++i) canvas.TextOut(kHintX, HintY(i), hints[i]);
  canvas.SetFontColor(colors::kWhite);
  canvas.TextOut(kHintX, HintY(word_lines + 1), std::string("ещё "_cp) + std::to_string(left_out));
  canvas.SetFontColor(colors::kAqua);
  if (foot) canvas.TextOut(kHintX, HintY(kHintLines), hints[count]);
}

}  // namespace

void DrawComputerHints(const GameState& s, Canvas& canvas) {
  DrawHintFrame(canvas);
  DrawHintEntries(s.HintWords, canvas, s.HintShown);
}

void DrawHintFrame(Canvas& canvas, int right) {
  canvas.SetFontSize(kFontSize);
  canvas.SetFontColor(colors::kAqua);
  canvas.Rectangle(kHintFrameLeft, kHintFrameTop, right, kHintFrameBottom);
}

void DrawHintColumn(const GameState& s, Canvas& canvas) {
  if (s.FullHints.shown) return DrawMoveHintColumn(s, canvas);
  DrawComputerHints(s, canvas);
  canvas.SetFontSize(kFontSize);
  canvas.SetFontColor(colors::kWhite);
}

}  // namespace vorta
