#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// The game commands that the keyboard and the buttons share.

// Clears the window with the current pen and brush, starts a new game,
// redraws, shows the intro lines and pauses with the given divisor.
void RestartGame(GameState& s, Platform& p, double pause_divisor);

// Level "5" <-> "4", with WordLength to match; redraws the panel. With
// another opponent playing, the classic computer comes back at its level.
void ToggleLevel(GameState& s, Canvas& canvas);

// The opponent key (Ctrl+O): the next opponent in the key's order, as
// SetOpponent does.
void StepOpponent(GameState& s, Platform& p);

// `opponent` plays from the next turn on: the panel's level cell shows it
// and the status box says who plays. A level that plays only marked words
// cannot play without them: the status box says so, and the opponent stays.
void SetOpponent(GameState& s, Platform& p, OpponentLevel opponent);

// The strict dictionary on or off, said in the status box.
void SetStrictDictionary(GameState& s, Platform& p, bool on);
void ToggleStrictDictionary(GameState& s, Platform& p);

// The score below the hint column shown or taken away.
void ToggleScore(GameState& s, Canvas& canvas);

// Sound on <-> off; redraws the panel.
void ToggleSound(GameState& s, Canvas& canvas);

// BackSpace: the computer's last move taken back while that is allowed, or
// with two players the game's last move.
void TakeBackCommand(GameState& s, Canvas& canvas);

// The hint column between the computer's hints and the full hints; switched
// on, the selected move is drawn on the board.
void ToggleFullHints(GameState& s, Canvas& canvas);

// The selected full hint leaves the board at the player's next input.
void TakeSelectedMoveOffBoard(GameState& s, Canvas& canvas);

// Ctrl+A: the last word the judge found in no list goes into the player's
// own words, and the status box says so; a failure to write says so there
// and on standard error, and the word can be tried again. Nothing happens
// when there is no such word, or no file for the own words.
void AddOwnWord(GameState& s, Platform& p);

// Two-player mode on or off; a move in progress is dropped. Switched on, the
// player's side (the first) is to move; switched off, the computer takes the
// second side and moves at once when it is the second side's move. Also
// called at start-up.
void SwitchTwoPlayers(GameState& s, Platform& p);

}  // namespace vorta
