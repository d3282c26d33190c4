#include "state/level.h"

#include <gtest/gtest.h>

namespace vorta {
namespace {

// Every level reads back from its text, Ctrl+L's order goes round all of
// them, and a text that names no level reads as a new game's level.
TEST(LevelTest, TextsNumbersAndTheirOrder) {
  int level = kNewGameLevel;
  for (std::size_t i = 0; i < std::size(kLevels); ++i) {
    EXPECT_EQ(ParseLevel(LevelTextOf(level)), level);
    level = NextLevel(level);
  }
  EXPECT_EQ(level, kNewGameLevel);
  EXPECT_EQ(NextLevel(5), 4);
  EXPECT_EQ(NextLevel(4), 5);

  GameState s;
  for (const char* text : {"", "3", "55", " 5", "x"}) {
    EXPECT_EQ(ParseLevel(text), std::nullopt) << text;
    s.LevelText = text;
    EXPECT_EQ(LevelNumber(s), kNewGameLevel) << text;
  }
  SetLevel(s, 4);
  EXPECT_EQ(s.LevelText, "4");
  EXPECT_EQ(s.WordLength, 4);
  EXPECT_EQ(LevelNumber(s), 4);
}

}  // namespace
}  // namespace vorta
