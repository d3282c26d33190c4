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

// The opponents in the order the opponent key steps through them; the
// classic computer is the default.
inline constexpr OpponentLevel kOpponents[] = {OpponentLevel::kBeginner, OpponentLevel::kClassic,
                                               OpponentLevel::kStrong, OpponentLevel::kMaster};
inline constexpr OpponentLevel kDefaultOpponent = OpponentLevel::kClassic;

// The name an opponent goes by on command lines: "beginner", "classic",
// "strong", "master".
std::string_view OpponentName(OpponentLevel opponent);
// The opponent a name stands for; none for a name that is no opponent's.
std::optional<OpponentLevel> ParseOpponent(std::string_view name);
// Every name, in the key's order, for messages: "beginner, classic, ...".
std::string OpponentNameList();

// The opponent after `opponent` in the key's order, round from the last to
// the first.
OpponentLevel NextOpponent(OpponentLevel opponent);

// Whether it plays only marked words, and so needs the marks file: all but
// the classic computer.
bool NeedsPlayMarks(OpponentLevel opponent);

// What the panel's level cell shows: LevelText for the classic computer,
// else the opponent's own mark, one Windows-1251 letter.
std::string LevelCellText(const GameState& s);

}  // namespace vorta
