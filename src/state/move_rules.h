#pragma once

#include <optional>
#include <utility>

#include "state/game_state.h"

namespace vorta {

// The rules of entering a move that the keyboard, the mouse and any other
// view share: where a new letter may go, where a trace may go on to.

// A new letter may go into the cell: an empty cell of the field next to a
// letter.
bool CanPlaceAt(const GameState& s, int row, int col);

// The traced path's last cell, if any cell is traced.
std::optional<std::pair<int, int>> LastTracedCell(const GameState& s);

// The trace may go on to the cell: it holds a letter, and it is the first
// cell or a neighbour of the last one not traced yet, while the word still
// has room.
bool CanTraceTo(const GameState& s, int row, int col);

// The traced word goes to the judge on a second press of its last cell: two
// letters or more through the new letter (otherwise the move is dropped).
bool CanSubmitTrace(const GameState& s);

// A take-back would undo a move now: with two players the game's last move;
// against the computer its last word, while the game goes on. (BackSpace
// also "takes back" when there is no such word, which only uses the chance
// up.)
bool CanTakeBackNow(const GameState& s);

}  // namespace vorta
