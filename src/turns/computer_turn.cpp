#include "turns/computer_turn.h"

#include <string>

#include "screen/board_view.h"
#include "screen/move_hint_column.h"
#include "screen/panel.h"
#include "screen/pause.h"
#include "screen/screen_layout.h"
#include "search/dictionary/dictionary_scan.h"
#include "search/moves/move_hints.h"
#include "search/pass/search_pass.h"
#include "state/cell_path.h"
#include "state/cp1251_literal.h"
#include "state/level.h"
#include "state/status_texts.h"
#include "turns/game_end.h"
#include "turns/progress_line.h"
#include "turns/word_judge.h"

namespace vorta {
namespace {

constexpr int kBeepsBefore = 2;
constexpr int kBeepsAfter = 6;

void Beeps(GameState& s, Platform& p, int count) {
  if (!s.SoundOn) return;
  for (int i = 0; i < count; ++i) p.system.Beep();
}

// One pass of the search at the current WordLength, with its progress marks;
// afterwards the hint column of the pass is shown.
void SearchPass(GameState& s, Platform& p) {
  ClearProgressLine(p.canvas);
  RunSearchPass(s, p.system, s.WordLength, ScanDictionary,
                [&](int cell) { DrawProgressMarks(p.canvas, cell); });
  DrawFullProgressBar(p.canvas);
  s.HintsSorted = 0;
  DrawBoard(s, p.canvas);
}

}  // namespace

void ComputerTurn(GameState& s, Platform& p) {
  const BusySpan busy(p.canvas);
  // The judge's look-up, or else the first scan, takes the file for the
  // whole turn: every pass reads one version of it.
  const HeldDictionary held(s.DictFile);
  s.GameEndedThisTurn = false;
  s.UnknownWord.clear();
  s.TurnJudged = false;
  s.NewLetterTraced = false;

  if (s.Command != CmdSpace) {
    JudgeWord(s, p);
    if (!s.WordAccepted) return;
  }
  s.TurnJudged = true;
  if (s.Board.Full()) return EndGame(s, p);

  // The judge and the full-board test come once: the shorter passes skip them.
  if (!RunTurnPasses(s, s.WordLength, [&] { SearchPass(s, p); })) {
    ShowStatusLines(s, p.canvas, kNoMoveLine1, kNoMoveLine2, kNoMoveLine3);
    ProbePause(s, p.canvas);
    return EndGame(s, p);
  }

  s.ShorterPass = false;
  s.WordLength = LevelNumber(s);
  Beeps(s, p, kBeepsBefore);
  PlaceComputerWord(s, p);
  Beeps(s, p, kBeepsAfter);
  DrawBoard(s, p.canvas);
  if (s.Board.Full()) EndGame(s, p);
}

void PlaceComputerWord(GameState& s, Platform& p) {
  s.ComputerWords[s.ComputerWords.FirstEmpty()] = s.ChosenWord;
  SetPlacingHelp(s);
  DrawBoard(s, p.canvas);

  Canvas& canvas = p.canvas;
  const std::size_t cells = PathLength(s.ChosenPlace);
  for (std::size_t i = 1; i <= cells && i <= s.ChosenWord.size(); ++i) {
    const PathCell cell = PathCellAt(s.ChosenPlace, i - 1);
    s.PathRow = cell.row;
    s.PathCol = cell.col;
    if (!BoardGrid::IsInner(s.PathRow, s.PathCol)) continue;  // never from a live pattern
    const char letter = s.ChosenWord[i - 1];
    canvas.SetFontColor(colors::kYellow);
    if (s.Board(s.PathRow, s.PathCol) == kEmpty) {
      s.Board(s.PathRow, s.PathCol) = letter;
      canvas.SetBrushColor(colors::kPurple);
      s.MarkRow = s.PathRow;
      s.MarkCol = s.PathCol;
    } else {
      canvas.SetBrushColor(colors::kMaroon);
    }
    canvas.TextOut(layout::CellX(s, s.PathCol), layout::CellY(s, s.PathRow),
                   std::string(1, letter));
  }
  UpdateFullHints(s);
  canvas.SetFontColor(colors::kWhite);
  canvas.SetBrushColor(colors::kNavy);
  // The full hints of the new position show while the word does.
  DrawMoveHintsIfDue(s, canvas);
  ProbePause(s, p.canvas, 1.5);
}

}  // namespace vorta
