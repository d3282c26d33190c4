/*
 * Turns key events into game commands and steps of the player's move. FormKeyDown handles control
 * keys and FormKeyPress handles characters; both leave their result in GameState, as Command or as
 * KeyLetter with LetterKey, before calling PlayerMoveStep. Both ignore input while InputEnabled is
 * false.
 */
#include "input/keyboard.h"

#include "game/program_end.h"
#include "input/commands.h"
#include "input/player_move.h"
#include "screen/board_view.h"
#include "screen/move_hint_column.h"
#include "state/letter_table.h"

namespace vorta {
namespace {

int CommandOfKey(int key) {
  switch (key) {
    case VkReturn: return CmdEnter;
    case VkEscape: return CmdEsc;
    case VkSpace: return CmdSpace;
    case VkLeft: return CmdLeft;
    case VkUp: return CmdUp;
    case VkRight: return CmdRight;
    case VkDown: return CmdDown;
    default: return CmdNone;
  }
}

}  // namespace

void FormKeyDown(GameState& s, Platform& p, int key) {
  if (!s.InputEnabled) return;
  // Handled before the selected move is taken off the board, because Tab moves that selection.
  // With no moves listed the key is swallowed.
  if ((key == VkTab || key == VkShiftTab) && s.FullHints.shown) {
    if (s.FullHints.moves.empty()) return;
    StepMoveHint(s, key == VkTab ? 1 : -1);
    DrawBoard(s, p.canvas);
    return;
  }
  TakeSelectedMoveOffBoard(s, p.canvas);
  // Once a letter is placed, Esc goes on as CmdEsc to PlayerMoveStep instead.
  if (key == VkEscape && s.LetterPlaced == 0) {
    TerminateProgram(s, p);
    return;
  }
  s.Command = CmdNone;
  s.LetterKey = false;
  s.Command = CommandOfKey(key);
  if (s.Command != CmdNone) {
    s.MouseMode = false;
    if (s.InputEnabled) PlayerMoveStep(s, p);
  }
}

void FormKeyPress(GameState& s, Platform& p, char key) {
  if (!s.InputEnabled) return;
  TakeSelectedMoveOffBoard(s, p.canvas);
  s.KeyChar = static_cast<unsigned char>(key);
  s.LetterKey = false;

  switch (key) {
    case kCtrlN:
      s.TakeBackState = TakeBackAllowed;
      // RestartGame clears the window with the current pen and brush, so they are set before the
      // call.
      p.canvas.SetPenColor(colors::kNavy);
      p.canvas.SetFontColor(colors::kWhite);
      p.canvas.SetBrushColor(colors::kNavy);
      RestartGame(s, p, 8);
      return;
    case kCtrlL: ToggleLevel(s, p.canvas); return;
    case kCtrlS: ToggleSound(s, p.canvas); return;
    case kCtrlF: ToggleFullHints(s, p.canvas); return;
    case kCtrlD: SwitchTwoPlayers(s, p); return;
    case kCtrlA: AddOwnWord(s, p); return;
    case kCtrlO: StepOpponent(s, p); return;
    case kCtrlE: ToggleStrictDictionary(s, p); return;
    case kCtrlB: ToggleScore(s, p.canvas); return;
    case kBackSpace: TakeBackCommand(s, p.canvas); break;
    default: break;
  }

  // A result of 0 means the character is no letter, and no move step follows.
  const char letter = LetterTable(key);
  if (letter != 0) {
    s.KeyLetter = std::string(1, letter);
    s.LetterKey = true;
  }
  if (s.LetterKey && s.InputEnabled) PlayerMoveStep(s, p);
}

}  // namespace vorta
