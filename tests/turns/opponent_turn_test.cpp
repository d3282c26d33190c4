#include <gtest/gtest.h>

#include "game_fixture.h"
#include "state/hint_list.h"
#include "state/status_texts.h"
#include "turns/computer_turn.h"

namespace vorta {
namespace {

using testing::Cp;

// Start word ВОЛНА. ВОЛНАХ runs on from the А to an Х above or below it: the
// longest move, which only a level beside the classic computer plays. ЛОТ
// (Т above or below the О) and ВОЛК are shorter.
class OpponentTurnTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    WriteWords({Cp("ЛОТ"_cp), Cp("ВОЛК"_cp), Cp("ВОЛНАХ"_cp)});
    testing::WriteDictionary(dir.Path() / "VORTAD.PLAY",
                             {Cp("ЛОТ *"_cp), Cp("ВОЛК"_cp), Cp("ВОЛНАХ"_cp)});
    StartGame("ВОЛНА"_cp);
    s.MarksFile.Assign("VORTAD.PLAY");
  }

  void Pass() {
    s.Command = CmdSpace;
    ComputerTurn(s, hp.platform);
  }
};

// The strong level's word goes through the classic placement: listed, on
// the board, highlighted; the hint column lists the moves it weighed, best
// first, where the classic column would sort them by their letters.
TEST_F(OpponentTurnTest, ALevelsWordIsPlacedAsTheComputersAndItsHintsAreRanked) {
  s.Opponent = OpponentLevel::kStrong;
  hp.canvas.ClearOps();
  Pass();
  EXPECT_EQ(s.ComputerWords[1], Cp("ВОЛНАХ"_cp));
  EXPECT_EQ(s.Board(s.MarkRow, s.MarkCol), "Х"_cp[0]);
  EXPECT_EQ(s.MarkCol, 6);
  EXPECT_EQ(PassesDrawn(), 1);
  EXPECT_EQ(s.StatusLine1, kPlacingLine1);
  EXPECT_EQ(s.WordLength, 5) << "the classic level's length stays";
  // As the classic column after a pass: the word chosen too.
  ASSERT_EQ(s.HintShown, 4);
  EXPECT_EQ(s.HintWords[1], Cp("ВОЛНАХ"_cp));
  EXPECT_EQ(s.HintWords[2], Cp("ВОЛК"_cp));
  EXPECT_EQ(s.HintWords[3], Cp("ЛОТ"_cp));
  EXPECT_EQ(s.Opponent, OpponentLevel::kStrong);
}

TEST_F(OpponentTurnTest, TheClassicComputerStaysTheDefault) {
  ASSERT_EQ(s.Opponent, OpponentLevel::kClassic);
  Pass();
  EXPECT_EQ(s.ComputerWords[1], Cp("ВОЛК"_cp));
  EXPECT_FALSE(s.HintsRanked);
}

// Marks gone in the middle of the game: the classic computer plays the
// turn, and the status box and standard error say why.
TEST_F(OpponentTurnTest, WithoutMarksTheClassicComputerPlays) {
  s.Opponent = OpponentLevel::kMaster;
  std::filesystem::remove(dir.Path() / "VORTAD.PLAY");
  Pass();
  EXPECT_EQ(s.ComputerWords[1], Cp("ВОЛК"_cp));
  EXPECT_EQ(s.Opponent, OpponentLevel::kClassic);
  EXPECT_EQ(s.StatusLine1, kMarksMissingLine1);
  EXPECT_EQ(s.StatusLine2, " нет файла VORTAD.PLAY.   "_cp);
  EXPECT_EQ(s.StatusLine3, kMarksMissingLine3);
  EXPECT_EQ(hp.canvas.TextsAt(33, 462).back().text, s.StatusLine2);
  ASSERT_EQ(hp.system.errors.size(), 1u);
  EXPECT_NE(hp.system.errors[0].find("VORTAD.PLAY"), std::string::npos);
}

// A level with no move says so as the classic computer does, and the game
// ends.
TEST_F(OpponentTurnTest, ALevelWithoutAMoveEndsTheGame) {
  s.Opponent = OpponentLevel::kBeginner;
  s.PlayerWords[1] = Cp("ЛОТ"_cp);
  Pass();
  EXPECT_TRUE(s.ComputerWords[1].empty());
  EXPECT_GE(hp.canvas.CountTexts(kNoMoveLine2), 1);
  EXPECT_TRUE(s.GameOver);
}

}  // namespace
}  // namespace vorta
