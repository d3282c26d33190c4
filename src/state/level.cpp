#include "state/level.h"

#include <iterator>

namespace vorta {

std::string LevelTextOf(int level) { return std::to_string(level); }

std::optional<int> ParseLevel(std::string_view text) {
  for (const int level : kLevels) {
    if (text == LevelTextOf(level)) return level;
  }
  return std::nullopt;
}

int LevelNumber(const GameState& s) { return ParseLevel(s.LevelText).value_or(kNewGameLevel); }

int NextLevel(int level) {
  constexpr std::size_t count = std::size(kLevels);
  for (std::size_t i = 0; i < count; ++i) {
    if (kLevels[i] == level) return kLevels[(i + 1) % count];
  }
  return kLevels[0];
}

void SetLevel(GameState& s, int level) {
  s.LevelText = LevelTextOf(level);
  s.WordLength = level;
}

}  // namespace vorta
