#include "game/position.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

using testing::Cp;

class PositionTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    WriteWords({Cp("БАК"_cp)});
    FormCreate(s, hp.platform);
  }
};

// The board row by row, the start word, the played words shared out in
// turn, the side after the last to move, and nothing before it to take back.
TEST_F(PositionTest, OpensTwoPlayersAtThePosition) {
  const std::string cells =
      Cp("....."_cp) + Cp(".К..."_cp) + Cp("БАЛДА"_cp) + Cp("....Р"_cp) + Cp("....."_cp);
  std::string board = cells;
  for (char& c : board) c = c == '.' ? ' ' : c;
  ASSERT_EQ(OpenPosition(s, hp.platform, board, Cp("БАЛДА"_cp), {Cp("БАК"_cp), Cp("ДАР"_cp)}), "");

  EXPECT_FALSE(hp.edit.Visible());
  EXPECT_TRUE(s.TwoPlayers);
  EXPECT_EQ(s.Board.Row(3), Cp("e К   e"_cp));
  EXPECT_EQ(s.Board.Row(4), Cp("eБАЛДАe"_cp));
  EXPECT_EQ(s.Board.Row(5), Cp("e    Рe"_cp));
  EXPECT_EQ(s.StartWord, Cp("БАЛДА"_cp));
  EXPECT_EQ(s.PlayerWords[1], Cp("БАК"_cp));
  EXPECT_EQ(s.PlayerWordCount, 1);
  EXPECT_EQ(s.ComputerWords[1], Cp("ДАР"_cp));
  EXPECT_EQ(s.SideToMove, FirstSide);
  EXPECT_FALSE(s.GameOver);
  EXPECT_EQ(s.StatusLine1, kFirstToMoveLine);
  EXPECT_EQ(hp.canvas.ScreenText(363, 44, 3), Cp("ДАР"_cp));

  // An odd number of words: the second side is to move.
  ASSERT_EQ(OpenPosition(s, hp.platform, board, "", {Cp("БАК"_cp)}), "");
  EXPECT_EQ(s.SideToMove, SecondSide);
  EXPECT_TRUE(s.StartWord.empty());
  EXPECT_TRUE(s.ComputerWords[1].empty());

  FormKeyPress(s, hp.platform, 8);  // BackSpace: nothing before the position
  EXPECT_EQ(s.PlayerWords[1], Cp("БАК"_cp));
  EXPECT_EQ(s.Board.Row(3), Cp("e К   e"_cp));
}

// What cannot make a game is refused with the reason and changes nothing.
TEST_F(PositionTest, RefusesWhatCannotMakeAGame) {
  const std::string good = std::string(10, ' ') + Cp("БАЛДА"_cp) + std::string(10, ' ');
  struct Case {
    std::string cells;
    std::vector<std::string> played;
    std::string fault;
  };
  const std::string bad_cell = "board: a cell holds neither a capital letter nor an empty mark";
  const std::vector<Case> cases = {
      {good.substr(1), {}, "board: 24 cells, expected 25"},
      {good + " ", {}, "board: 26 cells, expected 25"},
      {good.substr(0, 24) + Cp("я"_cp), {}, bad_cell},
      {good.substr(0, 24) + ".", {}, bad_cell},
      {good.substr(0, 24) + "e", {}, bad_cell},
      {good, {Cp("БАК"_cp), ""}, "an empty played word"},
      // 20 empty cells: the first side could play 20 more words after 5.
      {good, std::vector<std::string>(9, Cp("БАК"_cp)),
       "9 played words and 20 empty cells: more than a side's 24 words"},
  };
  const BoardGrid board = s.Board;
  for (const Case& c : cases) {
    EXPECT_EQ(OpenPosition(s, hp.platform, c.cells, "", c.played), c.fault);
    EXPECT_FALSE(s.TwoPlayers) << c.fault;
    EXPECT_EQ(s.Board, board) << c.fault;
    EXPECT_TRUE(hp.edit.Visible()) << c.fault;
  }
  EXPECT_EQ(OpenPosition(s, hp.platform, good, "", std::vector<std::string>(8, Cp("БАК"_cp))), "");
}

}  // namespace
}  // namespace vorta
