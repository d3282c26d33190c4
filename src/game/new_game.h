#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// Empties the board and shows Edit1.
void ClearBoard(GameState& s, Platform& p);

// Resets the game values and draws a random start word from the dictionary.
void NewGame(GameState& s, Platform& p);

// Edit1's key-down event: Enter (with at least five characters) or Esc puts
// the typed start word into the middle row and hides Edit1.
void Edit1KeyDown(GameState& s, Platform& p, int key);

}  // namespace vorta
