#include "game/new_game.h"

#include <string>

#include "platform/key_codes.h"
#include "screen/board_view.h"
#include "search/moves/move_hints.h"
#include "state/cp1251_literal.h"
#include "state/letter_table.h"
#include "state/level.h"
#include "state/move_entry.h"

namespace vorta {
namespace {

constexpr int kContactX = 1;
constexpr int kContactY = 529;
// A tip for the player's own words, where the old program asked for word
// lists by mail to an address that no longer reaches anybody.
constexpr std::string_view kContactLine =
    " Слова нет в словаре? Ctrl+A добавит его в Ваш словарь."_cp;

}  // namespace

void ClearBoard(GameState& s, Platform& p) {
  p.edit.Show();
  // Whatever the player types next is the start word, Esc included: with
  // the focus on the board, Esc would end the program.
  p.edit.SetFocus();
  s.Board.SetRow(1, "eeeeeee");
  for (int r = 2; r <= 6; ++r) s.Board.SetRow(r, "e     e");
  s.Board.SetRow(7, "eeeeeee");
}

void NewGame(GameState& s, Platform& p) {
  DrawStatusLines(s, p.canvas);

  p.system.Randomize();
  const int line_number = static_cast<int>(p.system.Random() * 1000) + 1000;

  s.DictFile.Assign(s.DictionaryName);
  s.DictFile.Reset();
  for (int i = 1; i <= line_number; ++i) s.LineText = s.DictFile.ReadLine();
  s.DictFile.Close();
  s.StartWord = s.LineText;

  s.PlayerWords.ClearAll();
  s.ComputerWords.ClearAll();
  s.FoundWords.Clear(1, 100);

  s.WordAccepted = false;
  s.ShowPlaceHelp = false;
  s.PanelPicked = false;
  s.MouseMode = false;
  s.Command = CmdNone;
  s.PlayerWordCount = 0;
  s.UnknownWord.clear();

  s.MouseLetter = std::string("0");  // = "0" meets a false -Wrestrict of GCC 12
  s.PanelRedraw = true;
  s.InputEnabled = true;

  SetLevel(s, kNewGameLevel);

  DropMoveInProgress(s);

  s.CursorRow = 2;
  s.CursorCol = 2;

  s.PanelLetter.clear();
  s.PanelRow = 0;
  s.PanelCol = 0;
  s.GameOver = false;

  s.SideToMove = FirstSide;
  s.MoveHistory.clear();
}

void Edit1KeyDown(GameState& s, Platform& p, int key) {
  Canvas& canvas = p.canvas;
  canvas.SetFontSize(12);
  canvas.TextOut(kContactX, kContactY, kContactLine);
  canvas.SetFontSize(14);

  const std::string text = p.edit.Text();
  // The line must fit the 51 cells that erase it.
  static_assert(kContactLine.size() * 10 <= 51 * 11);
  const bool accept = key == VkEscape || (key == VkReturn && text.size() >= 5);
  if (!accept) return;

  p.edit.Hide();
  s.Board.SetRow(4, ("e" + text + "e").substr(0, 7));
  canvas.TextOut(kContactX, kContactY, std::string(51, ' '));

  // Columns beyond the end of the entered text are blanks.
  s.TextScratch.clear();
  for (std::size_t i = 0; i < 5; ++i) {
    const char typed = i < text.size() ? text[i] : ' ';
    const char letter = LetterTable(typed);
    s.TextScratch += letter != 0 ? letter : typed;
  }
  s.Board.SetRow(4, "e" + s.TextScratch + "e");
  s.StartWord = s.TextScratch;
  // Passes on the empty board before it are no part of the game.
  s.MoveHistory.clear();
  UpdateFullHints(s);
}

}  // namespace vorta
