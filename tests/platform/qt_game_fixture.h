#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <filesystem>

#include "form/game_form.h"
#include "platform/headless/fake_system.h"
#include "platform/platform.h"
#include "platform/qt/qt_window.h"
#include "test_support.h"

namespace vorta::testing {

// The game on the real window with the shipped dictionary, past its first
// paint. The clock runs fast so the calibration takes no real time, and
// every later pause is kept short.
class QtGameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(std::filesystem::path(VORTA_SOURCE_DIR) / "data/VORTAD.TXT",
                               dir_.Path() / "VORTAD.TXT");
    system_.seconds_per_read = 0.25;
    window_.SetEvents(form_);
    window_.Create();
    BeforeShow();
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    // The first paint: the calibration, then the intro.
    for (int i = 0; i < 50 && !State().IntroDone; ++i) QTest::qWait(10);
    ASSERT_TRUE(State().IntroDone);
    form_.State().PauseCalibration = 4;
  }

  // Start-up's work between the create event and the window's showing.
  virtual void BeforeShow() {}

  const GameState& State() const { return form_.State(); }

  // A key as the keyboard delivers it, to whichever widget has the focus.
  void Key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window_;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
    QCoreApplication::processEvents();
  }

  ScopedWorkDir dir_;
  QtWindow window_;
  FakeSystem system_;
  Platform platform_{window_.Canvas(), window_.Edit(), system_};
  GameForm form_{platform_};
};

}  // namespace vorta::testing
