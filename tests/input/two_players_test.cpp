#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/position.h"
#include "game_fixture.h"
#include "input/commands.h"
#include "search/moves/move_hints.h"
#include "state/played_words.h"

namespace vorta {
namespace {

using testing::Cp;

std::string Padded(std::string_view text) {
  std::string line(text);
  line.resize(26, ' ');
  return line;
}

std::vector<std::string> Lines(const GameState& s) {
  return {s.StatusLine1, s.StatusLine2, s.StatusLine3};
}

// The placing lines of two players: whose move, both sides' letters.
std::vector<std::string> ToMove(std::string_view side, int first, int second) {
  return {Padded(side), Padded(std::string(" Первый - букв "_cp) + std::to_string(first) + " ."),
          Padded(std::string(" Второй - букв "_cp) + std::to_string(second) + " .")};
}
const std::string_view kFirst = " Ход первого. Пас- пробел "_cp;
const std::string_view kSecond = " Ход второго. Пас- пробел "_cp;

std::vector<std::string> Words(const WordList<24>& list) {
  std::vector<std::string> words;
  for (std::size_t i = 1; i <= list.Used(); ++i) words.push_back(list[i]);
  return words;
}

// Start word БАЛДА in row 4: Б А Л Д А in columns 2..6.
class TwoPlayersTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    WriteWords({Cp("БАК"_cp), Cp("ДАР"_cp), Cp("ЛАД"_cp), Cp("ДАЛ"_cp)});
    StartGame("БАЛДА"_cp);
    s.PauseCalibration = 2;
  }

  // The full hints are those of the position as it stands.
  void ExpectFullHintsOfThePosition() {
    MoveHints fresh;
    RefreshMoveHints(s, fresh);
    EXPECT_EQ(s.FullHints.moves, fresh.moves);
    for (const Move& move : s.FullHints.moves) EXPECT_FALSE(IsPlayed(s, move.word));
  }

  std::string Screen(int x, int y, int length) const {
    std::string text = hp.canvas.ScreenText(x, y, length);
    for (char& c : text) c = c == '\0' ? ' ' : c;
    return text;
  }
};

