#include "state/kept_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/position.h"
#include "game_fixture.h"
#include "platform/cp1251.h"
#include "platform/key_codes.h"
#include "state/level.h"
#include "state/position_format.h"

namespace vorta {
namespace {

using testing::Cp;

// Start word БАЛДА in row 4, a few words for the computer.
class KeptGameTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    WriteWords({Cp("БАК"_cp), Cp("ДАР"_cp), Cp("ЛАД"_cp), Cp("ДАЛ"_cp), Cp("КОТ"_cp)});
    StartGame("БАЛДА"_cp);
    s.PauseCalibration = 2;
  }

  std::string Text() {
    std::string why_not;
    const std::string text = KeptGameText(s, why_not);
    EXPECT_EQ(why_not, "");
    return text;
  }

  // The game read back from its text into a fresh record is the game.
  void ExpectRoundTrip(const char* step) {
    SCOPED_TRACE(step);
    const std::string text = Text();
    KeptGame game;
    ASSERT_EQ(ReadKeptGame(text, game), "") << text;
    GameState back;
    PutKeptGame(back, game);
    EXPECT_EQ(back.Board, s.Board);
    EXPECT_EQ(back.StartWord, s.StartWord);
    for (std::size_t i = 1; i <= 24; ++i) {
      EXPECT_EQ(back.PlayerWords[i], s.PlayerWords[i]) << i;
      EXPECT_EQ(back.ComputerWords[i], s.ComputerWords[i]) << i;
    }
    EXPECT_EQ(back.PlayerWordCount, s.PlayerWordCount);
    ASSERT_EQ(back.MoveHistory.size(), s.MoveHistory.size());
    for (std::size_t k = 0; k < s.MoveHistory.size(); ++k) {
      EXPECT_EQ(back.MoveHistory[k].before, s.MoveHistory[k].before) << k;
      EXPECT_EQ(back.MoveHistory[k].side, s.MoveHistory[k].side) << k;
      EXPECT_EQ(back.MoveHistory[k].word, s.MoveHistory[k].word) << k;
    }
    EXPECT_EQ(back.TakeBackState, s.TakeBackState);
    // The saved board counts where a take-back would put it back.
    if (!s.TwoPlayers && s.TakeBackState == TakeBackAllowed && s.ComputerWords.Used() > 0) {
      EXPECT_EQ(back.SavedBoard, s.SavedBoard);
    }
    EXPECT_EQ(back.LevelText, s.LevelText);
    EXPECT_EQ(back.WordLength, LevelNumber(s));
    EXPECT_EQ(back.TwoPlayers, s.TwoPlayers);
    EXPECT_EQ(back.SideToMove, s.SideToMove);
    EXPECT_EQ(back.GameOver, s.GameOver);
    EXPECT_EQ(back.Opponent, s.Opponent);
    EXPECT_EQ(back.StrictDictionary, s.StrictDictionary);
    // And written again, the same text.
    std::string why_not;
    EXPECT_EQ(KeptGameText(back, why_not), text);
  }
};

// Against the computer and with two players: words, passes, take-backs of
// either kind, a switch of level and of mode.
TEST_F(KeptGameTest, AGameReadBackIsTheGame) {
  ExpectRoundTrip("the start word");
  PlayWord(3, 3, "К"_cp, "424333");  // БАК, and the computer answers
  ASSERT_EQ(s.ComputerWords.Used(), 1u);
  ExpectRoundTrip("a word and the computer's answer");
  Key(VkSpace);
  ExpectRoundTrip("a pass and the computer's answer");
  Char(kBackSpace);
  ASSERT_EQ(s.TakeBackState, TakeBackRefused);
  ExpectRoundTrip("the computer's word taken back");
  Char(kCtrlL);
  ExpectRoundTrip("the level switched");
  Char(kCtrlD);
  ExpectRoundTrip("two players");
  Key(VkSpace);
  ExpectRoundTrip("a pass with two players");
  Char(kBackSpace);
  Char(kBackSpace);
  ExpectRoundTrip("two moves taken back with two players");
  Char(kCtrlD);
  ExpectRoundTrip("the computer again");
  // Another opponent and the strict dictionary are kept too.
  s.Opponent = OpponentLevel::kMaster;
  s.StrictDictionary = true;
  EXPECT_NE(Text().find("\nopponent master\nstrict yes\n"), std::string::npos) << Text();
  ExpectRoundTrip("the master and the strict dictionary");
}

