#include "state/level.h"

#include <gtest/gtest.h>

#include "state/cp1251_literal.h"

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

// Every opponent reads back from its name and the key goes round them all
// from the default; the level cell shows LevelText for the classic
// computer alone.
TEST(LevelTest, OpponentsTheirNamesAndTheLevelCell) {
  OpponentLevel opponent = kDefaultOpponent;
  for (std::size_t i = 0; i < std::size(kOpponents); ++i) {
    EXPECT_EQ(ParseOpponent(OpponentName(opponent)), opponent);
    opponent = NextOpponent(opponent);
  }
  EXPECT_EQ(opponent, kDefaultOpponent);
  EXPECT_EQ(NextOpponent(OpponentLevel::kClassic), OpponentLevel::kStrong);
  EXPECT_EQ(ParseOpponent("Strong"), std::nullopt);
  EXPECT_EQ(OpponentNameList(), "beginner, classic, strong, master");
  EXPECT_FALSE(NeedsPlayMarks(OpponentLevel::kClassic));
  EXPECT_TRUE(NeedsPlayMarks(OpponentLevel::kBeginner));

  GameState s;
  s.LevelText = "4";
  EXPECT_EQ(LevelCellText(s), "4");
  s.Opponent = OpponentLevel::kMaster;
  EXPECT_EQ(LevelCellText(s), "М"_cp);
}

}  // namespace
}  // namespace vorta
