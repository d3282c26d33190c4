#include "screen/board_view.h"

#include <algorithm>
#include <string>

#include "screen/calibration.h"
#include "screen/hint_column.h"
#include "screen/move_hint_column.h"
#include "screen/panel.h"
#include "screen/score_line.h"
#include "screen/screen_layout.h"
#include "state/cell_path.h"
#include "state/cp1251_literal.h"
#include "state/hint_list.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

using namespace layout;

constexpr std::string_view kHeader = "Игрок      Компик"_cp;
constexpr std::string_view kTwoPlayersHeader = "Первый     Второй"_cp;
static_assert(kTwoPlayersHeader.size() == kHeader.size());
constexpr int kFirstInner = 2;
constexpr int kLastInner = 6;

bool SameCell(int row_a, int col_a, int row_b, int col_b) {
  return row_a == row_b && col_a == col_b;
}

bool CursorOnNewLetter(const GameState& s) {
  return SameCell(s.CursorRow, s.CursorCol, s.NewRow, s.NewCol);
}

bool CursorOnTracedPath(const GameState& s) {
  return s.LetterPlaced == 1 && PathHolds(s.TracedPath, s.CursorRow, s.CursorCol);
}

// Draws one inner cell with the current colours; other cells are never drawn.
void DrawCell(const GameState& s, Canvas& canvas, int row, int col) {
  if (!BoardGrid::IsInner(row, col)) return;
  canvas.TextOut(CellX(s, col), CellY(s, row), std::string(1, s.Board(row, col)));
}

// Lines a word column shows. A short start word lets a side play more words;
// those count at the end but are not drawn, since the 21st line would be
// level with the status box's last line and the 24th below the window.
constexpr std::size_t kColumnLines = 20;

void DrawWordColumns(const GameState& s, Canvas& canvas) {
  canvas.SetFontSize(kFontSize);
  canvas.SetFontColor(colors::kWhite);
  const std::size_t player = std::min(s.PlayerWords.Used(), kColumnLines);
  const std::size_t computer = std::min(s.ComputerWords.Used(), kColumnLines);
  for (std::size_t i = 1; i <= player; ++i) {
    canvas.TextOut(kPlayerWordsX, kLineHeight * static_cast<int>(i + 1), s.PlayerWords[i]);
  }
  for (std::size_t i = 1; i <= computer; ++i) {
    canvas.TextOut(kComputerWordsX, kLineHeight * static_cast<int>(i + 1), s.ComputerWords[i]);
  }
}

void DrawBoardRows(const GameState& s, Canvas& canvas) {
  canvas.SetBrushColor(colors::kTeal);
  for (int r = kFirstInner; r <= kLastInner; ++r) {
    canvas.TextOut(CellX(s, kFirstInner), CellY(s, r), s.Board.Row(r).substr(1, 5));
  }
}

void DrawNewLetter(GameState& s, Canvas& canvas) {
  if (s.LetterPlaced != 1 || !BoardGrid::IsInner(s.NewRow, s.NewCol)) return;
  canvas.SetFontColor(colors::kYellow);
  canvas.SetBrushColor(colors::kPurple);
  DrawCell(s, canvas, s.NewRow, s.NewCol);
  s.MarkRow = s.NewRow;
  s.MarkCol = s.NewCol;
}

// First cursor pass. While the computer moves, the cursor sits on its letter.
void DrawCursorFirst(GameState& s, Canvas& canvas) {
  canvas.SetFontColor(colors::kYellow);
  canvas.SetBrushColor(colors::kGreen);
  if (s.InputEnabled) {
    if (CursorOnNewLetter(s)) {
      canvas.SetBrushColor(colors::kBlack);
    } else if (CursorOnTracedPath(s)) {
      canvas.SetBrushColor(colors::kNavy);
    }
  } else if (BoardGrid::IsInner(s.MarkRow, s.MarkCol)) {
    s.CursorRow = s.MarkRow;
    s.CursorCol = s.MarkCol;
  }
  DrawCell(s, canvas, s.CursorRow, s.CursorCol);
}

void DrawTracedPath(GameState& s, Canvas& canvas) {
  for (int r = kFirstInner; r <= kLastInner; ++r) {
    for (int c = kFirstInner; c <= kLastInner; ++c) {
      if (!PathHolds(s.TracedPath, r, c)) continue;
      canvas.SetFontColor(colors::kYellow);
      if (SameCell(r, c, s.NewRow, s.NewCol)) {
        canvas.SetBrushColor(colors::kPurple);
        s.MarkRow = r;
        s.MarkCol = c;
      } else {
        canvas.SetBrushColor(colors::kMaroon);
      }
      DrawCell(s, canvas, r, c);
      canvas.SetFontColor(colors::kWhite);
      canvas.SetBrushColor(colors::kTeal);
    }
  }
}

