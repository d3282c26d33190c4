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
  ASSERT_TRUE(OpenPosition(s, hp.platform, board, Cp("БАЛДА"_cp), {Cp("БАК"_cp), Cp("ДАР"_cp)}));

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
  ASSERT_TRUE(OpenPosition(s, hp.platform, board, "", {Cp("БАК"_cp)}));
  EXPECT_EQ(s.SideToMove, SecondSide);
  EXPECT_TRUE(s.StartWord.empty());
  EXPECT_TRUE(s.ComputerWords[1].empty());

  FormKeyPress(s, hp.platform, 8);  // BackSpace: nothing before the position
  EXPECT_EQ(s.PlayerWords[1], Cp("БАК"_cp));
  EXPECT_EQ(s.Board.Row(3), Cp("e К   e"_cp));
}

// What cannot make a game is refused and changes nothing.
TEST_F(PositionTest, RefusesWhatCannotMakeAGame) {
  const std::string good = std::string(10, ' ') + Cp("БАЛДА"_cp) + std::string(10, ' ');
  struct Case {
    const char* name;
    std::string cells;
    std::vector<std::string> played;
  };
  const std::vector<Case> cases = {
      {"24 cells", good.substr(1), {}},
      {"26 cells", good + " ", {}},
      {"a small letter", good.substr(0, 24) + Cp("я"_cp), {}},
      {"a dot", good.substr(0, 24) + ".", {}},
      {"a border mark", good.substr(0, 24) + "e", {}},
      {"an empty word", good, {Cp("БАК"_cp), ""}},
      // 20 empty cells: the first side could play 20 more words after 5.
      {"more words than a list holds", good, std::vector<std::string>(9, Cp("БАК"_cp))},
  };
  const BoardGrid board = s.Board;
  for (const Case& c : cases) {
    EXPECT_FALSE(OpenPosition(s, hp.platform, c.cells, "", c.played)) << c.name;
    EXPECT_FALSE(s.TwoPlayers) << c.name;
    EXPECT_EQ(s.Board, board) << c.name;
    EXPECT_TRUE(hp.edit.Visible()) << c.name;
  }
  EXPECT_TRUE(OpenPosition(s, hp.platform, good, "", std::vector<std::string>(8, Cp("БАК"_cp))));
}

}  // namespace
}  // namespace vorta
