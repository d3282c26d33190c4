#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <filesystem>
#include <string>

#include "form/game_form.h"
#include "platform/color.h"
#include "platform/headless/fake_system.h"
#include "platform/platform.h"
#include "platform/qt/qt_window.h"
#include "state/cp1251_literal.h"
#include "test_support.h"

namespace vorta {
namespace {

// The full-hints switch on the real window, with the shipped dictionary.
class QtMoveHintsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(std::filesystem::path(VORTA_SOURCE_DIR) / "data/VORTAD.TXT",
                               dir_.Path() / "VORTAD.TXT");
    system_.seconds_per_read = 0.25;
    window_.SetEvents(form_);
    window_.Create();
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    for (int i = 0; i < 50 && !form_.State().IntroDone; ++i) QTest::qWait(10);
    ASSERT_TRUE(form_.State().IntroDone);
    form_.State().PauseCalibration = 4;
  }

  void Key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window_;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
    QCoreApplication::processEvents();
  }

  // The hint column inside its frame.
  QImage Column() { return window_.Canvas().Image().copy(471, 16, 98, 473); }

  testing::ScopedWorkDir dir_;
  QtWindow window_;
  FakeSystem system_;
  Platform platform_{window_.Canvas(), window_.Edit(), system_};
  GameForm form_{platform_};
};

TEST_F(QtMoveHintsTest, CtrlFSwitchesTheColumnToTheFullHintsAndBack) {
  for (const QString letter : {"б", "а", "л", "д", "а"}) Key(0, letter);
  Key(Qt::Key_Return);
  ASSERT_EQ(form_.State().StartWord, "БАЛДА"_cp);
  const QImage computer = Column();

  Key(Qt::Key_F, "\x06", Qt::ControlModifier);
  ASSERT_TRUE(form_.State().FullHints.shown);
  ASSERT_FALSE(form_.State().FullHints.words.empty());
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