TEST_F(KeptGameTest, TheTextOfAGame) {
  Char(kCtrlD);
  PlayWord(3, 3, "К"_cp, "424333");  // БАК
  Key(VkSpace);
  EXPECT_EQ(Text(),
            "vorta-game 1\n"
            "board ...../.К.../БАЛДА/...../.....\n"
            "start БАЛДА\n"
            "level 5\n"
            "players two\n"
            "to-move first\n"
            "over no\n"
            "take-back allowed\n"
            "move first БАК 2 2\n"
            "move second pass\n"
            "end\n");

  // A position given has its words, and nothing before it to take back.
  const std::string board = std::string(6, ' ') + Cp("К"_cp) + std::string(3, ' ') +
                            Cp("БАЛДА"_cp) + std::string(4, ' ') + Cp("Р"_cp) +
                            std::string(5, ' ');
  ASSERT_EQ(OpenPosition(s, hp.platform, board, Cp("БАЛДА"_cp), {Cp("БАК"_cp), Cp("ДАР"_cp)}), "");
  PlayWord(2, 3, "О"_cp, "233343");  // ОКА
  EXPECT_EQ(Text(),
            "vorta-game 1\n"
            "board .О.../.К.../БАЛДА/....Р/.....\n"
            "start БАЛДА\n"
            "level 5\n"
            "players two\n"
            "to-move second\n"
            "over no\n"
            "take-back refused\n"
            "word first БАК\n"
            "word second ДАР\n"
            "move first ОКА 1 2\n"
            "end\n");
  ExpectRoundTrip("a given position and a move");
}

// Against the computer, its word can be taken back to the board it saved,
// the one before its move.
TEST_F(KeptGameTest, TheTakeBackKeepsItsBoard) {
  PlayWord(3, 3, "К"_cp, "424333");
  ASSERT_EQ(s.TakeBackState, TakeBackAllowed);
  ASSERT_EQ(s.ComputerWords.Used(), 1u);
  std::string saved;
  for (int r = 2; r <= 6; ++r) saved += s.SavedBoard.Row(r).substr(1, 5);
  EXPECT_NE(Text().find("\nsaved " + WriteCells(saved, true) + "\n"), std::string::npos)
      << Text();
  // Read back, BackSpace takes the computer's word off as it would have.
  KeptGame game;
  ASSERT_EQ(ReadKeptGame(Text(), game), "");
  const BoardGrid before = s.SavedBoard;
  PutKeptGame(s, game);
  Char(kBackSpace);
  EXPECT_EQ(s.Board, before);
  EXPECT_EQ(s.ComputerWords.Used(), 0u);
}

// A game typed from a start word the format has no letters for is not kept,
// and says why.
TEST_F(KeptGameTest, AStartWordOfOtherCharactersIsNotKept) {
  Key(VkEscape);
  StartGame("12 ab");
  std::string why_not;
  EXPECT_EQ(KeptGameText(s, why_not), "");
  EXPECT_EQ(why_not, "its start word '12 ФИ' holds a character other than the capitals А..Я");
}

// What a text must be, and the message for each way it is not.
TEST_F(KeptGameTest, RefusesWhatItCannotTrust) {
  PlayWord(3, 3, "К"_cp, "424333");
  const std::string good = Text();
  const auto replaced = [&good](std::string_view from, std::string_view to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    std::string text;
    std::string fault;
  } cases[] = {
      {"", "it is empty"},
      {"vorta-ga", "it is cut short"},
      {"КОШКА\r\nДОМ\r\n", "it is not a game kept by this program (no 'vorta-game 1' line)"},
      {replaced("\n", "\r\n"), "it is not a game kept by this program (no 'vorta-game 1' line)"},
      {replaced("vorta-game 1", "vorta-game 2"),
       "it was kept by a newer version of the program (vorta-game 2; this one reads "
       "vorta-game 1)"},
      {good.substr(0, good.size() - 4), "it is cut short (no 'end' line at its end)"},
      {replaced("level 5", "level 7"), "line 4: the level is 5 or 4"},
      {replaced("start БАЛДА\nlevel 5", "level 5\nstart БАЛДА"),
       "line 3: expected 'start ...', found 'level 5'"},
      {replaced("players one", "players three"),
       "line 5: expected 'players one' or 'players two'"},
      {replaced("board ", "board К"), "line 2: 26 cells, expected 25"},
      {replaced("\nend", "\nend\nend"), "line 13: expected a 'word' or 'move' line, or 'end', "
                                        "found 'end'"},
      {replaced("БАК 2 2", "БАК 2 9"), "line 10: the row and column are 1 to 5"},
      {replaced("БАК 2 2", "БАК 1 1"),
       "no game reaches its position: the word БАК cannot have put its letter at row 1, "
       "column 1"},
      {replaced("board ...../.К", "board К..../.К"),
       "no game reaches its position: К at row 1, column 1 is not joined to the start word"},
      {replaced("\nsaved ...../.К.../БАЛДА/...../.....", ""),
       "no 'saved' board for the take-back it allows"},
      {replaced("saved ...../.К.../", "saved ...../...../"),
       "line 9: the 'saved' board is not the one before the computer's last word"},
  };
  for (const auto& c : cases) {
    KeptGame game;
    EXPECT_EQ(ReadKeptGame(c.text, game), c.fault) << c.text;
  }
}

// Cut at any byte, the text is refused with a message, never taken.
TEST_F(KeptGameTest, ATextCutAtAnyByteIsRefused) {
  Char(kCtrlD);
  PlayWord(3, 3, "К"_cp, "424333");
  Key(VkSpace);
  const std::string text = Text();
  for (std::size_t size = 0; size < text.size(); ++size) {
    KeptGame game;
    EXPECT_NE(ReadKeptGame(text.substr(0, size), game), "") << size;
  }
}

}  // namespace
}  // namespace vorta
