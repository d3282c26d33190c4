/*
 * Carries out the game's commands on GameState, separately from the events that ask for them. The
 * usual pattern is to change the state, set the status lines if there is something to say, and
 * redraw last, since the drawing routines are handed that state. Changes of level, opponent and
 * sound redraw through RedrawWithPanel, while the score and the strict dictionary use a plain
 * DrawBoard.
 */
#include "input/commands.h"

#include <string>
#include <utility>

#include "game/new_game.h"
#include "game/take_back.h"
#include "input/player_move.h"
#include "platform/cp1251.h"
#include "screen/board_view.h"
#include "screen/hint_column.h"
#include "screen/move_hint_column.h"
#include "screen/panel.h"
#include "screen/pause.h"
#include "screen/score_line.h"
#include "search/moves/move_hints.h"
#include "search/opponent/level_move.h"
#include "state/level.h"
#include "state/move_entry.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

// Raises PanelRedraw for a single DrawBoard call, so that later redraws start with the flag down.
void RedrawWithPanel(GameState& s, Canvas& canvas) {
  s.PanelRedraw = true;
  DrawBoard(s, canvas);
  s.PanelRedraw = false;
}

}  // namespace

void RestartGame(GameState& s, Platform& p, double pause_divisor) {
  Canvas& canvas = p.canvas;
  // Painted with the pen and brush the caller has set; the colors below come too late for it.
  canvas.Rectangle(0, 0, 600, 550);
  canvas.SetFontColor(colors::kWhite);
  canvas.SetBrushColor(colors::kNavy);
  ClearBoard(s, p);
  NewGame(s, p);
  UpdateFullHints(s);
  DrawBoard(s, canvas);
  // NewGame has already drawn the status lines as they were, so the intro text needs a draw of its
  // own.
  SetIntroLines(s);
  DrawStatusLines(s, canvas);
  ProbePause(s, canvas, pause_divisor);
}

void ToggleLevel(GameState& s, Canvas& canvas) {
  if (s.Opponent != kDefaultOpponent) {
    s.Opponent = kDefaultOpponent;
    // The current level is applied again, not advanced: leaving another opponent takes one press,
    // and only the next press changes the level.
    SetLevel(s, LevelNumber(s));
  } else {
    SetLevel(s, NextLevel(LevelNumber(s)));
  }
  RedrawWithPanel(s, canvas);
}

namespace {

struct OpponentLines {
  std::string_view line1;
  std::string_view line2;
};

OpponentLines LinesOf(OpponentLevel opponent) {
  switch (opponent) {
    case OpponentLevel::kBeginner: return {kBeginnerLine1, kBeginnerLine2};
    case OpponentLevel::kStrong: return {kStrongLine1, kStrongLine2};
    case OpponentLevel::kMaster: return {kMasterLine1, kMasterLine2};
    case OpponentLevel::kClassic: break;
  }
  return {kClassicLine1, kClassicLine2};
}

}  // namespace

void StepOpponent(GameState& s, Platform& p) { SetOpponent(s, p, NextOpponent(s.Opponent)); }

void SetOpponent(GameState& s, Platform& p, OpponentLevel opponent) {
  // Checked before anything is assigned, so a refusal leaves the present opponent playing.
  if (!LevelCanPlay(s, opponent)) {
    p.system.ReportError("the level " + std::string(OpponentName(opponent)) +
                         " cannot play: no marks of the playable words in " + s.MarksFile.Name());
    SetStatusLines(s, kMarksMissingLine1, MarksMissingLine2(s.MarksFile.Name()),
                   kMarksMissingLine3);
    return DrawBoard(s, p.canvas);
  }
  s.Opponent = opponent;
  const OpponentLines lines = LinesOf(opponent);
  SetStatusLines(s, lines.line1, lines.line2, kOpponentKeyLine);
  RedrawWithPanel(s, p.canvas);
}

void SetStrictDictionary(GameState& s, Platform& p, bool on) {
  s.StrictDictionary = on;
  if (on) {
    SetStatusLines(s, kStrictOnLine1, kStrictOnLine2, kStrictOnLine3);
  } else {
    SetStatusLines(s, kStrictOffLine1, kStrictOffLine2, kStrictOffLine3);
  }
  DrawBoard(s, p.canvas);
}

