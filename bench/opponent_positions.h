#pragma once

#include <memory>
#include <string>
#include <vector>

#include "search/opponent/opponent_choice.h"
#include "search/opponent/playable_words.h"

namespace vorta::bench {

struct LevelPosition {
  std::string name;
  OpponentPosition position;
};

// The positions the levels are timed on: those of the recorded game, the
// dense board КОТРА/СТ.НО/БАЛДА/Р.КИТ/ОНА.Е and the master's slowest endgame
// seen in a match.
std::vector<LevelPosition> LevelPositions(const std::string& dictionary);

// The playable words of the list and the marks beside it (VORTAD.PLAY for
// VORTAD.TXT); without marks (the stand-in list) every word is marked.
std::shared_ptr<const PlayableWords> BenchPlayableWords(const std::string& dictionary);

}  // namespace vorta::bench
