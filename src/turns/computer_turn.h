#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// Everything between the player's move and the next: the judge, the search
// passes from the level down to two letters, the computer's word or the
// no-move message, and the end of the game.
void ComputerTurn(GameState& s, Platform& p);

// Appends ChosenWord to the computer's words, puts its new letter on the
// board and shows the word highlighted along ChosenPlace.
void PlaceComputerWord(GameState& s, Platform& p);

}  // namespace vorta
