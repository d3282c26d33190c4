#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// Judges the traced word: refused when already played (or the start word),
// otherwise accepted, in the dictionary or not. Result in WordAccepted.
void JudgeWord(GameState& s, Platform& p);

}  // namespace vorta
