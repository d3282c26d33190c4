#include "screen/score_line.h"

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "screen/screen_layout.h"

namespace vorta {
namespace {

using testing::Cp;

class ScoreLineTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    WriteWords({Cp("ВОЛК"_cp)});
    StartGame("ВОЛНА"_cp);
  }
  int ScoreOutputs() const {
    return static_cast<int>(hp.canvas.TextsAt(layout::kScoreX, layout::kScoreY1).size() +
                            hp.canvas.TextsAt(layout::kScoreX, layout::kScoreY2).size());
  }
};

// Off (the default), nothing is drawn where the score goes, whatever
// happens; on, both sides' letters follow the game; off again, blanks.
TEST_F(ScoreLineTest, DrawnOnlyWhenSwitchedOn) {
  hp.canvas.ClearOps();
  Key(VkSpace);  // the computer plays ВОЛК
  ASSERT_EQ(s.ComputerWords[1], Cp("ВОЛК"_cp));
  EXPECT_EQ(ScoreOutputs(), 0);

  Char(kCtrlB);
  EXPECT_TRUE(s.ScoreShown);
  EXPECT_EQ(hp.canvas.TextsAt(layout::kScoreX, layout::kScoreY1).back().text,
            Cp("Игрок"_cp) + "     0");
  EXPECT_EQ(hp.canvas.TextsAt(layout::kScoreX, layout::kScoreY2).back().text,
            Cp("Компик"_cp) + "    4");
  EXPECT_EQ(hp.canvas.TextsAt(layout::kScoreX, layout::kScoreY1).back().font_size, 12);

  s.TwoPlayers = true;
  EXPECT_EQ(ScoreLine(s, SecondSide), Cp("Второй"_cp) + "    4");

  Char(kCtrlB);
  EXPECT_FALSE(s.ScoreShown);
  EXPECT_EQ(hp.canvas.TextsAt(layout::kScoreX, layout::kScoreY1).back().text,
            std::string(layout::kScoreLength, ' '));
  hp.canvas.ClearOps();
  Char(kCtrlN);
  EXPECT_EQ(ScoreOutputs(), 0);
}

}  // namespace
}  // namespace vorta
