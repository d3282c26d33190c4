#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <filesystem>
#include <string>

#include "platform/color.h"
#include "qt_game_fixture.h"
#include "state/cp1251_literal.h"

namespace vorta {
namespace {

// The full-hints switch on the real window, with the shipped dictionary.
class QtMoveHintsTest : public testing::QtGameFixture {
 protected:
  // The hint column inside its frame.
  QImage Column() { return window_.Canvas().Image().copy(471, 16, 98, 473); }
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

}  // namespace
}  // namespace vorta
