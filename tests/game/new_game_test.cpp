/*
 * Checks the state at start-up and after NewGame, the draw of the start word from the dictionary,
 * the mapping of typed characters to Russian letters, and the start word typed by the player. The
 * fixture runs on the headless platform, whose scripted random numbers, edit box and recorded
 * canvas stand in for the real ones. Tests of the whole start-up call Start first; the dictionary
 * tests call NewGame on a fresh state directly.
 */
#include "game/new_game.h"

#include <gtest/gtest.h>

#include "form/form.h"
#include "platform/headless/headless_platform.h"
#include "state/cp1251_literal.h"
#include "state/game_state.h"
#include "state/letter_table.h"
#include "test_support.h"

namespace vorta {
namespace {

using testing::ScopedWorkDir;
using testing::WriteDictionary;

class NewGameTest : public ::testing::Test {
 protected:
  void Start() { FormCreate(s, hp.platform); }

  // Declared first so that the folder is there before the state is built and outlives it.
  ScopedWorkDir dir;
  HeadlessPlatform hp;
  GameState s;
};

TEST_F(NewGameTest, StartUpBoardLevelAndSound) {
  Start();
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      const char expected = BoardGrid::IsInner(r, c) ? ' ' : 'e';
      EXPECT_EQ(s.Board(r, c), expected) << r << "," << c;
    }
  }
  EXPECT_EQ(s.CursorRow, 2);
  EXPECT_EQ(s.CursorCol, 2);
  EXPECT_EQ(s.LevelText, "5");
  EXPECT_EQ(s.WordLength, 5);
  EXPECT_FALSE(s.SoundOn);
  EXPECT_EQ(s.TakeBackState, 1);
  EXPECT_TRUE(s.InputEnabled);
  EXPECT_EQ(s.MouseLetter, "0");
  EXPECT_TRUE(hp.edit.Visible());
  EXPECT_EQ(hp.canvas.FontSize(), 14);
  EXPECT_EQ(hp.canvas.FontCharset(), 204);
  EXPECT_EQ(hp.canvas.BrushColor(), colors::kNavy);
}

TEST_F(NewGameTest, NewGameResetsLevelButKeepsSoundAndCalibration) {
  Start();
  s.LevelText = "4";
  s.WordLength = 4;
  s.SoundOn = true;
  s.PauseCalibration = 80;
  s.PlayerWords[1] = "КОТ"_cp;
  // Lies beyond the first 100 entries, which a new game clears, so it must survive.
  s.FoundWords[150] = "ДОМ"_cp;
  NewGame(s, hp.platform);
  EXPECT_EQ(s.LevelText, "5");
  EXPECT_EQ(s.WordLength, 5);
  EXPECT_TRUE(s.SoundOn);
  EXPECT_EQ(s.PauseCalibration, 80);
  EXPECT_TRUE(s.PlayerWords[1].empty());
  EXPECT_EQ(s.FoundWords[150], "ДОМ"_cp);
}

TEST_F(NewGameTest, StartWordIsALineFrom1000To1999) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 2000; ++i) lines.push_back("L" + std::to_string(i));
  WriteDictionary(dir.Path() / "VORTAD.TXT", lines);
  const struct {
    double r;
    const char* word;
  } cases[] = {{0.0, "L1000"}, {0.5, "L1500"}, {0.9999999, "L1999"}};
  for (const auto& c : cases) {
    hp.system.scripted_random.push_back(c.r);
    NewGame(s, hp.platform);
    EXPECT_EQ(s.StartWord, c.word) << c.r;
    EXPECT_FALSE(s.DictFile.IsOpen());
  }
}

