#include <gtest/gtest.h>

#include "game/take_back.h"
#include "game_fixture.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/player_move.h"

namespace vorta {
namespace {

using testing::Cp;

// Start word ВОЛНА in row 4; the dictionary holds words the computer can
// answer with.
class InputTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    WriteWords({Cp("ВОЛК"_cp), Cp("ЛОТ"_cp), Cp("ТОН"_cp)});
    StartGame("ВОЛНА"_cp);
  }

  void Key(int vk) { FormKeyDown(s, hp.platform, vk); }
  // A typed character: as on the real window, its key-down comes first.
  void Char(std::string_view ch) {
    FormKeyDown(s, hp.platform, 'A');
    FormKeyPress(s, hp.platform, ch[0]);
  }
  void Click(int x, int y) { FormMouseDown(s, hp.platform, x, y); }
  void CursorTo(int r, int c) {
    s.CursorRow = r;
    s.CursorCol = c;
  }
  // Centre of board cell (r, c) on screen.
  static int X(int c) { return 11 * (c + 3) + 5; }
  static int Y(int r) { return 22 * (r - 1) + 10; }
};

TEST_F(InputTest, CursorMovesAndStopsAtTheEdges) {
  const struct {
    int key;
    int presses;
    int row, col;
  } cases[] = {
      {VkRight, 3, 2, 5}, {VkRight, 5, 2, 6}, {VkDown, 9, 6, 2}, {VkLeft, 2, 2, 2}, {VkUp, 1, 2, 2},
  };
  for (const auto& c : cases) {
    CursorTo(2, 2);
    for (int i = 0; i < c.presses; ++i) Key(c.key);
    EXPECT_EQ(s.CursorRow, c.row) << c.key;
    EXPECT_EQ(s.CursorCol, c.col) << c.key;
  }
}

TEST_F(InputTest, PlacingNeedsAnEmptyCellWithAnOrthogonalLetter) {
  const struct {
    const char* name;
    int row, col;
    bool placed;
  } cases[] = {
      {"occupied", 4, 3, false},
      {"letter below, at the edge", 3, 2, true},
      {"no neighbour at all", 2, 2, false},
      {"letter below", 3, 4, true},
  };
  for (const auto& c : cases) {
    StartGame("ВОЛНА"_cp);
    CursorTo(c.row, c.col);
    Char("ф"_cp);
    EXPECT_EQ(s.LetterPlaced == 1, c.placed) << c.name;
    if (c.placed) {
      EXPECT_EQ(s.Board(c.row, c.col), "Ф"_cp[0]) << c.name;
      EXPECT_EQ(s.StatusLine1, " Нажимайте Enter последо- "_cp) << c.name;
    }
  }
  // A letter only diagonally next to the cell does not count.
  StartGame("ВОЛНА"_cp);
  s.Board(4, 2) = ' ';  // now (3,2) touches nothing but (4,3) diagonally
  CursorTo(3, 2);
  Char("f");
  EXPECT_EQ(s.LetterPlaced, 0);
  EXPECT_EQ(s.Board(3, 2), ' ');
}

TEST_F(InputTest, BothLayoutsAndShiftBracket) {
  const struct {
    std::string_view typed;
    char placed;  // 0: nothing
  } cases[] = {
      {"ф"_cp, "Ф"_cp[0]}, {"a", "Ф"_cp[0]}, {"A", "Ф"_cp[0]}, {"[", "Х"_cp[0]}, {"{", 0}, {"1", 0},
  };
  for (const auto& c : cases) {
    StartGame("ВОЛНА"_cp);
    CursorTo(3, 4);
    Char(c.typed);
    EXPECT_EQ(s.Board(3, 4), c.placed ? c.placed : ' ') << c.typed;
  }
}

TEST_F(InputTest, Tracing) {
  CursorTo(3, 4);
  Char("т"_cp);  // Т above Л
  ASSERT_EQ(s.LetterPlaced, 1);
  const auto enter_at = [&](int r, int c) {
    CursorTo(r, c);
    Key(VkReturn);
  };
  enter_at(4, 6);  // any first letter, far from the new one: А
  EXPECT_EQ(s.TracedPath, "46");
  enter_at(4, 6);  // one letter cannot be finished
  EXPECT_EQ(s.TracedCount, 1);
  EXPECT_EQ(s.LetterPlaced, 1);
  enter_at(3, 5);  // diagonal: refused
  enter_at(2, 6);  // empty: refused
  EXPECT_EQ(s.TracedPath, "46");
  enter_at(4, 5);
  enter_at(4, 6);  // back to a traced cell: refused
  EXPECT_EQ(s.TracedPath, "4645");
  // Finishing a word that misses the new letter drops the move silently.
  enter_at(4, 5);
  EXPECT_EQ(s.LetterPlaced, 0);
  EXPECT_EQ(s.Board(3, 4), ' ');
  EXPECT_TRUE(s.TracedPath.empty());
  EXPECT_TRUE(s.PlayerWords[1].empty());
}

