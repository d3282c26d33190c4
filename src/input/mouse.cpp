/*
 * Turns a click into one step of the player's move. FormMouseDown tries the move hints first, then
 * the buttons, then the board and the letter panel, and a part that fully handles the click ends
 * the search. LetterPlaced decides what a board click means: at 0 it puts down the panel letter,
 * afterwards it traces the word. Esc, Space and tracing clicks travel through Command to
 * PlayerMoveStep.
 */
#include "input/mouse.h"

#include <string>

#include "game/program_end.h"
#include "input/commands.h"
#include "input/player_move.h"
#include "screen/board_view.h"
#include "screen/move_hint_column.h"
#include "screen/screen_layout.h"
#include "state/cp1251_literal.h"
#include "state/move_entry.h"
#include "state/move_rules.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

using layout::kBackSpaceButton;
using layout::kEscButton;
using layout::kLevelButton;
using layout::kNewButton;
using layout::kSoundButton;
using layout::kSpaceButton;
using layout::Region;

constexpr unsigned char kFirstLetter = 192;

// The buttons of a row share its vertical extent.
bool InRowOf(const Region& button, int y) { return y >= button.top && y <= button.bottom; }

// A click on a board cell while placing: puts the panel letter there.
void PlaceMouseLetter(GameState& s, Canvas& canvas, int r, int c) {
  // The cursor follows the click even where no letter can go, so the refusing path redraws too.
  // With no panel letter picked, `letter` is 0 and fails the test against 192.
  s.CursorRow = r;
  s.CursorCol = c;
  const auto letter = s.MouseLetter.empty() ? 0 : static_cast<unsigned char>(s.MouseLetter[0]);
  if (!CanPlaceAt(s, r, c) || letter < kFirstLetter) {
    return DrawBoard(s, canvas);
  }
  // TraceCursorCell appends to the path and counts on from TracedCount, so cells left from an
  // earlier trace would run into the new word.
  s.TracedLetters.ClearAll();
  s.TracedPath.clear();
  s.TracedCount = 0;
  s.Board(r, c) = static_cast<char>(letter);
  s.NewRow = r;
  s.NewCol = c;
  s.LetterPlaced = 1;
  SetStatusLines(s, kMouseTracingLine1, kMouseTracingLine2, kTracingLine3);
  DrawStatusLines(s, canvas);
  s.HintsSorted = 0;
  DrawBoard(s, canvas);
}

// A click on a letter of the panel while placing: picks it.
void PickPanelLetter(GameState& s, Platform& p, int xi, int yi) {
  Canvas& canvas = p.canvas;
  const int row = yi - layout::kPanelFirstLine;
  s.MouseLetter = std::string(
      1, static_cast<char>(kFirstLetter + 8 * row + (xi - layout::kPanelFirstColumn) / 2));

  // PanelCol, PanelRow and PanelLetter still hold the former pick, which is painted back in plain
  // colours here, so they may be overwritten only afterwards.
  canvas.SetFontColor(colors::kWhite);
  canvas.SetBrushColor(colors::kNavy);
  canvas.TextOut(layout::PanelLetterX(s.PanelCol), layout::PanelLetterY(s.PanelRow), s.PanelLetter);
  canvas.SetFontColor(colors::kYellow);
  canvas.SetBrushColor(colors::kPurple);
  canvas.TextOut(layout::PanelLetterX(xi), layout::PanelLetterY(row), s.MouseLetter);

  s.PanelLetter = s.MouseLetter;
  s.PanelRow = row;
  s.PanelCol = xi;
  // PlayerMoveStep sees this flag, shows the panel instructions, clears it and returns without
  // acting on a command.
  s.PanelPicked = true;
  DropMoveInProgress(s);
  PlayerMoveStep(s, p);
}

// The command buttons. Returns true when the click was fully handled; Esc
// and Space while tracing leave a command for the move entry.
bool HandleButtons(GameState& s, Platform& p, int x, int y) {
  if (kBackSpaceButton.Contains(x, y)) {
    TakeBackCommand(s, p.canvas);
    return true;
  }
  if (InRowOf(kNewButton, y)) {
    if (kNewButton.Contains(x, y)) {
      p.canvas.SetPenColor(colors::kNavy);
      RestartGame(s, p, 2);
      return true;
    }
    if (kEscButton.Contains(x, y)) {
      // With no letter placed Esc ends the program; otherwise it becomes the command that
      // withdraws the letter.
      if (s.LetterPlaced == 0) {
        TerminateProgram(s, p);
        return true;
      }
      s.Command = CmdEsc;
    } else if (kSpaceButton.Contains(x, y)) {
      s.Command = CmdSpace;
    }
    return false;
  }
  if (InRowOf(kSoundButton, y)) {
    if (kSoundButton.Contains(x, y)) {
      ToggleSound(s, p.canvas);
      return true;
    }
    if (kLevelButton.Contains(x, y)) {
      ToggleLevel(s, p.canvas);
      return true;
    }
  }
  return false;
}

}  // namespace

void FormMouseDown(GameState& s, Platform& p, int x, int y) {
  if (!s.InputEnabled) return;
  s.LetterKey = false;
  s.Command = CmdNone;
  if (const std::optional<std::size_t> hint = MoveHintAt(s, x, y)) {
    SelectMoveHint(s, *hint);
    DrawBoard(s, p.canvas);
    return;
  }
  TakeSelectedMoveOffBoard(s, p.canvas);
  if (HandleButtons(s, p, x, y)) return;

  const int xi = layout::TextColumnAt(x);
  const int yi = layout::TextLineAt(y);
  // The strict bounds leave r and c between 2 and 6, the range MoveCursor keeps the cursor in.
  const bool board_hit =
      s.BoardTop + 1 < yi && yi < s.BoardTop + 7 && s.BoardLeft + 1 < xi && xi < s.BoardLeft + 7;
  const int r = yi - s.BoardTop;
  const int c = xi - s.BoardLeft;

  if (s.LetterPlaced == 0) {
    if (s.GameOver) return;
    if (board_hit) return PlaceMouseLetter(s, p.canvas, r, c);
    const bool panel_hit = xi >= layout::kPanelFirstColumn && xi <= layout::kPanelLastColumn &&
                           xi % 2 == 1 && yi >= layout::kPanelFirstLine &&
                           yi <= layout::kPanelLastLine;
    if (panel_hit) return PickPanelLetter(s, p, xi, yi);
  } else if (board_hit) {
    // Works as Enter on this cell: TraceCursorCell adds it to the word, or finishes the word if it
    // was the last cell traced.
    s.CursorRow = r;
    s.CursorCol = c;
    s.Command = CmdEnter;
    s.MouseMode = true;
    DrawBoard(s, p.canvas);
    PlayerMoveStep(s, p);
    return;
  }
  if (s.Command != CmdNone && s.InputEnabled) PlayerMoveStep(s, p);
}

}  // namespace vorta
