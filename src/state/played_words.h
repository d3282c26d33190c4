#pragma once

#include <string>

#include "state/game_state.h"

namespace vorta {

// A word counts as played when either side has played it or it is the start
// word; such a word is never accepted, chosen or offered again.
inline bool IsPlayed(const GameState& s, const std::string& word) {
  return s.ComputerWords.Contains(word, s.ComputerWords.kCapacity) ||
         s.PlayerWords.Contains(word, s.PlayerWords.kCapacity) || word == s.StartWord;
}

}  // namespace vorta