TEST_F(TwoPlayersTest, AGameFollowedMoveByMoveAndTakenBackToItsStart) {
  const BoardGrid start = s.Board;
  Char(kCtrlD);
  ASSERT_TRUE(s.TwoPlayers);
  EXPECT_EQ(Screen(242, 22, 17), Cp("Первый     Второй"_cp));
  EXPECT_EQ(Lines(s), ToMove(kFirst, 0, 0));
  Char(kCtrlF);

  // 1. The first side: БАК, a word of the dictionary.
  PlayWord(3, 3, "К"_cp, "424333");
  EXPECT_EQ(Words(s.PlayerWords), (std::vector<std::string>{Cp("БАК"_cp)}));
  EXPECT_EQ(Lines(s), (std::vector<std::string>{Padded(" Слово БАК"_cp),
                                                Padded(" есть в словаре."_cp), Padded(kSecond)}));
  EXPECT_EQ(s.SideToMove, SecondSide);
  EXPECT_TRUE(s.ComputerWords.Used() == 0) << "the program makes no move";
  ExpectFullHintsOfThePosition();

  // 2. The second side: ДАР, into the second column.
  PlayWord(5, 6, "Р"_cp, "454656");
  EXPECT_EQ(Words(s.ComputerWords), (std::vector<std::string>{Cp("ДАР"_cp)}));
  EXPECT_EQ(Screen(363, 44, 3), Cp("ДАР"_cp));
  EXPECT_EQ(s.StatusLine3, kFirst);
  ExpectFullHintsOfThePosition();

  // 3. The first side passes.
  Key(VkSpace);
  EXPECT_EQ(s.SideToMove, SecondSide);
  EXPECT_EQ(Lines(s), ToMove(kSecond, 3, 3));
  EXPECT_EQ(s.ComputerWords.Used(), 1u);

  // 4. The second side: БАЛ, not in the dictionary, still taken.
  PlayWord(5, 3, "Л"_cp, "424353");
  EXPECT_EQ(Lines(s), (std::vector<std::string>{Padded(" Слова БАЛ"_cp),
                                                Padded(" нет  в словаре."_cp), Padded(kFirst)}));

  // 5. The first side tries ДАР again: the judge refuses it, the letter goes
  // and the first side is still to move; then ЛЯ.
  PlayWord(3, 6, "Р"_cp, "454636");
  EXPECT_EQ(Lines(s), (std::vector<std::string>{Padded(" Слово ДАР"_cp), Padded(" уже было !"_cp),
                                                Padded(kFirst)}));
  EXPECT_EQ(s.Board(3, 6), ' ');
  EXPECT_EQ(s.SideToMove, FirstSide);
  Key(VkRight);  // the next input brings the placing lines back
  EXPECT_EQ(Lines(s), ToMove(kFirst, 3, 6));
  PlayWord(5, 4, "Я"_cp, "4454");

  // 6. The second side: ДО; 7. the first side passes.
  PlayWord(3, 5, "О"_cp, "4535");
  Key(VkSpace);
  EXPECT_EQ(Words(s.PlayerWords), (std::vector<std::string>{Cp("БАК"_cp), Cp("ЛЯ"_cp)}));
  EXPECT_EQ(Words(s.ComputerWords),
            (std::vector<std::string>{Cp("ДАР"_cp), Cp("БАЛ"_cp), Cp("ДО"_cp)}));
  EXPECT_EQ(Lines(s), ToMove(kSecond, 5, 8));
  ExpectFullHintsOfThePosition();
  ASSERT_EQ(s.MoveHistory.size(), 7u);

  // BackSpace takes back move after move, passes too, either side's.
  struct Back {
    int side;  // to move afterwards
    std::vector<std::string> first, second;
    int emptied_row, emptied_col;  // the cell the move filled; 0 for a pass
  };
  const std::vector<Back> backs = {
      {FirstSide, {Cp("БАК"_cp), Cp("ЛЯ"_cp)}, {Cp("ДАР"_cp), Cp("БАЛ"_cp), Cp("ДО"_cp)}, 0, 0},
      {SecondSide, {Cp("БАК"_cp), Cp("ЛЯ"_cp)}, {Cp("ДАР"_cp), Cp("БАЛ"_cp)}, 3, 5},
      {FirstSide, {Cp("БАК"_cp)}, {Cp("ДАР"_cp), Cp("БАЛ"_cp)}, 5, 4},
      {SecondSide, {Cp("БАК"_cp)}, {Cp("ДАР"_cp)}, 5, 3},
      {FirstSide, {Cp("БАК"_cp)}, {Cp("ДАР"_cp)}, 0, 0},
      {SecondSide, {Cp("БАК"_cp)}, {}, 5, 6},
      {FirstSide, {}, {}, 3, 3},
  };
  for (const Back& back : backs) {
    Char(kBackSpace);
    EXPECT_EQ(s.SideToMove, back.side);
    EXPECT_EQ(Words(s.PlayerWords), back.first);
    EXPECT_EQ(Words(s.ComputerWords), back.second);
    EXPECT_EQ(s.PlayerWordCount, static_cast<int>(back.first.size()));
    if (back.emptied_row != 0) {
      EXPECT_EQ(s.Board(back.emptied_row, back.emptied_col), ' ');
    }
    // The columns show the lists as they are now.
    const int next = static_cast<int>(back.second.size()) + 2;
    EXPECT_EQ(Screen(363, 22 * next, 3), "   ");
    EXPECT_EQ(Lines(s), ToMove(back.side == FirstSide ? kFirst : kSecond,
                               LetterCount(s.PlayerWords), LetterCount(s.ComputerWords)));
    ExpectFullHintsOfThePosition();
  }
  EXPECT_EQ(s.Board, start);
  // Nothing is left to take back.
  Char(kBackSpace);
  EXPECT_EQ(s.Board, start);
  EXPECT_EQ(s.SideToMove, FirstSide);
}

