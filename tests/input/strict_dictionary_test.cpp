#include <gtest/gtest.h>

#include "game_fixture.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

using testing::Cp;

// Start word ВОЛНА; КОЛ (a new К above the О) is in no list, ВОЛК is.
class StrictDictionaryTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    WriteWords({Cp("ВОЛК"_cp), Cp("ЛОТ"_cp)});
    s.OwnWords.Assign((dir.Path() / "words.txt").string());
    StartGame("ВОЛНА"_cp);
    s.StrictDictionary = true;
  }

  void PlayKol() { PlayWord(3, 3, "К"_cp, "334344"); }
};

// Refused with its own message, the letter taken back and no computer
// move; Ctrl+A then makes it an own word, and the same move stands.
TEST_F(StrictDictionaryTest, AnUnknownWordIsRefusedUntilItIsAnOwnWord) {
  PlayKol();
  EXPECT_FALSE(s.WordAccepted);
  EXPECT_EQ(s.Board(3, 3), ' ');
  EXPECT_TRUE(s.PlayerWords[1].empty());
  EXPECT_TRUE(s.ComputerWords[1].empty());
  EXPECT_EQ(s.StatusLine1, WordLine(kWordNotHead, "КОЛ"_cp));
  EXPECT_EQ(s.StatusLine2, kStrictRefused);
  EXPECT_EQ(s.StatusLine3, kStrictAddHint);
  EXPECT_EQ(hp.canvas.TextsAt(33, 462).back().text, kStrictRefused);

  Char(kCtrlA);
  EXPECT_EQ(s.StatusLine2, kOwnWordAdded);
  PlayKol();
  EXPECT_TRUE(s.WordAccepted);
  EXPECT_EQ(s.PlayerWords[1], Cp("КОЛ"_cp));
  EXPECT_GE(hp.canvas.CountTexts(kInDictionary), 1);
  EXPECT_FALSE(s.ComputerWords[1].empty()) << "the computer answered";
}

TEST_F(StrictDictionaryTest, ListWordsStandAndCtrlESwitchesItOff) {
  // ВОЛК: К below the Л, traced up from the В.
  PlayWord(5, 4, "К"_cp, "42434454");
  EXPECT_TRUE(s.WordAccepted);
  EXPECT_EQ(s.PlayerWords[1], Cp("ВОЛК"_cp));

  Char(kCtrlE);
  EXPECT_FALSE(s.StrictDictionary);
  EXPECT_EQ(s.StatusLine1, kStrictOffLine1);
  EXPECT_EQ(hp.canvas.TextsAt(33, 440).back().text, kStrictOffLine1);
  Char(kCtrlE);
  EXPECT_TRUE(s.StrictDictionary);
  EXPECT_EQ(s.StatusLine1, kStrictOnLine1);
}

// Without a file for own words there is nothing Ctrl+A could do: the
// refusal does not offer it.
TEST_F(StrictDictionaryTest, NoOwnWordsNoOffer) {
  s.OwnWords = UserWords();
  PlayKol();
  EXPECT_EQ(s.StatusLine2, kStrictRefused);
  EXPECT_EQ(s.StatusLine3, kBlankLine);
}

}  // namespace
}  // namespace vorta