// Second cursor pass, over the path highlights.
void DrawCursorAgain(GameState& s, Canvas& canvas) {
  s.NewRow = s.MarkRow;
  s.NewCol = s.MarkCol;
  canvas.SetFontColor(colors::kYellow);
  if (CursorOnNewLetter(s)) {
    canvas.SetBrushColor(colors::kBlack);
  } else {
    canvas.SetBrushColor(CursorOnTracedPath(s) ? colors::kNavy : colors::kGreen);
  }
  DrawCell(s, canvas, s.CursorRow, s.CursorCol);
}

// The selected full hint over the board: its word along its path, the new
// letter yellow on purple in its empty cell, the others yellow on maroon, as
// a traced word is shown. The board itself is not changed.
void DrawSelectedMove(const GameState& s, Canvas& canvas) {
  const MoveHints& hints = s.FullHints;
  if (hints.selected >= hints.moves.size()) return;
  const Move& move = hints.moves[hints.selected];
  canvas.SetFontColor(colors::kYellow);
  for (std::size_t i = 0; i < move.word.size() && i < PathLength(move.path); ++i) {
    const auto [r, c] = PathCellAt(move.path, i);
    if (!BoardGrid::IsInner(r, c)) continue;
    canvas.SetBrushColor(SameCell(r, c, move.row, move.col) ? colors::kPurple : colors::kMaroon);
    canvas.TextOut(CellX(s, c), CellY(s, r), std::string(1, move.word[i]));
  }
}

void DrawPanelLetter(const GameState& s, Canvas& canvas) {
  canvas.SetFontColor(colors::kYellow);
  canvas.SetBrushColor(colors::kPurple);
  canvas.TextOut(PanelLetterX(s.PanelCol), PanelLetterY(s.PanelRow), s.PanelLetter);
}

void SetWhiteOnNavy(Canvas& canvas) {
  canvas.SetFontColor(colors::kWhite);
  canvas.SetBrushColor(colors::kNavy);
}

}  // namespace

void FormPaint(GameState& s, Platform& p) {
  Canvas& canvas = p.canvas;
  s.HintsSorted = 1;
  s.PanelRedraw = true;
  DrawBoard(s, canvas);
  s.PanelRedraw = false;

  if (!s.IntroDone) CalibratePause(s, p);
  s.IntroDone = true;

  s.HintEnd = static_cast<int>(s.HintWords.FirstEmpty());
  canvas.SetPenColor(colors::kNavy);
  DrawBoard(s, canvas);
  // The panel leaves the pen white, which frames the hint column.
  DrawPanel(s, canvas);
  DrawHintColumn(s, canvas);
}

void DrawBoard(GameState& s, Canvas& canvas) {
  canvas.SetFontColor(colors::kYellow);
  canvas.SetBrushColor(colors::kNavy);
  canvas.TextOut(kHeaderX, kHeaderY, s.TwoPlayers ? kTwoPlayersHeader : kHeader);
  canvas.SetFontColor(colors::kWhite);

  const bool rebuilt = s.HintsSorted == 0;
  if (rebuilt) {
    RebuildHintList(s);
    DrawComputerHints(s, canvas);
    s.HintsSorted = 1;
  }
  // The rebuild drew the computer's hints over the full ones.
  DrawMoveHintsIfDue(s, canvas, rebuilt);

  DrawWordColumns(s, canvas);
  DrawBoardRows(s, canvas);
  DrawNewLetter(s, canvas);
  DrawCursorFirst(s, canvas);
  if (s.InputEnabled && s.LetterPlaced == 1) DrawTracedPath(s, canvas);
  if (s.InputEnabled) DrawCursorAgain(s, canvas);
  // While the computer moves the board shows its word, not a full hint.
  if (s.InputEnabled && s.FullHints.shown && s.FullHints.on_board) DrawSelectedMove(s, canvas);

  SetWhiteOnNavy(canvas);
  if (s.PanelRedraw) DrawPanel(s, canvas);
  s.PanelRedraw = false;

  DrawPanelLetter(s, canvas);
  DrawScore(s, canvas);
  SetWhiteOnNavy(canvas);
  DrawStatusLines(s, canvas);
}

void ClearAndRedraw(GameState& s, Canvas& canvas) {
  canvas.SetPenColor(colors::kNavy);
  canvas.Rectangle(0, 0, 600, 550);
  DrawBoard(s, canvas);
  DrawPanel(s, canvas);
  // The hint column inside its frame, drawn with the pen the panel left.
  DrawHintColumn(s, canvas);
}

void DrawStatusLines(const GameState& s, Canvas& canvas) {
  canvas.TextOut(kStatusX, kStatusY1, s.StatusLine1);
  canvas.TextOut(kStatusX, kStatusY2, s.StatusLine2);
  canvas.TextOut(kStatusX, kStatusY3, s.StatusLine3);
}

void ShowStatusLines(GameState& s, Canvas& canvas, std::string_view line1, std::string_view line2,
                     std::string_view line3) {
  SetStatusLines(s, line1, line2, line3);
  DrawStatusLines(s, canvas);
}

}  // namespace vorta
