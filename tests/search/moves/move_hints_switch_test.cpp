#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "input/keyboard.h"
#include "search/moves/move_hints.h"

namespace vorta {
namespace {

using testing::Cp;

constexpr int kHintX = 492;

// Start word ВОЛНА: ВОЛК and ЛОТ can be traced through one new letter,
// ТОН cannot.
class MoveHintsSwitchTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    WriteWords({Cp("ВОЛК"_cp), Cp("ЛОТ"_cp), Cp("ТОН"_cp)});
    StartGame("ВОЛНА"_cp);
  }
  void Char(char ch) {
    FormKeyDown(s, hp.platform, 'A');
    FormKeyPress(s, hp.platform, ch);
  }
  // What the hint column shows, top down, up to its first blank line.
  std::vector<std::string> Column() const {
    std::vector<std::string> lines;
    for (int i = 1; i <= 23; ++i) {
      std::string line = hp.canvas.ScreenText(kHintX, 20 * i + 8, 10);
      line.erase(line.find_last_not_of(std::string(" \0", 2)) + 1);
      if (line.empty()) break;
      lines.push_back(line);
    }
    return lines;
  }
};

// The words of the full hints, one per move.
std::vector<std::string> Words(const MoveHints& hints) {
  std::vector<std::string> words;
  for (const Move& move : hints.moves) words.push_back(move.word);
  return words;
}

TEST_F(MoveHintsSwitchTest, CtrlFShowsTheFullHintsAndBackTheComputersOnes) {
  hp.canvas.ClearOps();
  Char(kCtrlF);
  ASSERT_TRUE(s.FullHints.shown);
  // One entry per move: each word fits in two cells.
  const std::vector<std::string> moves{Cp("ВОЛК"_cp), Cp("ВОЛК"_cp), Cp("ЛОТ"_cp), Cp("ЛОТ"_cp)};
  EXPECT_EQ(Column(), moves);
  // The first is selected, the others aqua.
  for (const auto& op : hp.canvas.TextsAt(kHintX, 28)) {
    if (op.text.empty()) continue;  // the computer's empty column, rebuilt first
    EXPECT_EQ(op.font_color, colors::kYellow);
    EXPECT_EQ(op.brush, colors::kPurple);
    EXPECT_EQ(op.font_size, 14);
  }
  for (const auto& op : hp.canvas.TextsAt(kHintX, 48)) {
    EXPECT_EQ(op.font_color, colors::kAqua);
    EXPECT_EQ(op.brush, colors::kNavy);
    EXPECT_EQ(op.font_size, 14);
  }

  // A letter put down but not yet in a word is no part of the position.
  s.CursorRow = 3;
  s.CursorCol = 4;
  Char('r');  // К
  ASSERT_EQ(s.LetterPlaced, 1);
  EXPECT_EQ(Words(s.FullHints), moves);
  FormKeyDown(s, hp.platform, VkEscape);

  // The computer's move changes the board: the column follows it.
  hp.canvas.ClearOps();
  FormKeyDown(s, hp.platform, VkSpace);
  ASSERT_FALSE(s.ComputerWords[1].empty());
  EXPECT_EQ(s.FullHints.board, s.Board);
  EXPECT_EQ(Column(), Words(s.FullHints));

  // Off again: the computer's hints as they stood, nothing of theirs moved.
  const auto hints = s.HintWords;
  const int shown = s.HintShown;
  hp.canvas.ClearOps();
  Char(kCtrlF);
  EXPECT_FALSE(s.FullHints.shown);
  std::vector<std::string> computer;
  for (int i = 1; i <= shown; ++i) computer.push_back(hints[i]);
  while (!computer.empty() && computer.back().empty()) computer.pop_back();
  EXPECT_EQ(Column(), computer);
  EXPECT_EQ(s.HintShown, shown);
}

// The player's own words are moves too: merged into the list's in its
// order, a word in both once; the file is looked at again at each refresh.
TEST_F(MoveHintsSwitchTest, TheFullHintsTakeThePlayersOwnWords) {
  const auto file = dir.Path() / "words.txt";
  testing::WriteFile(file, "кол\nлот\n");
  s.OwnWords.Assign(file.string());
  Char(kCtrlF);
  EXPECT_EQ(Words(s.FullHints),
            (std::vector<std::string>{Cp("ВОЛК"_cp), Cp("ВОЛК"_cp), Cp("КОЛ"_cp), Cp("КОЛ"_cp),
                                      Cp("ЛОТ"_cp), Cp("ЛОТ"_cp)}));
  EXPECT_EQ(Column(), Words(s.FullHints));

  testing::WriteFile(file, "лот\n");
  EXPECT_TRUE(RefreshMoveHints(s, s.FullHints));
  EXPECT_EQ(Words(s.FullHints),
            (std::vector<std::string>{Cp("ВОЛК"_cp), Cp("ВОЛК"_cp), Cp("ЛОТ"_cp), Cp("ЛОТ"_cp)}));
  EXPECT_FALSE(RefreshMoveHints(s, s.FullHints)) << "nothing changed";
}

}  // namespace
}  // namespace vorta
