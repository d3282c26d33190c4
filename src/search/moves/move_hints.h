#pragma once

#include "state/board.h"
#include "state/move_hints.h"

namespace vorta {

struct GameState;

// The position the player moves in: the board without a new letter that is
// not yet part of a submitted word.
BoardGrid PlayerPosition(const GameState& s);

// Makes the moves again when the position or the dictionary file changed
// since they were made; true when it did. The selection goes back to the
// first move, to be drawn on the board while the hints are shown. Plain
// computation, no drawing.
bool RefreshMoveHints(const GameState& s, MoveHints& hints);

// The full hints follow the position while they are shown: called wherever
// the board or the played words change.
void UpdateFullHints(GameState& s);

}  // namespace vorta
