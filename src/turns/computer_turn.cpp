#include "turns/computer_turn.h"

#include <optional>
#include <string>

#include "screen/board_view.h"
#include "screen/move_hint_column.h"
#include "screen/panel.h"
#include "screen/pause.h"
#include "screen/screen_layout.h"
#include "search/dictionary/dictionary_scan.h"
#include "search/dictionary/search_pass.h"
#include "search/moves/move_hints.h"
#include "search/opponent/level_move.h"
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
  s.HintsRanked = false;
  DrawBoard(s, p.canvas);
}

// The hint list the column shows for a level beside the classic computer.
constexpr int kRankedHints = 300;

// The choice of a level beside the classic computer, as one pass: the
// progress line, the choice, the moves it weighed as the hint column (best
// first); true when it chose a word, then in ChosenWord and ChosenPlace.
bool OpponentPass(GameState& s, Platform& p, const PlayableWords& words) {
  ClearProgressLine(p.canvas);
  StartSearchPass(s);
  const OpponentChoice choice = ChooseOpponentMove(s.Opponent, words, PositionOf(s), p.system);
  for (const Move& move : choice.weighed) {
    if (s.HintEnd == kRankedHints) break;
    s.HintWords[++s.HintEnd] = move.word;
  }
  DrawFullProgressBar(p.canvas);
  s.HintsSorted = 0;
  s.HintsRanked = true;
  DrawBoard(s, p.canvas);
  if (!choice.move) return false;
  s.ChosenWord = choice.move->word;
  s.ChosenPlace = choice.move->path;
  s.ChosenCount = 1;
  return true;
}

// A level that needs marks finds none now (the file is gone, or holds no
// word of the list): the classic computer takes over at once, and the
// status box says so after its move.
bool PlayMarksLost(GameState& s, Platform& p, const std::optional<GamePlayableWords>& words) {
  if (!words || !words->Words().Empty()) return false;
  p.system.ReportError("no marks of the playable words in " + s.MarksFile.Name() +
                       ": the game's own computer plays instead");
  s.Opponent = kDefaultOpponent;
  return true;
}

void ShowPlayMarksLost(GameState& s, Platform& p) {
  SetStatusLines(s, kMarksMissingLine1, MarksMissingLine2(s.MarksFile.Name()), kMarksMissingLine3);
  // The level cell shows the classic computer's level again.
  s.PanelRedraw = true;
  DrawBoard(s, p.canvas);
  s.PanelRedraw = false;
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

  std::optional<GamePlayableWords> words;
  if (NeedsPlayMarks(s.Opponent)) words.emplace(s);
  const bool marks_lost = PlayMarksLost(s, p, words);
  // The judge and the full-board test come once: the shorter passes skip them.
  const bool chosen = s.Opponent == OpponentLevel::kClassic
                          ? RunTurnPasses(s, s.WordLength, [&] { SearchPass(s, p); })
                          : OpponentPass(s, p, words->Words());
  if (!chosen) {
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
  if (marks_lost) ShowPlayMarksLost(s, p);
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