TEST_F(InputTest, TracedWordIsSubmittedOnTheSecondPress) {
  CursorTo(3, 4);
  Char("т"_cp);
  CursorTo(4, 4);
  Key(VkReturn);  // Л
  CursorTo(4, 3);
  Key(VkReturn);  // О
  CursorTo(3, 3);
  Key(VkReturn);  // empty: refused
  EXPECT_EQ(s.TracedCount, 2);
  // ЛОТ needs Т last: restart the trace the other way.
  Key(VkEscape);
  EXPECT_EQ(s.LetterPlaced, 0);
  EXPECT_EQ(s.Board(3, 4), ' ');
  CursorTo(3, 4);
  Char("т"_cp);
  for (auto [r, c] : {std::pair{4, 4}, {3, 4}}) {
    CursorTo(r, c);
    Key(VkReturn);
  }
  EXPECT_EQ(s.TracedPath, "4434");
  Key(VkReturn);  // second press on Т: submitted
  EXPECT_EQ(s.PlayerWords[1], "ЛТ"_cp);
  EXPECT_EQ(s.Command, CmdSubmit);
  EXPECT_TRUE(s.InputEnabled);
  EXPECT_EQ(s.LetterPlaced, 0);
  EXPECT_FALSE(s.ComputerWords[1].empty());  // the computer answered
}

TEST_F(InputTest, EleventhTracedCellIsRefused) {
  for (int r : {2, 3, 5, 6}) SetInnerRow(r, "ААААА"_cp);
  s.Board(2, 2) = ' ';
  CursorTo(2, 2);
  Char("б"_cp);
  const std::pair<int, int> snake[] = {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 6},
                                       {3, 5}, {3, 4}, {3, 3}, {3, 2}, {4, 2}};
  for (auto [r, c] : snake) {
    CursorTo(r, c);
    Key(VkReturn);
  }
  EXPECT_EQ(s.TracedCount, 10);
  EXPECT_EQ(s.TracedPath.size(), 20u);
}

TEST_F(InputTest, EscAndSpaceInBothPhases) {
  // Tracing: Space does nothing, Esc withdraws the letter.
  CursorTo(3, 4);
  Char("т"_cp);
  Key(VkSpace);
  EXPECT_EQ(s.LetterPlaced, 1);
  EXPECT_TRUE(s.ComputerWords[1].empty());
  Key(VkEscape);
  EXPECT_EQ(s.LetterPlaced, 0);
  EXPECT_EQ(s.Board(3, 4), ' ');
  EXPECT_EQ(s.CursorRow, 3);
  EXPECT_FALSE(hp.system.terminated);
  // Placing: Space passes, the computer moves on the unchanged board.
  Key(VkSpace);
  EXPECT_GE(hp.canvas.CountTexts("   Компьютер думает...    "_cp), 1);
  EXPECT_FALSE(s.ComputerWords[1].empty());
  EXPECT_TRUE(s.PlayerWords[1].empty());
  // Placing: Esc ends the program.
  Key(VkEscape);
  EXPECT_TRUE(hp.system.terminated);
  EXPECT_FALSE(s.DictFile.IsOpen());
}

TEST_F(InputTest, InputIsIgnoredWhileDisabled) {
  s.InputEnabled = false;
  Key(VkEscape);
  Key(VkRight);
  Char("\x0e");
  Click(X(3), Y(3));
  EXPECT_FALSE(hp.system.terminated);
  EXPECT_EQ(s.CursorCol, 2);
  EXPECT_TRUE(hp.canvas.Ops().size() < 50u);
}

TEST_F(InputTest, TakeBackOncePerComputerMove) {
  Key(VkSpace);  // the computer plays ВОЛК or another word
  const std::string word = s.ComputerWords[1];
  ASSERT_FALSE(word.empty());
  const int mr = s.MarkRow, mc = s.MarkCol;
  ASSERT_NE(s.Board(mr, mc), ' ');
  Char("\b");
  EXPECT_EQ(s.Board(mr, mc), ' ');
  EXPECT_TRUE(s.ComputerWords[1].empty());
  EXPECT_EQ(s.HintWords[s.HintShown], word);  // at the foot of the hints
  EXPECT_EQ(s.TakeBackState, 2);
  const BoardGrid after = s.Board;
  Char("\b");
  EXPECT_EQ(s.Board, after);
  // After a new game, nothing to take back: nothing changes.
  Char("\x0e");
  EXPECT_EQ(s.TakeBackState, 1);
  hp.canvas.ClearOps();
  Char("\b");
  EXPECT_EQ(s.TakeBackState, 2);
  EXPECT_TRUE(hp.canvas.Ops().empty());
}

