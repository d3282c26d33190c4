#include <gtest/gtest.h>

#include <string>

#include "screen/board_view.h"
#include "screen_fixture.h"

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

}  // namespace
}  // namespace vorta
