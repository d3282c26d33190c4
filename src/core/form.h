#pragma once

#include "core/game_state.h"
#include "platform/platform.h"

namespace vorta {

// The window's create event: canvas font, start-up values, empty board, new
// game.
void FormCreate(GameState& s, Platform& p);

// The window's close event.
void FormClose(GameState& s);

// Immediate end of the program (Esc outside a word): closes the dictionary
// and ends the process. The caller returns at once and draws nothing more.
void TerminateProgram(GameState& s, Platform& p);

}  // namespace vorta
