#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/color.h"
#include "qt_game_fixture.h"
#include "screen/board_view.h"
#include "screen/screen_layout.h"
#include "state/cp1251_literal.h"

namespace vorta {
namespace {

// The full-hints switch on the real window, with the shipped dictionary.
class QtMoveHintsTest : public testing::QtGameFixture {
 protected:
  // The hint column inside its frame.
  QImage Column() { return window_.Canvas().Image().copy(471, 16, 98, 473); }

  // Pixels of a colour in board cell (row, col).
  int CellPixels(int row, int col, Color color) {
    const QImage cell = window_.Canvas().Image().copy(11 * (col + 3), 22 * (row - 1), 11, 22);
    int n = 0;
    for (int y = 0; y < cell.height(); ++y) {
      for (int x = 0; x < cell.width(); ++x) n += (cell.pixel(x, y) & 0xFFFFFFu) == color;
    }
    return n;
  }
};

TEST_F(QtMoveHintsTest, CtrlFSwitchesTheColumnToTheFullHintsAndBack) {
  for (const QString letter : {"б", "а", "л", "д", "а"}) Key(0, letter);
  Key(Qt::Key_Return);
  ASSERT_EQ(form_.State().StartWord, "БАЛДА"_cp);
  const QImage computer = Column();

  Key(Qt::Key_F, "\x06", Qt::ControlModifier);
  ASSERT_TRUE(form_.State().FullHints.shown);
  ASSERT_FALSE(form_.State().FullHints.moves.empty());
  const QImage full = Column();
  EXPECT_NE(full, computer);
  // Aqua letters on the navy column.
  bool aqua = false;
  for (int y = 0; y < full.height() && !aqua; ++y) {
    for (int x = 0; x < full.width() && !aqua; ++x) {
      aqua = (full.pixel(x, y) & 0xFFFFFFu) == colors::kAqua;
    }
  }
  EXPECT_TRUE(aqua);

  // The same key in the Russian layout switches back, pixel for pixel.
  Key(0x0410, "\x06", Qt::ControlModifier);  // А, on the F key
  EXPECT_FALSE(form_.State().FullHints.shown);
  EXPECT_EQ(Column(), computer);
}

// Tab reaches the game, not the focus chain: the selected move is drawn on
// the board, its new letter yellow on purple in its empty cell and the
// rest of its word on maroon, and the next key takes it off.
TEST_F(QtMoveHintsTest, TheSelectedMoveIsDrawnOnTheBoardUntilTheNextKey) {
  for (const QString letter : {"б", "а", "л", "д", "а"}) Key(0, letter);
  Key(Qt::Key_Return);
  Key(Qt::Key_F, "\x06", Qt::ControlModifier);
  ASSERT_GT(form_.State().FullHints.moves.size(), 2u);
  Key(Qt::Key_Tab, "\t");
  ASSERT_EQ(form_.State().FullHints.selected, 1u);
  const Move move = form_.State().FullHints.moves[1];
  // A cell of its path that holds a letter already.
  int path_row = move.path[0] - '0';
  int path_col = move.path[1] - '0';
  if (path_row == move.row && path_col == move.col) {
    path_row = move.path[2] - '0';
    path_col = move.path[3] - '0';
  }
  EXPECT_GT(CellPixels(move.row, move.col, colors::kPurple), 100);
  EXPECT_GT(CellPixels(move.row, move.col, colors::kYellow), 5);
  EXPECT_GT(CellPixels(path_row, path_col, colors::kMaroon), 100);
  EXPECT_EQ(form_.State().Board(move.row, move.col), ' ');

  Key(Qt::Key_Right);
  EXPECT_EQ(CellPixels(move.row, move.col, colors::kPurple), 0);
  EXPECT_EQ(CellPixels(move.row, move.col, colors::kYellow), 0);
  EXPECT_EQ(CellPixels(path_row, path_col, colors::kMaroon), 0);

  // Shift+Tab, as the keyboard sends it, steps back.
  Key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
  EXPECT_EQ(form_.State().FullHints.selected, 0u);
}

// Long full hints keep off the border of their frame at every size of the
// window: navy lies between them and the border line. Going back to the
// computer's hints leaves nothing of the wider frame.
TEST_F(QtMoveHintsTest, LongWordsKeepOffTheBorderAtEverySize) {
  for (const QString letter : {"б", "а", "л", "д", "а"}) Key(0, letter);
  Key(Qt::Key_Return);
  Key(Qt::Key_F, "\x06", Qt::ControlModifier);
  ASSERT_TRUE(State().FullHints.shown);
  GameState& s = form_.State();
  s.FullHints.moves.clear();
  for (const std::size_t n : {7, 11, 14, 7, 8}) {
    const std::string word(n, "Ж"_cp[0]);
    s.FullHints.moves.push_back(Move{word, 3, 2, word[0], "32"});
  }
  s.FullHints.selected = 1;  // the eleven letters on purple
  s.FullHints.on_board = false;
  s.FullHints.changed = true;
  DrawBoard(s, window_.Canvas());

  auto navy = [](const QImage& image, int x, int y) {
    return (image.pixel(x, y) & 0xFFFFFFu) == colors::kNavy;
  };
  for (const QSize size : {QSize(592, 550), QSize(740, 688), QSize(888, 825), QSize(1036, 963)}) {
    window_.resize(size);
    QCoreApplication::processEvents();
    const QImage image = window_.Canvas().Image();
    const double r = image.width() / 592.0;
    // The device pixels wholly inside a span of game pixels.
    auto first = [r](int game) { return static_cast<int>(std::ceil(game * r)); };
    auto end = [r](int game) { return static_cast<int>(std::floor(game * r)); };
    const int right = layout::kMoveHintFrameRight;
    for (int y = first(layout::kHintFrameTop + 1); y < end(layout::kHintFrameBottom - 1); ++y) {
      for (int x = first(right - 3); x < end(right - 1); ++x) {
        ASSERT_TRUE(navy(image, x, y)) << size.width() << ": " << x << ", " << y;
      }
      bool border = false;
      for (int x = end(right - 1); x < first(right); ++x) border = border || !navy(image, x, y);
      ASSERT_TRUE(border) << size.width() << ": row " << y;
    }
  }

  Key(Qt::Key_F, "\x06", Qt::ControlModifier);
  ASSERT_FALSE(State().FullHints.shown);
  const QImage image = window_.Canvas().Image();
  const double r = image.width() / 592.0;
  for (int y = static_cast<int>(std::ceil(layout::kHintFrameTop * r));
       y < static_cast<int>(layout::kHintFrameBottom * r); ++y) {
    for (int x = static_cast<int>(std::ceil(layout::kHintFrameRight * r));
         x < static_cast<int>(layout::kMoveHintFrameRight * r); ++x) {
      ASSERT_TRUE(navy(image, x, y)) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace vorta
