#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/game_form.h"
#include "platform/headless/headless_platform.h"
#include "platform/key_codes.h"
#include "state/cp1251_literal.h"
#include "test_support.h"

namespace vorta {
namespace {

constexpr int kF3 = VkF1 + 2;

// A game played through the form's events, as the window delivers them,
// with a keeper that keeps what it is handed.
class GameFormKeeperTest : public ::testing::Test {
 protected:
  GameFormKeeperTest() {
    testing::WriteDictionary(
        "VORTAD.TXT", {std::string("БАК"_cp), std::string("ДАР"_cp), std::string("ЛАД"_cp)});
  }

  void Start(GameForm& form, const std::string& kept = {}) {
    form.KeepGameWith([this](const std::string& text) { handed.push_back(text); }, kept);
    form.OnCreate();
    form.State().PauseCalibration = 2;
    form.State().IntroDone = true;
  }
  void TypeStartWord(std::string_view word) {
    hp.edit.SetText(std::string(word));
    form.OnEdit1KeyDown(VkReturn);
  }
  void Char(char typed) {
    form.OnKeyDown('A');
    form.OnKeyPress(typed);
  }
  // `letter` at (row, col), then the path "RCRC..." traced and submitted.
  void PlayWord(int row, int col, std::string_view letter, std::string_view path) {
    GameState& s = form.State();
    s.CursorRow = row;
    s.CursorCol = col;
    Char(letter[0]);
    for (std::size_t i = 0; i + 1 < path.size(); i += 2) {
      s.CursorRow = path[i] - '0';
      s.CursorCol = path[i + 1] - '0';
      form.OnKeyDown(VkReturn);
    }
    form.OnKeyDown(VkReturn);
  }

  testing::ScopedWorkDir dir;
  HeadlessPlatform hp;
  GameForm form{hp.platform};
  std::vector<std::string> handed;
};

// Handed over after each event that changed the game, and only then; not
// while the start word is typed, when no game is on the board.
TEST_F(GameFormKeeperTest, TheGameIsHandedOverWhenItChanged) {
  Start(form);
  Char(kCtrlL);
  EXPECT_TRUE(handed.empty());
  TypeStartWord("БАЛДА"_cp);
  ASSERT_EQ(handed.size(), 1u);
  // The level switched before is the game's from its start word on.
  EXPECT_NE(handed[0].find("\nstart БАЛДА\nlevel 4\n"), std::string::npos) << handed[0];
  form.OnKeyDown(VkRight);
  EXPECT_EQ(handed.size(), 1u) << "a cursor step changes no game";

  PlayWord(3, 3, "К"_cp, "424333");  // БАК, and the computer's answer
  ASSERT_EQ(handed.size(), 2u) << "the letter and the tracing are no move yet";
  EXPECT_NE(handed[1].find("\nmove first БАК 2 2\nmove second "), std::string::npos) << handed[1];
  Char(kBackSpace);
  Char(kCtrlL);
  Char(kCtrlD);
  form.OnKeyDown(VkSpace);
  EXPECT_EQ(handed.size(), 6u);
  EXPECT_NE(handed[5].find("\nlevel 5\nplayers two\nto-move second\n"), std::string::npos)
      << handed[5];

  // A new game keeps the old one until its start word is in: F3 brings
  // the old one back.
  Char(kCtrlN);
  EXPECT_EQ(handed.size(), 6u);
  form.OnEdit1KeyDown(kF3);
  EXPECT_FALSE(hp.edit.Visible());
  EXPECT_TRUE(form.State().TwoPlayers);
  EXPECT_EQ(form.State().SideToMove, SecondSide);
  EXPECT_EQ(form.State().PlayerWords[1], "БАК"_cp);
  EXPECT_EQ(handed.size(), 6u) << "the game resumed is the game kept";
}

// Resumed in another run: board, lists, counts, the status lines and the
// take-back of the computer's word as they were.
TEST_F(GameFormKeeperTest, AResumedGameIsWhereItStood) {
  Start(form);
  TypeStartWord("БАЛДА"_cp);
  PlayWord(3, 3, "К"_cp, "424333");
  const GameState& played = form.State();
  ASSERT_EQ(played.ComputerWords.Used(), 1u);
  const std::string computer_word = played.ComputerWords[1];

  HeadlessPlatform next;
  GameForm resumed(next.platform);
  resumed.KeepGameWith([](const std::string&) {}, handed.back());
  resumed.OnCreate();
  ASSERT_EQ(resumed.ResumeGame(handed.back()), "");
  const GameState& s = resumed.State();
  EXPECT_FALSE(next.edit.Visible());
  EXPECT_EQ(s.Board, played.Board);
  EXPECT_EQ(s.PlayerWords[1], "БАК"_cp);
  EXPECT_EQ(s.PlayerWordCount, 1);
  EXPECT_EQ(s.ComputerWords[1], computer_word);
  EXPECT_EQ(s.StatusLine3, "BackSpase - удалить слово."_cp);
  EXPECT_EQ(next.canvas.ScreenText(242, 44, 3), "БАК"_cp);
  EXPECT_EQ(next.canvas.ScreenText(363, 44, computer_word.size()), computer_word);

  resumed.OnKeyPress(kBackSpace);
  EXPECT_EQ(s.Board, played.SavedBoard);
  EXPECT_EQ(s.ComputerWords.Used(), 0u);
}

// What cannot be resumed says why and changes nothing; F3 with nothing to
// resume is a key of the start word's box as any other.
TEST_F(GameFormKeeperTest, WhatCannotBeResumedChangesNothing) {
  Start(form);
  TypeStartWord("БАЛДА"_cp);
  std::string over = handed.back();
  over.replace(over.find("over no"), 7, "over yes");

  HeadlessPlatform next;
  GameForm fresh(next.platform);
  fresh.OnCreate();
  const BoardGrid board = fresh.State().Board;
  EXPECT_EQ(fresh.ResumeGame("vorta-game 1\nboard"), "it is cut short (no 'end' line at its end)");
  EXPECT_EQ(fresh.ResumeGame(over), "its game is over");
  EXPECT_TRUE(next.edit.Visible());
  EXPECT_EQ(fresh.State().Board, board);

  fresh.OnEdit1KeyDown(kF3);
  EXPECT_TRUE(next.edit.Visible());
  EXPECT_EQ(next.canvas.TextsAt(1, 529).size(), 1u) << "the start word's box had the key";
}

// A game the format has no letters for is played on, and said once.
TEST_F(GameFormKeeperTest, AGameThatCannotBeKeptIsSaidOnce) {
  Start(form);
  TypeStartWord("12 ab");
  form.OnKeyDown(VkRight);
  form.OnKeyDown(VkLeft);
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(hp.system.errors,
            (std::vector<std::string>{"this game is not kept: its start word '12 ФИ' holds a "
                                      "character other than the capitals А..Я"}));
}

}  // namespace
}  // namespace vorta
