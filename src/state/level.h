#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace vorta {

// The computer's levels: the longest word it plays, in the order Ctrl+L
// steps through them. A new game starts at the first. LevelText holds a
// level as its decimal digits, which the panel shows.
inline constexpr int kLevels[] = {5, 4};
inline constexpr int kNewGameLevel = kLevels[0];

std::string LevelTextOf(int level);

// The level a text names; none for a text that names no level.
std::optional<int> ParseLevel(std::string_view text);

// The level LevelText holds; a text that names none reads as a new game's.
int LevelNumber(const GameState& s);

// The level after `level` in Ctrl+L's order, round from the last to the
// first; the first after one that is none.
int NextLevel(int level);

// The level set, and the next search starting at its length.
void SetLevel(GameState& s, int level);

}  // namespace vorta
