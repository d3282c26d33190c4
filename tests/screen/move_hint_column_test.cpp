#include "screen/move_hint_column.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_metrics.h"
#include "screen/screen_layout.h"
#include "screen_fixture.h"

namespace vorta {
namespace {

// Every full hint, of two to ten letters, ends inside the hint frame, above
// its bottom border; those that fit at the screen's font keep the computer's
// hints' place and size.
TEST(MoveHintColumnTest, WordsOfEveryLengthStayInsideTheFrame) {
  GameState s;
  testing::SetUpScreenState(s);
  HeadlessPlatform hp;
  const std::string letters("АБВГДЕЖЗИК"_cp);
  // Three rounds of two to ten letters: more than the column holds.
  for (int round = 0; round < 3; ++round) {
    for (std::size_t n = 2; n <= letters.size(); ++n) {
      s.FullHints.words.push_back(letters.substr(0, n));
    }
  }
  s.FullHints.shown = true;

  DrawMoveHintColumn(s, hp.canvas);

  int drawn = 0;
  for (const auto& op : hp.canvas.Texts()) {
    if (op.x0 < layout::kHintFrameLeft) continue;
    ++drawn;
    const int width = CellSizeForPoints(op.font_size).width;
    EXPECT_LE(op.x0 + static_cast<int>(op.text.size()) * width, layout::kHintFrameRight)
        << op.text.size() << " letters";
    EXPECT_GT(op.x0, layout::kHintFrameLeft);
    EXPECT_LT(op.y0 + CellSizeForPoints(op.font_size).height, layout::kHintFrameBottom)
        << "line at " << op.y0;
    if (op.text.size() <= 7) {
      EXPECT_EQ(op.x0, layout::kHintX);
      EXPECT_EQ(op.font_size, layout::kFontSize);
    }
  }
  EXPECT_EQ(drawn, 22);
}

}  // namespace
}  // namespace vorta
