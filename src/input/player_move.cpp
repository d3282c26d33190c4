#include "input/player_move.h"

#include <string>
#include <utility>

#include "screen/board_view.h"
#include "screen/panel.h"
#include "screen/pause.h"
#include "search/moves/move_hints.h"
#include "state/cell_path.h"
#include "state/cp1251_literal.h"
#include "state/move_entry.h"
#include "state/move_history.h"
#include "state/move_rules.h"
#include "state/status_texts.h"
#include "turns/computer_turn.h"
#include "turns/progress_line.h"
#include "turns/two_player_turn.h"

namespace vorta {
namespace {

constexpr double kStepPause = 8;

bool Tracing(const GameState& s) { return s.LetterPlaced == 1; }

void ShowPlacingHelp(GameState& s, Canvas& canvas) {
  SetPlacingHelp(s);
  DrawStatusLines(s, canvas);
}

void ShowTracingHelp(GameState& s, Canvas& canvas) {
  ShowStatusLines(s, canvas, kKeyTracingLine1, kKeyTracingLine2, kTracingLine3);
}

void ShowMouseTracingHelp(GameState& s, Canvas& canvas) {
  ShowStatusLines(s, canvas, kMouseTracingLine1, kMouseTracingLine2, kTracingLine3);
}

// The instructions of the phase (the mouse shows its own), then the redraw.
void ShowInstructions(GameState& s, Canvas& canvas) {
  if (!s.MouseMode) {
    if (!Tracing(s) && s.ShowPlaceHelp) ShowPlacingHelp(s, canvas);
    if (Tracing(s)) ShowTracingHelp(s, canvas);
  }
  DrawBoard(s, canvas);
}

// Takes the new letter off the board and goes back to placing.
void WithdrawLetter(GameState& s, Canvas& canvas) {
  s.Board(s.NewRow, s.NewCol) = kEmpty;
  DrawBoard(s, canvas);
  DropMoveInProgress(s);
}

// The computer's turn after the player's move or pass (`players_pass`), or
// with no move before it. A refused word leaves the take-back as it was.
void ComputerHandOver(GameState& s, Platform& p, bool players_pass) {
  const BoardGrid saved_before = s.SavedBoard;
  const int take_back_before = s.TakeBackState;
  const std::size_t computer_words_before = s.ComputerWords.Used();
  const BoardGrid position = PlayerPosition(s);

  s.SavedBoard = s.Board;
  s.TakeBackState = TakeBackAllowed;
  ComputerTurn(s, p);

  if (s.Command == CmdSubmit && !s.WordAccepted) {
    s.SavedBoard = saved_before;
    s.TakeBackState = take_back_before;
    return;
  }
  if (s.Command == CmdSubmit) {
    RecordMove(s, position, FirstSide, s.PlayerWords[s.PlayerWords.Used()]);
  } else if (players_pass) {
    RecordMove(s, position, FirstSide, "");
  }
  if (s.ComputerWords.Used() > computer_words_before) {
    RecordMove(s, s.SavedBoard, SecondSide, s.ComputerWords[s.ComputerWords.Used()]);
  } else {
    // The game ended without a computer word: its older word no longer
    // matches the saved board, so nothing can be taken back.
    s.TakeBackState = TakeBackRefused;
  }
}

void HandOver(GameState& s, Platform& p, bool players_pass) {
  s.InputEnabled = false;
  s.HintsSorted = 0;
  if (s.TwoPlayers) {
    TwoPlayerTurn(s, p);
  } else {
    ComputerHandOver(s, p, players_pass);
  }
  s.InputEnabled = true;
  DropMoveInProgress(s);
}

void ShowWaiting(GameState& s, Canvas& canvas, std::string_view middle) {
  canvas.SetBrushColor(colors::kNavy);
  canvas.SetFontColor(colors::kWhite);
  ShowStatusLines(s, canvas, kBlankLine, middle, kBlankLine);
}

// Space while placing: the computer moves, or with two players the other
// side; also the computer's move with no move of the player before it
// (`players_pass` false). Returns false when the game ended.
bool Pass(GameState& s, Platform& p, bool players_pass) {
  s.HintWords.Clear(1, 300);
  s.HintScratch.Clear(1, 300);
  if (!s.TwoPlayers) {
    ShowWaiting(s, p.canvas, kComputerThinking);
    ClearProgressLine(p.canvas);
    ProbePause(s, p.canvas, kStepPause);
  }
  HandOver(s, p, players_pass);
  if (s.GameEndedThisTurn) return false;
  DrawBoard(s, p.canvas);
  return true;
}

void MoveCursor(GameState& s) {
  switch (s.Command) {
    case CmdRight:
      if (s.CursorCol < 6) ++s.CursorCol;
      break;
    case CmdUp:
      if (s.CursorRow > 2) --s.CursorRow;
      break;
    case CmdLeft:
      if (s.CursorCol > 2) --s.CursorCol;
      break;
    case CmdDown:
      if (s.CursorRow < 6) ++s.CursorRow;
      break;
    default: break;
  }
}

void PlaceKeyLetter(GameState& s, Canvas& canvas) {
  s.LetterKey = false;
  const int r = s.CursorRow;
  const int c = s.CursorCol;
  if (!CanPlaceAt(s, r, c)) return;
  s.Board(r, c) = s.KeyLetter.empty() ? kEmpty : s.KeyLetter[0];
  s.NewRow = r;
  s.NewCol = c;
  s.LetterPlaced = 1;
  ClearTrace(s);
  DrawBoard(s, canvas);
}

// Finishing on a second press of the last cell. Returns false when the game
// ended in the computer's turn.
bool FinishWord(GameState& s, Platform& p) {
  if (s.TracedCount < 2) return true;
  if (!CanSubmitTrace(s)) {
    WithdrawLetter(s, p.canvas);  // the word missed the new letter: drop the move
    return true;
  }
  ShowWaiting(s, p.canvas, kCheckingWord);
  ProbePause(s, p.canvas, kStepPause);
  s.Command = CmdSubmit;
  HandOver(s, p, false);
  return !s.GameEndedThisTurn;
}

// Enter on the cursor's cell: traces it, or on the last traced cell submits
// the word. Returns false when the game ended in the computer's turn.
bool TraceCursorCell(GameState& s, Platform& p) {
  const int r = s.CursorRow;
  const int c = s.CursorCol;
  if (!s.Board.HoldsLetter(r, c)) return true;
  if (LastTracedCell(s) == std::pair{r, c}) return FinishWord(s, p);
  if (!CanTraceTo(s, r, c)) return true;
  s.TracedPath += CellDigits(r, c);
  s.TracedCount += 1;
  s.TracedLetters[s.TracedCount] = std::string(1, s.Board(r, c));
  if (r == s.NewRow && c == s.NewCol) s.NewLetterTraced = true;
  return true;
}

// Acts on the command: Esc withdraws, Space passes, the arrows move the
// cursor, a letter is placed, Enter traces or submits. Returns false when
// the routine must return at once.
bool ProcessCommand(GameState& s, Platform& p) {
  if (s.Command == CmdEsc && Tracing(s)) {
    WithdrawLetter(s, p.canvas);
    return true;
  }
  if (s.Command == CmdSpace && !Tracing(s)) {
    if (!Pass(s, p, true)) return false;
  }
  MoveCursor(s);
  if (s.LetterKey && !Tracing(s)) {
    PlaceKeyLetter(s, p.canvas);
    return true;
  }
  if (s.Command == CmdEnter && Tracing(s)) return TraceCursorCell(s, p);
  return true;
}

}  // namespace

void ComputerMovesNow(GameState& s, Platform& p) {
  s.Command = CmdSpace;
  Pass(s, p, false);
}

void PlayerMoveStep(GameState& s, Platform& p) {
  Canvas& canvas = p.canvas;
  if (s.GameOver) {
    DrawBoard(s, canvas);
    return;
  }
  s.GameEndedThisTurn = false;

  canvas.SetFontColor(colors::kWhite);
  canvas.SetBrushColor(colors::kNavy);
  if (s.PanelPicked) {
    ShowStatusLines(s, canvas, kPanelPickLine1, kPanelPickLine2, kPanelPickLine3);
    s.PanelPicked = false;
    return;
  }
  ShowInstructions(s, canvas);

  s.ShowPlaceHelp = true;
  if (!ProcessCommand(s, p)) return;

  canvas.SetFontColor(colors::kWhite);
  canvas.SetBrushColor(colors::kNavy);
  ShowInstructions(s, canvas);
  if (Tracing(s) && s.MouseMode) {
    ShowMouseTracingHelp(s, canvas);
    s.MouseMode = false;
  }
}

}  // namespace vorta
