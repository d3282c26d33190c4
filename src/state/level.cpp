/*
 * Turns levels and opponents into their texts, back again, and into their successors, by linear
 * search of small fixed tables. The game state keeps the level as text, so LevelNumber parses it
 * on each call, while SetLevel writes both that text and the word length. Opponent names and marks
 * share one table, which FactsOf searches.
 */
#include "state/level.h"

#include <iterator>

#include "state/cp1251_literal.h"

namespace vorta {

std::string LevelTextOf(int level) { return std::to_string(level); }

std::optional<int> ParseLevel(std::string_view text) {
  for (const int level : kLevels) {
    // Only the exact digits match: "5" names a level, "05" does not.
    if (text == LevelTextOf(level)) return level;
  }
  return std::nullopt;
}

int LevelNumber(const GameState& s) { return ParseLevel(s.LevelText).value_or(kNewGameLevel); }

int NextLevel(int level) {
  constexpr std::size_t count = std::size(kLevels);
  for (std::size_t i = 0; i < count; ++i) {
    // With {5, 4}, level 5 leads to index 1, which is 4, and level 4 wraps to index 0, which is 5.
    if (kLevels[i] == level) return kLevels[(i + 1) % count];
  }
  return kLevels[0];
}

void SetLevel(GameState& s, int level) {
  s.LevelText = LevelTextOf(level);
  s.WordLength = level;
}

namespace {

struct OpponentFacts {
  OpponentLevel opponent;
  std::string_view name;
  std::string_view mark;  // the level cell's letter; none for the classic computer
};
constexpr OpponentFacts kOpponentFacts[] = {
    {OpponentLevel::kBeginner, "beginner", "Н"_cp},
    {OpponentLevel::kClassic, "classic", ""},
    {OpponentLevel::kStrong, "strong", "С"_cp},
    {OpponentLevel::kMaster, "master", "М"_cp},
};
// Compares only the counts, so an opponent added to one table alone stops the build, but a
// mismatched entry does not.
static_assert(std::size(kOpponentFacts) == std::size(kOpponents));

const OpponentFacts& FactsOf(OpponentLevel opponent) {
  for (const OpponentFacts& facts : kOpponentFacts) {
    if (facts.opponent == opponent) return facts;
  }
  // Index 1 must stay the classic entry, the fallback for an unlisted value.
  return kOpponentFacts[1];
}

}  // namespace

std::string_view OpponentName(OpponentLevel opponent) { return FactsOf(opponent).name; }

std::optional<OpponentLevel> ParseOpponent(std::string_view name) {
  for (const OpponentFacts& facts : kOpponentFacts) {
    if (facts.name == name) return facts.opponent;
  }
  return std::nullopt;
}

std::string OpponentNameList() {
  std::string list;
  for (const OpponentLevel opponent : kOpponents) {
    if (!list.empty()) list += ", ";
    list += OpponentName(opponent);
  }
  return list;
}

OpponentLevel NextOpponent(OpponentLevel opponent) {
  constexpr std::size_t count = std::size(kOpponents);
  for (std::size_t i = 0; i < count; ++i) {
    if (kOpponents[i] == opponent) return kOpponents[(i + 1) % count];
  }
  return kDefaultOpponent;
}

bool NeedsPlayMarks(OpponentLevel opponent) { return opponent != OpponentLevel::kClassic; }

std::string LevelCellText(const GameState& s) {
  const std::string_view mark = FactsOf(s.Opponent).mark;
  return mark.empty() ? s.LevelText : std::string(mark);
}

}  // namespace vorta
