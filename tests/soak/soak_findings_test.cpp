#include <gtest/gtest.h>

#include "game_fixture.h"
#include "input/keyboard.h"
#include "support/game_driver.h"
#include "support/small_dictionary.h"

// Faults that the self-play soak and the input fuzzer found: in each the
// board and the word lists fell out of step.

namespace vorta {
namespace {

using testing::Cp;

class TakeBackAfterPlay : public testing::GameFixture {
 protected:
  void Key(int vk) { FormKeyDown(s, hp.platform, vk); }
  void Char(char ch) {
    FormKeyDown(s, hp.platform, 'A');
    FormKeyPress(s, hp.platform, ch);
  }
  void EnterAt(int r, int c) {
    s.CursorRow = r;
    s.CursorCol = c;
    Key(VkReturn);
  }
};

// A letter placed after the computer's move stood on the board that the
// take-back replaces: the move being entered must go with it, or a word
// whose letter is no longer on the board can be submitted.
TEST_F(TakeBackAfterPlay, WhileTracingDropsTheMoveInProgress) {
  WriteWords({Cp("ВОЛК"_cp)});
  StartGame("ВОЛНА"_cp);
  Key(VkSpace);  // the computer plays ВОЛК
  ASSERT_EQ(s.ComputerWords[1], Cp("ВОЛК"_cp));

  s.CursorRow = 3;
  s.CursorCol = 2;
  Char("ф"_cp[0]);  // Ф above В
  ASSERT_EQ(s.LetterPlaced, 1);
  EnterAt(3, 2);
  EnterAt(4, 2);
  Char('\b');
  EXPECT_EQ(s.Board, s.SavedBoard);
  EXPECT_EQ(s.LetterPlaced, 0);
  EXPECT_TRUE(s.TracedPath.empty());
  EXPECT_EQ(s.TracedCount, 0);

  EnterAt(4, 2);  // would have finished ФВ
  EXPECT_EQ(s.PlayerWords.Used(), 0u);
  EXPECT_EQ(s.Board(3, 2), ' ');
}

// When the computer places nothing in a turn (the game ends), its word of
// an earlier turn is no longer the move just made and is not taken back.
TEST_F(TakeBackAfterPlay, NothingToTakeBackAfterATurnWithoutAComputerWord) {
  WriteWords({Cp("ВОЛК"_cp)});
  StartGame("ВОЛНА"_cp);
  Key(VkSpace);  // ВОЛК
  ASSERT_EQ(s.ComputerWords.Used(), 1u);
  Key(VkSpace);  // no other word: the game ends
  ASSERT_TRUE(s.GameOver);

  const BoardGrid board = s.Board;
  Char('\b');
  EXPECT_EQ(s.Board, board);
  EXPECT_EQ(s.ComputerWords[1], Cp("ВОЛК"_cp));
}

TEST_F(TakeBackAfterPlay, NothingToTakeBackAfterThePlayerFilledTheBoard) {
  StartGame("ВОЛНА"_cp);
  // All but one cell filled, the computer's word АБ listed with its Б.
  for (int r = 2; r <= 6; ++r) {
    if (r != 4) SetInnerRow(r, "ЖЖЖЖЖ"_cp);
  }
  s.Board(2, 2) = ' ';
  s.ComputerWords[1] = Cp("ЖЖ"_cp);
  s.CursorRow = 2;
  s.CursorCol = 2;
  Char("ш"_cp[0]);
  EnterAt(2, 2);
  EnterAt(2, 3);
  EnterAt(2, 3);  // ШЖ fills the board: the game ends before any search
  ASSERT_TRUE(s.GameOver);
  ASSERT_EQ(s.PlayerWords[1], Cp("ШЖ"_cp));

  const BoardGrid board = s.Board;
  Char('\b');
  EXPECT_EQ(s.Board, board);
  EXPECT_EQ(s.ComputerWords[1], Cp("ЖЖ"_cp));
}

// A start word of fewer than five letters (Esc) leaves more than 20 empty
// cells, so more moves fit than the word lists were made for.
TEST(ShortStartWord, MoreThanTwentyMovesKeepTheListsWithinBounds) {
  testing::ScopedWorkDir dir;
  testing::WriteDictionary(dir.Path() / "VORTAD.TXT", testing::SmallDictionary());
  testing::GameDriver game;
  game.Create();
  game.TypeText("а"_cp);
  game.Key(VkEscape, "\x1b");  // the start word is А alone
  ASSERT_FALSE(game.EditVisible());
  for (int i = 0; i < 30 && !game.State().GameOver && !game.Failed(); ++i) {
    game.Key(VkSpace, " ");
  }
  for (const auto& fault : game.Faults()) ADD_FAILURE() << fault;
  EXPECT_TRUE(game.State().GameOver);
  EXPECT_GT(game.State().ComputerWords.Used(), 20u);  // the case really arose
}

// A '-' typed into the start word stays on the board (the letter table does
// not know it); it must not act as the search's mark of the new letter.
TEST(StartWordDash, IsNoWildcardForTheComputer) {
  testing::ScopedWorkDir dir;
  testing::WriteDictionary(dir.Path() / "VORTAD.TXT", {Cp("ДАР"_cp)});
  testing::GameDriver game;
  game.Create();
  game.TypeText("а-"_cp);
  game.Key(VkEscape, "\x1b");
  ASSERT_EQ(game.State().Board.Row(4), Cp("eА-   e"_cp));
  game.Key(VkSpace, " ");  // ДАР fits no path: Р is nowhere on the board
  for (const auto& fault : game.Faults()) ADD_FAILURE() << fault;
  EXPECT_EQ(game.State().ComputerWords.Used(), 0u);
}

// Only capitals make a word: a dictionary line with a blank, a small letter
// or a Latin character fits no word on the board, or the computer would put
// that character into the field (a blank fills nothing, an 'e' is border).
TEST(DictionaryLineOfOtherCharacters, IsNeverPlayed) {
  for (const std::string& line : {Cp(" ВО"_cp), Cp("жВО"_cp), Cp("eВО"_cp)}) {
    testing::ScopedWorkDir dir;
    testing::WriteDictionary(dir.Path() / "VORTAD.TXT", {line});
    testing::GameDriver game;
    game.Create();
    game.TypeText("волна"_cp);
    game.Key(VkReturn, "\r");
    game.Key(VkSpace, " ");  // -ВО at (3,2) above В fits the line
    for (const auto& fault : game.Faults()) ADD_FAILURE() << fault;
    EXPECT_EQ(game.State().ComputerWords.Used(), 0u) << line;
  }
}

// With two players BackSpace goes back move by move through the whole game.
// The computer's last pass ended the game at a word length of two: taken
// back, the game goes on at the level. Passes on the empty board before the
// start word are no part of the game: the start word is not taken back.
TEST(TwoPlayersTakeBack, ResumesAtTheLevelAndStopsAtTheStartWord) {
  testing::ScopedWorkDir dir;
  testing::WriteDictionary(dir.Path() / "VORTAD.TXT", {Cp("ВОЛК"_cp)});
  testing::GameDriver game;
  game.Create();
  game.TypeText("волна"_cp);
  game.Key(VkReturn, "\r");
  game.Key(VkSpace, " ");  // ВОЛК
  game.Key(VkSpace, " ");  // no other word: the game ends
  ASSERT_TRUE(game.State().GameOver);
  ASSERT_EQ(game.State().WordLength, 2);
  game.Key('D', "\x04");
  game.Key(VkBack, "\b");
  EXPECT_FALSE(game.State().GameOver);
  EXPECT_EQ(game.State().WordLength, 5);

  game.Key('N', "\x0e");  // a new game, still with two players
  ASSERT_TRUE(game.EditHasFocus());
  game.Click(180, 185);  // the Space button: a pass of the first side on the empty board
  ASSERT_EQ(game.State().SideToMove, SecondSide);
  game.TypeText("волна"_cp);
  game.Key(VkReturn, "\r");
  ASSERT_EQ(game.State().Board.Row(4), Cp("eВОЛНАe"_cp));
  game.Key(VkBack, "\b");
  EXPECT_EQ(game.State().Board.Row(4), Cp("eВОЛНАe"_cp));
  for (const auto& fault : game.Faults()) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace vorta
