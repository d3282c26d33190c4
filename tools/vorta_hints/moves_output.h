#pragma once

#include <string>
#include <vector>

#include "search/moves/moves.h"
#include "state/game_state.h"

namespace vorta::hints {

// The word the computer's search would choose, empty when it finds none.
// The moves as JSON: every move, the longest length and the computer's
// choice; or the same as a table for people.
std::string MovesJson(const std::vector<Move>& moves, const std::string& computer_word);
// One move as one entry of MovesJson's "moves".
std::string MoveJson(const Move& move);
std::string MovesTable(const std::vector<Move>& moves, const std::string& computer_word);

}  // namespace vorta::hints