void ToggleStrictDictionary(GameState& s, Platform& p) {
  SetStrictDictionary(s, p, !s.StrictDictionary);
}

void ToggleScore(GameState& s, Canvas& canvas) {
  s.ScoreShown = !s.ScoreShown;
  if (!s.ScoreShown) EraseScore(canvas);
  DrawBoard(s, canvas);
}

void ToggleSound(GameState& s, Canvas& canvas) {
  s.SoundOn = !s.SoundOn;
  RedrawWithPanel(s, canvas);
}

void TakeBackCommand(GameState& s, Canvas& canvas) {
  if (s.TwoPlayers) return TakeBackMove(s, canvas);
  // TakeBack sets the state to refused, so a second BackSpace in a row does nothing.
  if (s.TakeBackState == TakeBackAllowed) TakeBack(s, canvas);
}

void ToggleFullHints(GameState& s, Canvas& canvas) {
  MoveHints& hints = s.FullHints;
  hints.shown = !hints.shown;
  hints.on_board = false;
  // Switching off redraws only the column: on the key path FormKeyPress has already taken the
  // selected move off the board.
  if (!hints.shown) {
    ClearMoveHintMargin(canvas);
    return DrawHintColumn(s, canvas);
  }
  RefreshMoveHints(s, hints);
  hints.changed = true;
  hints.on_board = !hints.moves.empty();
  DrawBoard(s, canvas);
}

void TakeSelectedMoveOffBoard(GameState& s, Canvas& canvas) {
  if (!s.FullHints.on_board) return;
  s.FullHints.on_board = false;
  DrawBoard(s, canvas);
}

void AddOwnWord(GameState& s, Platform& p) {
  // Without a file named (the web page, a desktop without a home) the
  // player has no own words, and start-up has said so where it can.
  if (s.UnknownWord.empty() || s.OwnWords.File().empty()) return;
  // Emptying UnknownWord first means a word that was added cannot be added twice; the failure
  // branch puts it back for another try.
  const std::string word = std::exchange(s.UnknownWord, std::string());
  const std::string problem = s.OwnWords.Add(word);
  if (problem.empty()) {
    SetStatusLines(s, WordLine(kWordHead, word), kOwnWordAdded, kBlankLine);
    UpdateFullHints(s);
  } else {
    s.UnknownWord = word;
    p.system.ReportError("the word " + Cp1251ToUtf8(word) +
                         " was not added to your words: " + problem);
    SetStatusLines(s, WordLine(kWordHead, word), kOwnWordNotAdded, kOwnWordNotAddedWhy);
  }
  DrawBoard(s, p.canvas);
}

void SwitchTwoPlayers(GameState& s, Platform& p) {
  // The placed letter is cleared while LetterPlaced and its cell still describe the move, before
  // DropMoveInProgress discards it.
  if (s.LetterPlaced == 1 && BoardGrid::IsInner(s.NewRow, s.NewCol)) {
    s.Board(s.NewRow, s.NewCol) = kEmpty;
  }
  DropMoveInProgress(s);
  s.TwoPlayers = !s.TwoPlayers;
  if (s.TwoPlayers) {
    // Against the computer the player is always the one to move.
    s.SideToMove = FirstSide;
  } else if (s.SideToMove == SecondSide && !s.GameOver) {
    return ComputerMovesNow(s, p);
  } else {
    // The second side's last word can be taken back as the computer's.
    const bool second_word_last = !s.MoveHistory.empty() &&
                                  s.MoveHistory.back().side == SecondSide &&
                                  !s.MoveHistory.back().word.empty();
    // TakeBack restores SavedBoard and removes the last computer word, so both must belong to the
    // same move. If the second side's last move was a pass, its word is empty and taking back is
    // refused, since the last listed word would be an older one.
    if (second_word_last) s.SavedBoard = s.MoveHistory.back().before;
    s.TakeBackState = second_word_last ? TakeBackAllowed : TakeBackRefused;
  }
  if (s.GameOver) {
    SetGameEndLines(s);
  } else {
    SetPlacingHelp(s);
  }
  DrawBoard(s, p.canvas);
}

}  // namespace vorta
