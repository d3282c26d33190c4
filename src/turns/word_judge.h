#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// Judges the traced word: refused when already played (or the start word),
// otherwise accepted, in the dictionary or not; with StrictDictionary a word
// in neither the list nor the own words is refused too, and left for Ctrl+A.
// Result in WordAccepted.
void JudgeWord(GameState& s, Platform& p);

}  // namespace vorta
