#include <gtest/gtest.h>

#include "game_fixture.h"
#include "input/commands.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

using testing::Cp;

class OpponentKeysTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    WriteWords({Cp("ВОЛК"_cp)});
    testing::WriteDictionary(dir.Path() / "VORTAD.PLAY", {Cp("ВОЛК *"_cp)});
    StartGame("ВОЛНА"_cp);
    s.MarksFile.Assign("VORTAD.PLAY");
  }

  // The panel's level line as last drawn.
  std::string LevelLine() const { return hp.canvas.TextsAt(11, 220).back().text; }
  std::string LevelLineWith(std::string_view cell) const {
    return Cp("¦^Sound ¦^Level "_cp) + Cp(cell) + Cp(" ¦"_cp);
  }
};

// Ctrl+O goes round the opponents; the level cell shows each one's mark and
// the status box names it. Ctrl+L brings the classic computer back at its
// own level, and a new game keeps the opponent but resets the level.
TEST_F(OpponentKeysTest, CtrlOStepsThroughTheOpponents) {
  const struct {
    OpponentLevel opponent;
    std::string_view cell;
    std::string_view line1;
  } steps[] = {
      {OpponentLevel::kStrong, "С"_cp, kStrongLine1},
      {OpponentLevel::kMaster, "М"_cp, kMasterLine1},
      {OpponentLevel::kBeginner, "Н"_cp, kBeginnerLine1},
      {OpponentLevel::kClassic, "5", kClassicLine1},
  };
  for (const auto& step : steps) {
    Char(kCtrlO);
    EXPECT_EQ(s.Opponent, step.opponent);
    EXPECT_EQ(LevelLine(), LevelLineWith(step.cell));
    EXPECT_EQ(s.StatusLine1, step.line1);
    EXPECT_EQ(s.StatusLine3, kOpponentKeyLine);
  }
  EXPECT_EQ(s.LevelText, "5");

  Char(kCtrlL);
  EXPECT_EQ(s.LevelText, "4");
  Char(kCtrlO);
  Char(kCtrlL);
  EXPECT_EQ(s.Opponent, OpponentLevel::kClassic);
  EXPECT_EQ(s.LevelText, "4") << "back at its own level";
  EXPECT_EQ(LevelLine(), LevelLineWith("4"));

  Char(kCtrlO);
  Char(kCtrlN);
  EXPECT_EQ(s.Opponent, OpponentLevel::kStrong);
  EXPECT_EQ(s.LevelText, "5");
}

TEST_F(OpponentKeysTest, ALevelWithoutMarksCannotBeChosen) {
  std::filesystem::remove(dir.Path() / "VORTAD.PLAY");
  Char(kCtrlO);
  EXPECT_EQ(s.Opponent, OpponentLevel::kClassic);
  EXPECT_EQ(s.StatusLine1, kMarksMissingLine1);
  EXPECT_EQ(s.StatusLine2, " нет файла VORTAD.PLAY.   "_cp);
  EXPECT_EQ(hp.canvas.TextsAt(33, 440).back().text, kMarksMissingLine1);
  EXPECT_EQ(hp.system.errors.size(), 1u);
}

}  // namespace
}  // namespace vorta
