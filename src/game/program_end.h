#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// Immediate end of the program (Esc outside a word): closes the dictionary
// and ends the process. The caller returns at once and draws nothing more.
void TerminateProgram(GameState& s, Platform& p);

}  // namespace vorta
