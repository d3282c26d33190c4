#include "state/game_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/position.h"
#include "game_fixture.h"
#include "platform/key_codes.h"

namespace vorta {
namespace {

using testing::Cp;

// Start word БАЛДА in row 4, a few words for the computer.
class GameLinkTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    WriteWords({Cp("БАК"_cp), Cp("ДАР"_cp), Cp("ЛАД"_cp), Cp("ДАЛ"_cp), Cp("КОТ"_cp)});
    StartGame("БАЛДА"_cp);
    s.PauseCalibration = 2;
  }
};

TEST_F(GameLinkTest, AGameThroughItsLinkIsTheGameWithEveryMoveToTakeBack) {
  EXPECT_FALSE(LinkOfGame(GameState()).has_value());
  PlayWord(3, 3, "К"_cp, "424333");  // БАК, and the computer's answer
  Key(VkSpace);                      // a pass, and another answer
  const std::optional<GameLink> link = LinkOfGame(s);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->start, "БАЛДА");
  ASSERT_EQ(link->played.size(), 4u);
  EXPECT_EQ(link->played[0], "БАК");
  EXPECT_EQ(link->played[2], "");

  KeptGame game;
  ASSERT_EQ(GameOfLink(*link, game), "");
  GameState opened;
  HeadlessPlatform other;
  OpenGame(opened, other.platform, game);
  EXPECT_EQ(opened.Board, s.Board);
  EXPECT_TRUE(opened.TwoPlayers);
  EXPECT_EQ(opened.SideToMove, FirstSide);
  EXPECT_EQ(opened.PlayerWords[1], s.PlayerWords[1]);
  EXPECT_EQ(opened.ComputerWords[2], s.ComputerWords[2]);
  ASSERT_EQ(opened.MoveHistory.size(), 4u);
  // Each move is there to take back, the last first.
  EXPECT_EQ(opened.MoveHistory.back().before, s.MoveHistory.back().before);
  EXPECT_EQ(opened.MoveHistory[0].before, s.MoveHistory[0].before);
  // And its link is the link it came from, the cells of the letters too.
  EXPECT_EQ(LinkOfGame(opened)->played, link->played);
  EXPECT_EQ(LinkOfGame(opened)->letter_cells, link->letter_cells);
}

// A letter put down for a move not yet made is no part of the game shared.
TEST_F(GameLinkTest, ALetterPlacedForAMoveNotMadeIsLeftOut) {
  PlayWord(3, 3, "К"_cp, "424333");
  const std::optional<GameLink> before = LinkOfGame(s);
  ASSERT_TRUE(before);
  // Any empty cell beside a letter takes it.
  for (int c = 2; c <= 6 && s.LetterPlaced == 0; ++c) {
    if (s.Board(5, c) != kEmpty) continue;
    s.CursorRow = 5;
    s.CursorCol = c;
    Char("Р"_cp[0]);
  }
  ASSERT_EQ(s.LetterPlaced, 1);
  const std::optional<GameLink> during = LinkOfGame(s);
  ASSERT_TRUE(during);
  EXPECT_EQ(during->board, before->board);
  EXPECT_EQ(during->played, before->played);
  KeptGame game;
  EXPECT_EQ(GameOfLink(*during, game), "");
}

TEST_F(GameLinkTest, TheCellsOfTheLettersAsTheLinkWritesThem) {
  EXPECT_EQ(LinkCellsText({6, kUnknownCell, 24}), "22,,55");
  std::vector<int> cells;
  std::string why;
  ASSERT_TRUE(ReadLinkCells("22,,55", cells, why));
  EXPECT_EQ(cells, (std::vector<int>{6, kUnknownCell, 24}));
  EXPECT_FALSE(ReadLinkCells("22,60", cells, why));
  EXPECT_NE(why.find("'60' is no cell"), std::string::npos) << why;
  // A known cell the word cannot have taken is refused.
  KeptGame game;
  EXPECT_NE(GameOfLink({"...../.К.../БАЛДА/...../.....", "", {"БАК"}, {0}}, game), "");
}

TEST_F(GameLinkTest, ALinkNoGameReachesSaysWhy) {
  const struct {
    GameLink link;
    std::string why;
  } cases[] = {
      {{"...../.К.../БАЛДА/...../.....", "", {"БАК"}, {}}, ""},
      {{"...../.К.../БАЛДА/...../.....", "", {"", "БАК"}, {}}, ""},
      {{"...../.К.../БАЛДА/...../.....", "", {}, {}}, "beyond the start word but 0 words were played"},
      {{"...../.Ж.../БАЛДА/...../.....", "", {"БАК"}, {}}, "БАК"},
      {{"..../.К.../БАЛДА/...../.....", "", {"БАК"}, {}}, "board"},
      {{"...../.К.../БАЛДА/...../.....", "МОЛОТ", {"БАК"}, {}}, "start"},
      {{"...../.К.../БАЛДА/...../.....", "", {"БAK"}, {}}, "played"},
  };
  for (const auto& c : cases) {
    KeptGame game;
    const std::string why = GameOfLink(c.link, game);
    if (c.why.empty()) {
      EXPECT_EQ(why, "") << c.link.board;
    } else {
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
  }
  // A pass first: the second side played БАК, and the first is to move.
  KeptGame game;
  ASSERT_EQ(GameOfLink({"...../.К.../БАЛДА/...../.....", "", {"", "БАК"}, {}}, game), "");
  EXPECT_EQ(game.second_words, std::vector<std::string>{Cp("БАК"_cp)});
  EXPECT_EQ(game.side_to_move, FirstSide);
}

}  // namespace
}  // namespace vorta