// The last empty cell filled ends the game with both sides' letters; a
// take-back opens it again.
TEST_F(TwoPlayersTest, AFullBoardEndsTheGameAndTakingBackResumesIt) {
  const std::string cells =
      Cp(" ОКНО"_cp) + Cp("БАЛДА"_cp) + Cp("ЛАДАН"_cp) + Cp("БАЛДА"_cp) + Cp("ЛАДАН"_cp);
  ASSERT_EQ(OpenPosition(s, hp.platform, cells, Cp("ЛАДАН"_cp),
                         {Cp("ОКНО"_cp), Cp("БАЛ"_cp), Cp("ЛАД"_cp)}),
            "");
  ASSERT_EQ(s.SideToMove, SecondSide);
  PlayWord(2, 2, "Т"_cp, "222324");
  EXPECT_TRUE(s.GameOver);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{Cp(" Конец игры. Выход - Esc. "_cp),
                                                Padded(" Первый - букв 7 ."_cp),
                                                Padded(" Второй - букв 6 ."_cp)}));
  Char(kBackSpace);
  EXPECT_FALSE(s.GameOver);
  EXPECT_EQ(s.SideToMove, SecondSide);
  EXPECT_EQ(s.Board(2, 2), ' ');
  EXPECT_EQ(Words(s.ComputerWords), (std::vector<std::string>{Cp("БАЛ"_cp)}));
  // The words given with the position stay.
  Char(kBackSpace);
  EXPECT_EQ(Words(s.PlayerWords), (std::vector<std::string>{Cp("ОКНО"_cp), Cp("ЛАД"_cp)}));
  EXPECT_EQ(s.Board(2, 2), ' ');
}

// Leaving the mode at the second side's move hands that side to the
// computer, which moves at once; at the first side's move the game goes on
// against the computer, whose last word (the second side's) can be taken
// back.
TEST_F(TwoPlayersTest, LeavingTheModeHandsTheSecondSideToTheComputer) {
  Char(kCtrlD);
  PlayWord(3, 3, "К"_cp, "424333");
  ASSERT_EQ(s.SideToMove, SecondSide);
  Char(kCtrlD);
  EXPECT_FALSE(s.TwoPlayers);
  ASSERT_EQ(s.ComputerWords.Used(), 1u);
  EXPECT_EQ(s.TakeBackState, TakeBackAllowed);
  EXPECT_EQ(s.StatusLine3, "BackSpase - удалить слово."_cp);
  EXPECT_EQ(Screen(242, 22, 17), Cp("Игрок      Компик"_cp));
  ASSERT_EQ(s.MoveHistory.size(), 2u);
  EXPECT_EQ(s.MoveHistory.back().side, SecondSide);

  // Back to two players and the second side's word taken back there, then
  // played again by hand: off again, it is the computer's to take back.
  Char(kCtrlD);
  Char(kBackSpace);
  ASSERT_EQ(s.SideToMove, SecondSide);
  ASSERT_EQ(s.ComputerWords.Used(), 0u);
  PlayWord(5, 6, "Р"_cp, "454656");
  Char(kCtrlD);
  EXPECT_EQ(s.ComputerWords.Used(), 1u);
  EXPECT_EQ(s.TakeBackState, TakeBackAllowed);
  Char(kBackSpace);
  EXPECT_EQ(s.ComputerWords.Used(), 0u);
  EXPECT_EQ(s.Board(5, 6), ' ');
  EXPECT_EQ(s.HintWords[s.HintEnd], Cp("ДАР"_cp));
}

TEST_F(TwoPlayersTest, SwitchingDropsTheMoveInProgress) {
  s.CursorRow = 3;
  s.CursorCol = 3;
  Char("К"_cp[0]);
  ASSERT_EQ(s.LetterPlaced, 1);
  Char(kCtrlD);
  EXPECT_EQ(s.LetterPlaced, 0);
  EXPECT_EQ(s.Board(3, 3), ' ');
  EXPECT_EQ(Lines(s), ToMove(kFirst, 0, 0));
}

// Switched on at start-up, before the start word: the first side moves
// first, and a new game keeps the mode.
TEST_F(TwoPlayersTest, OnFromStartUpAndThroughANewGame) {
  FormCreate(s, hp.platform);
  SwitchTwoPlayers(s, hp.platform);
  hp.edit.SetText(Cp("БАЛДА"_cp));
  Edit1KeyDown(s, hp.platform, 13);
  PlayWord(3, 3, "К"_cp, "424333");
  EXPECT_EQ(s.SideToMove, SecondSide);
  EXPECT_EQ(s.ComputerWords.Used(), 0u);
  Char(14);  // Ctrl+N
  EXPECT_TRUE(s.TwoPlayers);
  EXPECT_EQ(s.SideToMove, FirstSide);
  EXPECT_TRUE(s.MoveHistory.empty());
}

}  // namespace
}  // namespace vorta