TEST_F(InputTest, RefusedWordLeavesTheTakeBackAsBefore) {
  const BoardGrid before_computer = s.Board;
  Key(VkSpace);  // the computer moves
  ASSERT_FALSE(s.ComputerWords[1].empty());
  ASSERT_EQ(s.TakeBackState, 1);

  // A word the player has already played, traced again through a new letter.
  int nr = 0, nc = 0, lr = 0, lc = 0;
  for (int r = 2; r <= 6 && !nr; ++r) {
    for (int c = 2; c <= 6 && !nr; ++c) {
      if (s.Board(r, c) != ' ') continue;
      for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        if (!nr && s.Board.HoldsLetter(r + dr, c + dc)) nr = r, nc = c, lr = r + dr, lc = c + dc;
      }
    }
  }
  ASSERT_NE(nr, 0);
  s.PlayerWords[1] = std::string(1, s.Board(lr, lc)) + Cp("Ф"_cp);
  s.PlayerWordCount = 1;
  CursorTo(nr, nc);
  Char("ф"_cp);
  for (auto [r, c] : {std::pair{lr, lc}, {nr, nc}, {nr, nc}}) {
    CursorTo(r, c);
    Key(VkReturn);
  }
  EXPECT_EQ(s.StatusLine2, " уже было !               "_cp);
  EXPECT_EQ(s.Board(nr, nc), ' ');

  // BackSpace still takes back the computer's move, and only that.
  Char("\b");
  EXPECT_EQ(s.Board, before_computer);
  EXPECT_TRUE(s.ComputerWords[1].empty());
  EXPECT_EQ(s.TakeBackState, 2);
}

TEST_F(InputTest, MouseRegions) {
  // Lines of the boxes belong to no region.
  for (auto [x, y] : {std::pair{82, 180}, {90, 208}, {16, 180}, {214, 130}}) {
    Click(x, y);
    EXPECT_FALSE(hp.system.terminated) << x << "," << y;
  }
  const bool sound = s.SoundOn;
  Click(50, 230);  // ^Sound
  EXPECT_NE(s.SoundOn, sound);
  Click(150, 230);  // ^Level
  EXPECT_EQ(s.LevelText, "4");
  EXPECT_EQ(s.WordLength, 4);
  Click(X(3), Y(3));  // no letter picked: the cursor moves, nothing is placed
  EXPECT_EQ(s.CursorRow, 3);
  EXPECT_EQ(s.CursorCol, 3);
  EXPECT_EQ(s.LetterPlaced, 0);
  Click(100, 190);  // Esc while placing
  EXPECT_TRUE(hp.system.terminated);
}

TEST_F(InputTest, PanelPickAndPlaceWithTheMouse) {
  Click(60, 300);  // Б: x 55..65, y 286..307
  EXPECT_EQ(s.MouseLetter, "Б"_cp);
  EXPECT_EQ(s.PanelLetter, "Б"_cp);
  EXPECT_EQ(s.StatusLine1, " Теперь поместите отме-   "_cp);
  const auto* cell = hp.canvas.CellAt(55, 286);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->brush, colors::kPurple);
  Click(70, 300);  // separator between Б and В: nothing
  EXPECT_EQ(s.MouseLetter, "Б"_cp);
  Click(X(4), Y(3));
  EXPECT_EQ(s.Board(3, 4), "Б"_cp[0]);
  EXPECT_EQ(s.LetterPlaced, 1);
  EXPECT_EQ(s.StatusLine1, " Щелкайте мышью последо-  "_cp);
  Click(60, 300);  // panel while tracing: nothing
  EXPECT_EQ(s.LetterPlaced, 1);
  Click(190, 190);  // Space while tracing: nothing
  EXPECT_EQ(s.LetterPlaced, 1);
  Click(X(4), Y(4));  // trace Л, then Б, and Б again to finish
  Click(X(4), Y(3));
  Click(X(4), Y(3));
  EXPECT_EQ(s.PlayerWords[1], "ЛБ"_cp);
  // Picking another letter returns the first to white on navy.
  Click(100, 300);  // Г, the fourth letter of the first row, at x 99
  EXPECT_EQ(s.MouseLetter, "Г"_cp);
  EXPECT_EQ(hp.canvas.CellAt(55, 286)->brush, colors::kNavy);
  EXPECT_EQ(hp.canvas.CellAt(99, 286)->brush, colors::kPurple);
}

}  // namespace
}  // namespace vorta
