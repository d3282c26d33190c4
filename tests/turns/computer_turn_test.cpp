/*
 * Puts a game into a known position, runs JudgeWord or a whole ComputerTurn on it, and checks what
 * is left in the state and on the recording canvas. A test that needs a dictionary writes it
 * before starting the game, then sets up either a traced word or a pass with CmdSpace. The games
 * start from ВОЛНА in row 4 of a field whose rows and columns run from 2 to 6. Words are held one
 * byte to a letter, so byte sizes serve as letter counts, and the word lists start at index 1.
 */
#include "turns/computer_turn.h"

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "turns/word_judge.h"

namespace vorta {
namespace {

using testing::Cp;

class TurnTest : public testing::GameFixture {
 protected:
  // The player's word: its letters traced, its new letter at (row, col).
  void Traced(std::string_view word, int row, int col) {
    // Slots left from a longer word would stay filled behind a shorter one, so all are emptied
    // first. ЛТ then fills slots 1 and 2, with TracedCount 2.
    s.TracedLetters.ClearAll();
    for (std::size_t i = 0; i < word.size(); ++i) s.TracedLetters[i + 1] = std::string(1, word[i]);
    s.TracedCount = static_cast<int>(word.size());
    s.NewRow = row;
    s.NewCol = col;
    s.LetterPlaced = 1;
    s.Command = CmdSubmit;
  }

