/*
 * Draws a scrolled window onto the full hints' moves and keeps the selection within it. Stepping
 * and selecting only change the state in FullHints and set its changed flag; DrawMoveHintsIfDue
 * later draws the column and clears the flag. MoveHintAt goes the other way, from a pixel to an
 * entry, so it must use the same top entry and line heights as the drawing.
 */
#include "screen/move_hint_column.h"

#include <algorithm>
#include <string>

#include "platform/text_metrics.h"
#include "screen/hint_column.h"
#include "screen/screen_layout.h"
#include "state/cp1251_literal.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

using namespace layout;

constexpr int kLongCellWidth = CellSizeForPoints(kHintLongFontSize).width;
// The division drops a partial cell, so this counts whole letters only.
constexpr std::size_t kLongLetters = (kMoveHintTextEnd - kHintLongX) / kLongCellWidth;

bool Fits(int x, std::size_t letters, int cell_width) {
  return x + static_cast<int>(letters) * cell_width <= kMoveHintTextEnd;
}

// Tries the normal size first, then the smaller one from its own left edge, and cuts the word only
// if that is still too wide.
void DrawMoveWord(Canvas& canvas, int line, const std::string& word) {
  if (Fits(kHintX, word.size(), kCellWidth)) {
    canvas.TextOut(kHintX, HintY(line), word);
    return;
  }
  canvas.SetFontSize(kHintLongFontSize);
  if (Fits(kHintLongX, word.size(), kLongCellWidth)) {
    canvas.TextOut(kHintLongX, HintY(line), word);
  } else {
    // One letter fewer than fits leaves a cell for the cut mark.
    canvas.TextOut(kHintLongX, HintY(line), word.substr(0, kLongLetters - 1) + kCutMark);
  }
  canvas.SetFontSize(kFontSize);
}

void DrawCaption(Canvas& canvas, int y, const std::string& text) {
  canvas.SetFontSize(kMoveCountFontSize);
  canvas.SetFontColor(colors::kWhite);
  // A caption too wide for its place starts just inside the frame's left edge instead of crossing
  // it.
  const int x = std::max(MoveCaptionX(static_cast<int>(text.size())), kHintFrameLeft + 1);
  canvas.TextOut(x, y, text);
}

// A board waiting for its start word has no position whose moves to count.
bool HoldsAnyLetter(const BoardGrid& board) {
  // Rows and columns 2 to 6 are the board's inner cells; the border around them is not looked at.
  for (int r = 2; r <= 6; ++r) {
    for (int c = 2; c <= 6; ++c) {
      if (board.HoldsLetter(r, c)) return true;
    }
  }
  return false;
}

}  // namespace

void DrawMoveHintColumn(const GameState& s, Canvas& canvas) {
  // White even when drawn within a clear to navy (a new game): the pen that
  // routine leaves is kept for what follows.
  const Color pen = canvas.PenColor();
  canvas.SetPenColor(colors::kWhite);
  DrawHintFrame(canvas, kMoveHintFrameRight);
  canvas.SetPenColor(pen);
  const MoveHints& hints = s.FullHints;
  // With top at or past the end of the moves the loop draws no words.
  const std::size_t end = std::min(hints.moves.size(), hints.top + kMoveHintLines);
  for (std::size_t i = hints.top; i < end; ++i) {
    const bool selected = i == hints.selected;
    if (selected) {
      canvas.SetFontColor(colors::kYellow);
      canvas.SetBrushColor(colors::kPurple);
    }
    DrawMoveWord(canvas, static_cast<int>(i - hints.top) + 1, hints.moves[i].word);
    // The next words rely on aqua on navy, so the selection's colours must not outlast its line.
    if (selected) {
      canvas.SetFontColor(colors::kAqua);
      canvas.SetBrushColor(colors::kNavy);
    }
  }
  if (HoldsAnyLetter(s.Board)) DrawCaption(canvas, kMoveCountY, MoveCountText(hints.moves.size()));
  if (!hints.moves.empty()) {
    // Takes the first move's word as the longest, which holds only while the moves are ordered
    // longest first.
    const std::size_t longest = hints.moves.front().word.size();
    DrawCaption(canvas, kMoveLongestY,
                std::string("до "_cp) + std::to_string(longest) + std::string(" букв"_cp));
  }
  canvas.SetFontSize(kFontSize);
  canvas.SetFontColor(colors::kWhite);
}

// While the hints are hidden the changed flag stays set, so the change is drawn once they are
// shown.
void DrawMoveHintsIfDue(GameState& s, Canvas& canvas, bool drawn_over) {
  if (!s.FullHints.shown || !(drawn_over || s.FullHints.changed)) return;
  DrawMoveHintColumn(s, canvas);
  s.FullHints.changed = false;
}

void ClearMoveHintMargin(Canvas& canvas) {
  const Color pen = canvas.PenColor();
  const Color brush = canvas.BrushColor();
  // The pen must be navy as well as the brush, or the rectangle's outline would stay visible.
  canvas.SetPenColor(colors::kNavy);
  canvas.SetBrushColor(colors::kNavy);
  canvas.Rectangle(kHintFrameRight, kHintFrameTop, kMoveHintFrameRight, kHintFrameBottom);
  canvas.SetPenColor(pen);
  canvas.SetBrushColor(brush);
}

void SelectMoveHint(GameState& s, std::size_t index) {
  MoveHints& hints = s.FullHints;
  if (hints.moves.empty()) return;
  hints.selected = std::min(index, hints.moves.size() - 1);
  const std::size_t lines = kMoveHintLines;
  if (hints.selected < hints.top) hints.top = hints.selected;
  // Scrolls just far enough to make the selection the last visible line: from top 0, selecting
  // index kMoveHintLines gives top 1. The condition keeps the unsigned subtraction from going
  // below zero.
  if (hints.selected >= hints.top + lines) hints.top = hints.selected + 1 - lines;
  hints.on_board = true;
  hints.changed = true;
}

void StepMoveHint(GameState& s, int step) {
  const std::size_t count = s.FullHints.moves.size();
  if (count == 0) return;
  // Adding count before subtracting 1 keeps the unsigned value from wrapping: with 5 moves, up
  // from 0 gives 4.
  const std::size_t at = s.FullHints.selected % count;
  SelectMoveHint(s, step > 0 ? (at + 1) % count : (at + count - 1) % count);
}

std::optional<std::size_t> MoveHintAt(const GameState& s, int x, int y) {
  const MoveHints& hints = s.FullHints;
  if (!hints.shown || x <= kHintFrameLeft || x >= kMoveHintFrameRight - 1) return std::nullopt;
  // Rejecting pixels above the first line here keeps the offset below from being negative when it
  // is cast to unsigned.
  if (y < HintY(1) || y >= HintY(kMoveHintLines + 1)) return std::nullopt;
  const std::size_t index = hints.top + static_cast<std::size_t>((y - HintY(1)) / kHintPitch);
  if (index >= hints.moves.size()) return std::nullopt;
  return index;
}

}  // namespace vorta