TEST_F(NewGameTest, ShortOrMissingDictionaryGivesEmptyStartWord) {
  NewGame(s, hp.platform);  // no file at all
  EXPECT_EQ(s.StartWord, "");

  // One line short of the lowest that can be drawn, so every draw runs past the end. The draws are
  // not scripted here, hence the repeats.
  std::vector<std::string> lines(999, "СЛОВО");
  WriteDictionary(dir.Path() / "VORTAD.TXT", lines);
  for (int i = 0; i < 20; ++i) {
    NewGame(s, hp.platform);
    EXPECT_EQ(s.StartWord, "");
  }
}

TEST(LetterTableTest, MapsBothLayoutsAndCases) {
  const struct {
    std::string_view typed;
    std::string_view letter;  // empty: no letter
  } cases[] = {
      {"q", "Й"_cp}, {"Q", "Й"_cp},    {"й"_cp, "Й"_cp}, {"Й"_cp, "Й"_cp}, {"f", "А"_cp},
      {"z", "Я"_cp}, {"я"_cp, "Я"_cp}, {"[", "Х"_cp},    {"]", "Ъ"_cp},    {";", "Ж"_cp},
      {"'", "Э"_cp}, {",", "Б"_cp},    {".", "Ю"_cp},    {"{", ""},        {"}", ""},
      {":", ""},     {"\"", ""},       {"<", ""},        {">", ""},        {"1", ""},
      {" ", ""},     {"ё"_cp, ""},     {"Ё"_cp, ""},
  };
  for (const auto& c : cases) {
    const char got = LetterTable(c.typed[0]);
    // LetterTable returns 0 for no letter, which becomes the empty string of the table. The
    // shifted signs have none, although [ gives Х.
    EXPECT_EQ(got == 0 ? std::string() : std::string(1, got), c.letter)
        << "typed byte " << static_cast<int>(static_cast<unsigned char>(c.typed[0]));
  }
}

struct TypedStartWord {
  std::string text;
  // 13 is Enter and 27 is Escape. Enter refuses the four characters of abcd, while Escape takes a
  // short text and fills it up with spaces, so АБ becomes АБ and three spaces. Only the first five
  // characters count: abcdefg gives ФИСВУ. Digits and spaces stay as typed.
  int key;
  bool accepted;
  std::string row4;  // columns 1..7 when accepted
};

TEST_F(NewGameTest, TypedStartWords) {
  const TypedStartWord cases[] = {
      {std::string("слово"_cp), 13, true, "e" + std::string("СЛОВО"_cp) + "e"},
      {"abcdefg", 13, true, "e" + std::string("ФИСВУ"_cp) + "e"},
      {"", 27, true, "e     e"},
      {std::string("АБ"_cp), 27, true, "e" + std::string("АБ"_cp) + "   e"},
      {"abcd", 13, false, ""},
      {"12 ab", 13, true, "e12 " + std::string("ФИ"_cp) + "e"},
      {"slovo", 65, false, ""},
  };
  for (const auto& c : cases) {
    // Runs start-up again on the same state, which empties the board and shows the edit box for
    // the next case.
    Start();
    hp.edit.SetText(c.text);
    hp.canvas.ClearOps();
    Edit1KeyDown(s, hp.platform, c.key);
    EXPECT_EQ(hp.canvas.TextsAt(1, 529).front().font_size, 12) << c.text;
    if (c.accepted) {
      EXPECT_EQ(s.Board.Row(4), c.row4) << c.text;
      EXPECT_EQ(s.StartWord, c.row4.substr(1, 5)) << c.text;
      EXPECT_FALSE(hp.edit.Visible());
      // An accepted word wipes the line drawn there with spaces; a refused one leaves that single
      // text standing.
      EXPECT_EQ(hp.canvas.TextsAt(1, 529).back().text, std::string(51, ' '));
    } else {
      EXPECT_EQ(s.Board.Row(4), "e     e") << c.text;
      EXPECT_TRUE(hp.edit.Visible());
      EXPECT_EQ(hp.canvas.TextsAt(1, 529).size(), 1u);
    }
    EXPECT_EQ(hp.canvas.FontSize(), 14);
  }
}

}  // namespace
}  // namespace vorta