  // Compares the stored lines and also the last text drawn at each line's place, so a line changed
  // without being repainted fails. Something must have been drawn at all three places before this
  // is called.
  void ExpectStatus(std::string_view l1, std::string_view l2, std::string_view l3) {
    EXPECT_EQ(s.StatusLine1, l1);
    EXPECT_EQ(s.StatusLine2, l2);
    EXPECT_EQ(s.StatusLine3, l3);
    EXPECT_EQ(hp.canvas.TextsAt(33, 440).back().text, l1);
    EXPECT_EQ(hp.canvas.TextsAt(33, 462).back().text, l2);
    EXPECT_EQ(hp.canvas.TextsAt(33, 484).back().text, l3);
  }
};

TEST_F(TurnTest, JudgeRefusesPlayedWords) {
  WriteWords({Cp("КОТ"_cp)});
  StartGame("ВОЛНА"_cp);
  s.ComputerWords[1] = Cp("ЛОТ"_cp);
  s.PlayerWords[1] = Cp("ЖУК"_cp);  // not in the dictionary, still played
  s.PlayerWordCount = 1;
  // One word from each source of refusal: the computer's list, the player's list and the starting
  // row.
  for (std::string_view word : {"ЛОТ"_cp, "ЖУК"_cp, "ВОЛНА"_cp}) {
    // A refusal takes the letter off the board again, so the cell is refilled each round;
    // otherwise the check for a blank would prove nothing.
    s.Board(3, 4) = 'X';
    Traced(word, 3, 4);
    hp.system.beeps = 0;
    s.SoundOn = true;
    JudgeWord(s, hp.platform);
    EXPECT_FALSE(s.WordAccepted);
    EXPECT_EQ(s.Board(3, 4), ' ');
    EXPECT_EQ(s.PlayerWordCount, 1);
    EXPECT_EQ(hp.system.beeps, 4);
    std::string line1 = Cp(" Слово "_cp) + Cp(word);
    // Status lines are 26 characters wide: the heading takes 7 and ЛОТ 3, so 16 blanks follow.
    line1.resize(26, ' ');
    ExpectStatus(line1, " уже было !               "_cp, std::string(26, ' '));
  }
}

// The dictionary changes the wording but not the verdict: ЖУК is missing from it and is still
// accepted, without a beep although sound is on.
TEST_F(TurnTest, JudgeAcceptsNewWordsInOrOutOfTheDictionary) {
  WriteWords({Cp("КОТ"_cp), Cp("ВОДОПРОВОД"_cp)});
  StartGame("ВОЛНА"_cp);
  const struct {
    std::string_view word;
    std::string_view head;
    std::string_view line2;
  } cases[] = {
      {"КОТ"_cp, " Слово "_cp, " есть в словаре.          "_cp},
      {"ЖУК"_cp, " Слова "_cp, " нет  в словаре.          "_cp},
      {"ВОДОПРОВОД"_cp, " Слово "_cp, " есть в словаре.          "_cp},
  };
  int count = 0;
  for (const auto& c : cases) {
    s.Board(3, 4) = 'X';
    Traced(c.word, 3, 4);
    s.SoundOn = true;
    JudgeWord(s, hp.platform);
    EXPECT_TRUE(s.WordAccepted);
    EXPECT_EQ(s.Board(3, 4), 'X');
    EXPECT_EQ(s.PlayerWords[++count], c.word);
    EXPECT_EQ(s.PlayerWordCount, count);
    // Acceptance uses up the move: the new cell and the traced letters are reset, so the next
    // round has to call Traced again.
    EXPECT_EQ(s.NewRow, 0);
    EXPECT_TRUE(s.TracedLetters[1].empty());
    std::string line1 = Cp(c.head) + Cp(c.word);
    line1.resize(26, ' ');
    ExpectStatus(line1, c.line2, " Компьютер думает...      "_cp);
  }
  EXPECT_EQ(hp.system.beeps, 0);
}

TEST_F(TurnTest, WordFillingTheLastCellEndsTheGameWithoutSearch) {
  WriteWords({Cp("КОТ"_cp)});
  StartGame("ВОЛНА"_cp);
  // With ВОЛНА in row 4 these rows take all 25 cells.
  for (int r : {2, 3, 5, 6}) SetInnerRow(r, "ААААА"_cp);
  s.ComputerWords[1] = Cp("АААААААА"_cp);  // 8 letters
  Traced("ААА"_cp, 2, 2);
  ComputerTurn(s, hp.platform);
  EXPECT_TRUE(s.GameOver);
  EXPECT_TRUE(s.GameEndedThisTurn);
  EXPECT_EQ(PassesDrawn(), 0);
  // The 3 letters are those of ААА, accepted in this same turn, so the totals must be taken after
  // the judging.
  ExpectStatus(" Конец игры. Выход - Esc. "_cp, " Игрок - букв 3 .       "_cp,
               " Компьютер - букв 8 .     "_cp);
  EXPECT_FALSE(s.DictFile.IsOpen());
}

TEST_F(TurnTest, EndOfGameCountsLetters) {
  StartGame("ВОЛНА"_cp);
  for (int r : {2, 3, 5, 6}) SetInnerRow(r, "ААААА"_cp);
  s.PlayerWords[1] = Cp("ААААА"_cp);
  s.PlayerWords[2] = Cp("ААААААА"_cp);  // 12 letters in all
  s.PlayerWordCount = 2;
  s.ComputerWords[1] = Cp("ААААААААА"_cp);
  // A pass adds no word, so the totals come from the preset lists alone: 5 + 7 against 9.
  s.Command = CmdSpace;
  ComputerTurn(s, hp.platform);
  ExpectStatus(" Конец игры. Выход - Esc. "_cp, " Игрок - букв 12 .       "_cp,
               " Компьютер - букв 9 .     "_cp);
}

TEST_F(TurnTest, PassWithNoWordAtAnyLengthEndsTheGame) {
  // The board has no Щ and a move adds a single letter, so this word can never fit.
  WriteWords({Cp("ЩЩЩЩЩ"_cp)});
  StartGame("ВОЛНА"_cp);
  s.Command = CmdSpace;
  ComputerTurn(s, hp.platform);
  EXPECT_EQ(PassesDrawn(), 4);  // 5, 4, 3 and 2 letters
  EXPECT_GE(hp.canvas.CountTexts(" у меня нет хода.        "_cp), 1);
  EXPECT_TRUE(s.GameOver);
  // The length has come down from 5 and stays at the last one searched when the game ends this
  // way.
  EXPECT_EQ(s.WordLength, 2);
  EXPECT_EQ(s.StatusLine1, " Конец игры. Выход - Esc. "_cp);
}

struct LevelCase {
  const char* name;
  std::string level;
  int passes;
};

TEST_F(TurnTest, ComputerPlaysTheLongestWordFromItsLevelDown) {
  const LevelCase cases[] = {{"level 5: empty five-letter pass first", "5", 2},
                             {"level 4: no five-letter pass", "4", 1}};
  WriteWords({Cp("ВОЛК"_cp)});
  for (const auto& c : cases) {
    StartGame("ВОЛНА"_cp);
    // Drawing from before the turn is dropped, so the passes counted below belong to this turn.
    hp.canvas.ClearOps();
    s.LevelText = c.level;
    s.WordLength = c.level == "5" ? 5 : 4;
    s.SoundOn = true;
    hp.system.beeps = 0;
    s.Command = CmdSpace;
    ComputerTurn(s, hp.platform);
    EXPECT_EQ(PassesDrawn(), c.passes) << c.name;
    EXPECT_EQ(s.ComputerWords[1], "ВОЛК"_cp) << c.name;
    // At level 5 the word was found with length 4, so this shows that the length goes back to the
    // level after the move.
    EXPECT_EQ(s.WordLength, c.level == "5" ? 5 : 4) << c.name;
    EXPECT_FALSE(s.GameOver) << c.name;
    EXPECT_EQ(hp.system.beeps, 8) << c.name;
    // К fits both above and below the Л of row 4, so the cell is read from the state instead of
    // being fixed here.
    const int r = s.MarkRow, col = s.MarkCol;
    EXPECT_EQ(s.Board(r, col), "К"_cp[0]) << c.name;
    EXPECT_EQ(s.StatusLine1, "Стрелками выбирайте место "_cp);
  }
}

TEST_F(TurnTest, ComputerWordIsShownAlongItsPath) {
  WriteWords({Cp("ВОЛК"_cp)});
  StartGame("ВОЛНА"_cp);
  s.Command = CmdSpace;
  ComputerTurn(s, hp.platform);
  ASSERT_EQ(s.ComputerWords[1], "ВОЛК"_cp);
  // The placed letter yellow on purple; the letters it runs over on maroon.
  int purple = 0;
  int maroon = 0;
  for (const auto& op : hp.canvas.Texts()) {
    // Longer yellow texts are skipped, since the word's path is drawn one letter at a time.
    if (op.font_color != colors::kYellow || op.text.size() != 1) continue;
    if (op.brush == colors::kPurple && op.text == "К"_cp) ++purple;
    if (op.brush == colors::kMaroon) ++maroon;
  }
  EXPECT_GE(purple, 1);
  EXPECT_GE(maroon, 3);
  EXPECT_EQ(hp.canvas.FontColor(), colors::kWhite);
  EXPECT_EQ(hp.canvas.BrushColor(), colors::kNavy);
}

TEST_F(TurnTest, WithoutDictionaryWordsAreAcceptedAndTheGameEnds) {
  StartGame("ВОЛНА"_cp);
  s.Board(3, 4) = "Т"_cp[0];
  Traced("ЛТ"_cp, 3, 4);
  ComputerTurn(s, hp.platform);
  EXPECT_TRUE(s.WordAccepted);
  EXPECT_EQ(s.PlayerWords[1], "ЛТ"_cp);
  // With no dictionary ЛТ counts as not found yet is kept, and the search has nothing to play, so
  // the game ends in the same turn.
  EXPECT_GE(hp.canvas.CountTexts(" нет  в словаре.          "_cp), 1);
  EXPECT_TRUE(s.GameOver);
  EXPECT_EQ(s.StatusLine2, " Игрок - букв 2 .       "_cp);
}

// The player's own words are the player's: where only one of them fits,
// the computer has no move.
TEST_F(TurnTest, TheComputerNeverPlaysThePlayersOwnWords) {
  // ЖИРАФ cannot be made with one new letter, while КОЛ and ВОЛК both could, so any computer move
  // here would have to come from the player's own words.
  WriteWords({Cp("ЖИРАФ"_cp)});
  testing::WriteFile(dir.Path() / "words.txt", "КОЛ\nволк\n");
  s.OwnWords.Assign((dir.Path() / "words.txt").string());
  StartGame("ВОЛНА"_cp);
  s.Command = CmdSpace;
  ComputerTurn(s, hp.platform);
  EXPECT_TRUE(s.ComputerWords[1].empty());
  EXPECT_GT(hp.canvas.CountTexts(" у меня нет хода.        "_cp), 0);
  EXPECT_TRUE(s.GameOver);
}

}  // namespace
}  // namespace vorta
