#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "screen/board_view.h"
#include "screen_fixture.h"
#include "state/hint_list.h"

namespace vorta {
namespace {

// A start word of one letter leaves 24 empty cells: the computer can play 24
// words while the player passes, and the player at most 12 (each of its
// words is answered by one of the computer's).
TEST(WordColumnsTest, NoWordIsDrawnOverTheStatusBox) {
  HeadlessPlatform hp;
  GameState s;
  testing::SetUpScreenState(s);
  for (int i = 1; i <= 24; ++i) s.ComputerWords[i] = "КОТ"_cp;
  for (int i = 1; i <= 12; ++i) s.PlayerWords[i] = "ВОДОПРОВОД"_cp;

  DrawBoard(s, hp.canvas);

  // The status box and its frame: x 11..341, y 418..528.
  int computer_lines = 0;
  for (const auto& op : hp.canvas.Texts()) {
    const bool word = op.text == "КОТ"_cp || op.text == "ВОДОПРОВОД"_cp;
    if (!word) continue;
    if (op.x0 == 363) ++computer_lines;
    const int right = op.x0 + 11 * static_cast<int>(op.text.size());
    const bool beside = right <= 11 || op.x0 >= 341;
    EXPECT_TRUE(op.y0 + 22 <= 418 || beside) << op.x0 << "," << op.y0;
    EXPECT_LE(op.y0, 462) << "below the status box's middle line";
  }
  EXPECT_EQ(computer_lines, 20);
  EXPECT_EQ(hp.canvas.TextsAt(363, 462).size(), 1u);  // the 20th word
}

// The border is never drawn: not the top and bottom rows, not the side
// columns, whatever the cursor, the new letter and the trace.
TEST(BoardBorderTest, NoBorderCellIsDrawn) {
  HeadlessPlatform hp;
  GameState s;
  testing::SetUpScreenState(s);
  s.Board(3, 2) = "К"_cp[0];
  s.LetterPlaced = 1;
  s.NewRow = 3;
  s.NewCol = 2;
  s.TracedPath = "3242";
  for (const auto& [row, col] : {std::pair{6, 6}, {2, 2}, {3, 2}, {6, 2}}) {
    s.CursorRow = row;
    s.CursorCol = col;
    DrawBoard(s, hp.canvas);
  }
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      if (BoardGrid::IsInner(r, c)) continue;
      EXPECT_EQ(hp.canvas.CellAt(testing::CellX(c), testing::CellY(r)), nullptr)
          << "border cell " << r << "," << c;
    }
  }
  EXPECT_NE(hp.canvas.CellAt(testing::CellX(6), testing::CellY(6)), nullptr);
}

// The hint sort compares at most five characters, and only at positions both
// words have: a word and its prefix, or two words that part after the fifth
// letter, stay in the order they came.
TEST(HintSortTest, ComparesTheFirstFiveCharactersBothWordsHave) {
  const struct {
    std::string_view a, b;
    bool a_above;
  } pairs[] = {
      {"ЛАДА"_cp, "ЛАД"_cp, false},      {"ЛАД"_cp, "ЛАДА"_cp, false},
      {"КОРОВЫ"_cp, "КОРОВА"_cp, false}, {"КОРОВА"_cp, "КОРОВЫ"_cp, false},
      {"ЛАДЬЯ"_cp, "ЛАДА"_cp, true},     {"ЛАДА"_cp, "ЛАДЬЯ"_cp, false},
      {"КОРОЬ"_cp, "КОРОВЫ"_cp, true},   {"АБ"_cp, "dБ"_cp, true},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(HintSortsAbove(std::string(p.a), std::string(p.b)), p.a_above)
        << std::string(p.a) << " / " << std::string(p.b);
  }

  using Words = std::vector<std::string_view>;
  const struct {
    Words hints, shown;
  } columns[] = {
      {{"ЛАД"_cp, "ЯМА"_cp, "ЛАДА"_cp}, {"ЯМА"_cp, "ЛАД"_cp, "ЛАДА"_cp}},
      {{"ЛАДА"_cp, "ЛАД"_cp, "ЯМА"_cp}, {"ЯМА"_cp, "ЛАДА"_cp, "ЛАД"_cp}},
      {{"КОРОВА"_cp, "КОРОВЫ"_cp}, {"КОРОВА"_cp, "КОРОВЫ"_cp}},
  };
  for (const auto& c : columns) {
    HeadlessPlatform hp;
    GameState s;
    testing::SetUpScreenState(s);
    for (std::size_t i = 0; i < c.hints.size(); ++i) s.HintWords[i + 1] = c.hints[i];
    s.HintEnd = static_cast<int>(c.hints.size());
    s.HintsSorted = 0;
    DrawBoard(s, hp.canvas);
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(s.HintWords[i + 1], c.shown[i]) << "entry " << i + 1;
    }
  }
}

}  // namespace
}  // namespace vorta
