#include "screen/move_hint_column.h"

#include <algorithm>

#include "screen/hint_column.h"
#include "screen/screen_layout.h"
#include "search/moves/move_hints.h"

namespace vorta {
namespace {

using namespace layout;

// As many lines as fit above the frame's bottom border.
constexpr int kLines = (kHintFrameBottom - 1 - kLineHeight - kHintOffset) / kHintPitch;
static_assert(kLines == 22);

bool FitsAtScreenFont(const std::string& word) {
  return kHintX + static_cast<int>(word.size()) * kCellWidth <= kHintFrameRight;
}

}  // namespace

void DrawMoveHintColumn(const GameState& s, Canvas& canvas) {
  DrawHintFrame(canvas);
  const std::vector<std::string>& words = s.FullHints.words;
  const int shown = std::min(static_cast<int>(words.size()), kLines);
  for (int i = 1; i <= shown; ++i) {
    const std::string& word = words[i - 1];
    if (FitsAtScreenFont(word)) {
      canvas.TextOut(kHintX, HintY(i), word);
      continue;
    }
    canvas.SetFontSize(kHintLongFontSize);
    canvas.TextOut(kHintLongX, HintY(i), word);
    canvas.SetFontSize(kFontSize);
  }
  canvas.SetFontSize(kFontSize);
  canvas.SetFontColor(colors::kWhite);
}

void ShowMoveHints(GameState& s, Canvas& canvas, bool redraw) {
  if (RefreshMoveHints(s, s.FullHints) || redraw) DrawMoveHintColumn(s, canvas);
}

void ToggleMoveHints(GameState& s, Canvas& canvas) {
  s.FullHints.shown = !s.FullHints.shown;
  if (s.FullHints.shown) {
    ShowMoveHints(s, canvas, true);
  } else {
    DrawHintColumn(s, canvas);
  }
}

}  // namespace vorta
