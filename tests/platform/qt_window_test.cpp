#include "platform/qt/qt_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/qt/qt_system.h"
#include "platform/window_events.h"

namespace vorta {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Records what the window delivers; a test can give a handler some work.
struct EventLog : WindowEvents {
  std::vector<std::string> log;
  std::function<void()> on_create;
  std::function<void(int)> on_key_down;
  std::function<void(int)> on_edit_key;

  void OnCreate() override {
    log.push_back("create");
    if (on_create) on_create();
  }
  void OnPaint() override { log.push_back("paint"); }
  void OnKeyDown(int key) override {
    log.push_back("down " + std::to_string(key));
    if (on_key_down) on_key_down(key);
  }
  void OnKeyPress(char character) override {
    log.push_back("press " + std::to_string(static_cast<unsigned char>(character)));
  }
  void OnMouseDown(int x, int y) override {
    log.push_back("mouse " + std::to_string(x) + " " + std::to_string(y));
  }
  void OnClose() override { log.push_back("close"); }
  void OnEdit1KeyDown(int key) override {
    log.push_back("edit " + std::to_string(key));
    if (on_edit_key) on_edit_key(key);
  }
};

class QtWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.SetEvents(events_);
    events_.on_create = [this] { window_.Edit().Show(); };  // as start-up does
    window_.Create();
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    QCoreApplication::processEvents();  // the first paint event
    startup_ = Take();
  }

  QLineEdit* Edit1() { return window_.Edit().Widget(); }

  // A key as the keyboard delivers it: to the focus widget, passed up to the
  // window when that widget does not use it.
  void Type(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window_;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
  }

  void PostKey(Qt::Key key, const QString& text = {}) {
    QCoreApplication::postEvent(&window_,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  }

  // Probe marks for a while, as a pause draws them.
  void ProbesFor(Clock::duration length) {
    const auto end = Clock::now() + length;
    while (Clock::now() < end) window_.Canvas().TextOut(0, 0, "*");
  }

  void HideEdit1() {
    window_.Edit().Hide();
    QCoreApplication::processEvents();
    events_.log.clear();
  }

  std::vector<std::string> Take() {
    std::vector<std::string> taken = std::move(events_.log);
    events_.log.clear();
    return taken;
  }

  EventLog events_;
  QtWindow window_;
  std::vector<std::string> startup_;
  std::vector<std::string> log_at_return_;
};

TEST_F(QtWindowTest, OpensAtTheOriginalSizeWithEdit1OverTheMiddleRowAndFocused) {
  EXPECT_EQ(window_.size(), QSize(592, 550));
  // It can be resized: the drawing grows with it.
  EXPECT_LT(window_.minimumSize().width(), window_.maximumSize().width());
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("Подсказчик для Ворты"));
  EXPECT_FALSE(window_.windowIcon().isNull());

  EXPECT_EQ(Edit1()->geometry(), QRect(56, 64, 57, 21));
  EXPECT_TRUE(Edit1()->isVisible());
  EXPECT_TRUE(Edit1()->text().isEmpty());
  EXPECT_TRUE(window_.Edit().HasFocus());
  EXPECT_EQ(QApplication::focusWidget(), Edit1());

  EXPECT_EQ(window_.grab().toImage().pixel(500, 530) & 0xFFFFFFu, colors::kNavy);
  EXPECT_THAT(startup_, ElementsAre("create", "paint"));
}

TEST_F(QtWindowTest, WhileEdit1HasTheFocusKeysGoToItAndNotToTheForm) {
  Type(Qt::Key_F, "f");
  Type(Qt::Key_Left);
  Type(Qt::Key_Return, "\r");
  Type(Qt::Key_Escape, "\x1B");
  EXPECT_THAT(Take(), ElementsAre("edit 70", "edit 37", "edit 13", "edit 27"));
  EXPECT_EQ(Edit1()->text(), QStringLiteral("f"));

  // A click on the form reaches it and leaves the focus with Edit1.
  QTest::mouseClick(&window_, Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_THAT(Take(), ElementsAre("mouse 300 200"));
  EXPECT_TRUE(window_.Edit().HasFocus());
}

TEST_F(QtWindowTest, TheKeyThatHidesEdit1EndsThereAndTheFormTakesOver) {
  events_.on_edit_key = [this](int key) {
    if (key == 13) window_.Edit().Hide();
  };
  Type(Qt::Key_Return, "\r");
  EXPECT_THAT(Take(), ElementsAre("edit 13"));
  EXPECT_FALSE(window_.Edit().HasFocus());
  EXPECT_TRUE(Edit1()->isHidden());

  QCoreApplication::processEvents();  // the middle row is redrawn
  EXPECT_THAT(Take(), ElementsAre("paint"));

  Type(Qt::Key_F, "f");
  EXPECT_THAT(Take(), ElementsAre("down 70", "press 102"));

  // Shown again, Edit1 does not take the focus until it is clicked.
  window_.Edit().Show();
  Type(Qt::Key_Up);
  EXPECT_THAT(Take(), ElementsAre("down 38"));
  QTest::mouseClick(Edit1(), Qt::LeftButton);
  Type(Qt::Key_Up);
  EXPECT_THAT(Take(), ElementsAre("edit 38"));
}

TEST_F(QtWindowTest, KeysBecomeVirtualKeyCodesAndWindows1251Characters) {
  HideEdit1();
  struct Case {
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> delivered;
  };
  const Qt::KeyboardModifiers none;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Case cases[] = {
      {Qt::Key_Left, "", none, {"down 37"}},
      {Qt::Key_Down, "", none, {"down 40"}},
      {Qt::Key_Return, "\r", none, {"down 13", "press 13"}},
      {Qt::Key_Enter, "\r", Qt::KeypadModifier, {"down 13", "press 13"}},
      {Qt::Key_Escape, "\x1B", none, {"down 27", "press 27"}},
      {Qt::Key_Space, " ", none, {"down 32", "press 32"}},
      {Qt::Key_Backspace, "\b", none, {"down 8", "press 8"}},
      {Qt::Key_F, "f", none, {"down 70", "press 102"}},
      {Qt::Key_BracketLeft, "[", none, {"down 0", "press 91"}},
      {0x0424, "ф", none, {"down 65", "press 244"}},  // Ф, on the A key
      {0x0401, "Ё", none, {"down 0", "press 168"}},
      {0x2713, "✓", none, {"down 0"}},  // no Windows-1251 character
      {Qt::Key_Shift, "", Qt::ShiftModifier, {"down 16"}},
      {Qt::Key_N, "\x0E", ctrl, {"down 78", "press 14"}},
      {0x0422, "", ctrl, {"down 78", "press 14"}},  // Т, on the N key
      {Qt::Key_L, "\x0C", ctrl, {"down 76", "press 12"}},
      {0x0414, "", ctrl, {"down 76", "press 12"}},  // Д, on the L key
      {Qt::Key_S, "\x13", ctrl, {"down 83", "press 19"}},
      {0x042B, "", ctrl, {"down 83", "press 19"}},  // Ы, on the S key
      {Qt::Key_H, "\x08", ctrl, {"down 72", "press 8"}},
      {Qt::Key_F, "f", Qt::AltModifier, {"down 70"}},
  };
  for (const Case& c : cases) {
    Type(c.key, c.text, c.modifiers);
    EXPECT_THAT(Take(), ElementsAreArray(c.delivered)) << "key " << std::hex << c.key;
  }
}

TEST_F(QtWindowTest, EveryMouseDownIsDeliveredInClientPixels) {
  QTest::mousePress(&window_, Qt::RightButton, {}, QPoint(33, 290));
  QTest::mouseRelease(&window_, Qt::RightButton, {}, QPoint(33, 290));
  // The second press of a double click comes as a double-click event.
  QTest::mouseDClick(&window_, Qt::LeftButton, {}, QPoint(60, 30));
  // A fractional position (a scaled display, a tablet) stays in its pixel.
  for (const QPointF at : {QPointF(59.7, 29.5), QPointF(0.5, 549.99)}) {
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&window_, &press);
  }
  EXPECT_THAT(Take(), ElementsAre("mouse 33 290", "mouse 60 30", "mouse 59 29", "mouse 0 549"));
}

TEST_F(QtWindowTest, InputQueuedWithinABusySpanIsDroppedAndAroundItDelivered) {
  HideEdit1();
  const auto post_key = [this](Qt::Key key, const QString& text) {
    QCoreApplication::postEvent(&window_,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  };
  events_.on_key_down = [&](int key) {
    if (key != 32) return;
    post_key(Qt::Key_A, "a");  // before the span: delivered afterwards
    window_.Canvas().BeginBusy();
    window_.Canvas().BeginBusy();  // nested: only the outer span counts
    post_key(Qt::Key_B, "b");
    window_.Canvas().EndBusy();
    QCoreApplication::postEvent(
        &window_, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // Offered at once (re-entrant) while a handler runs: never delivered.
    QKeyEvent nested(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(&window_, &nested);
    window_.Canvas().EndBusy();
    post_key(Qt::Key_C, "c");  // after the span: delivered
    QThread::msleep(60);       // a slow handler loses nothing by being slow
  };
  Type(Qt::Key_Space, " ");
  QCoreApplication::processEvents();
  EXPECT_THAT(Take(),
              ElementsAre("down 32", "press 32", "down 65", "press 97", "down 67", "press 99"));

  // A slow handler without a span: a double click's second press still counts.
  events_.on_key_down = [this](int) {
    QCoreApplication::postEvent(
        &window_, new QMouseEvent(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QThread::msleep(60);
  };
  Type(Qt::Key_Down);
  events_.on_key_down = nullptr;
  QCoreApplication::processEvents();
  EXPECT_THAT(Take(), ElementsAre("down 40", "mouse 5 5"));

  // After a quick handler what was typed meanwhile still counts.
  events_.on_key_down = [this](int) {
    QCoreApplication::postEvent(&window_,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, "f"));
    QCoreApplication::postEvent(
        &window_, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QKeyEvent nested(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(&window_, &nested);
  };
  Type(Qt::Key_Left);
  events_.on_key_down = nullptr;
  QCoreApplication::processEvents();
  EXPECT_THAT(Take(), ElementsAre("down 37", "down 70", "press 102", "mouse 5 5"));
}

// A, typed before the span of Space, starts a span of its own after C was
// typed: C comes after B, which was held before it. Each is replayed from
// the same loop, none from within another's delivery.
TEST_F(QtWindowTest, HeldInputIsReplayedFirstInFirstOutWhateverAReplayedEventStarts) {
  HideEdit1();
  std::vector<void*> frames;
  events_.on_key_down = [&](int key) {
    if (key != 32) frames.push_back(__builtin_frame_address(0));
    if (key == 32) {
      PostKey(Qt::Key_A, "a");
      PostKey(Qt::Key_B, "b");
    } else if (key == 65) {
      PostKey(Qt::Key_C, "c");
    } else {
      return;
    }
    const BusySpan busy(window_.Canvas());
  };
  Type(Qt::Key_Space, " ");
  QCoreApplication::processEvents();
  EXPECT_THAT(Take(), ElementsAre("down 32", "press 32", "down 65", "press 97", "down 66",
                                  "press 98", "down 67", "press 99"));
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1], frames[0]);
  EXPECT_EQ(frames[2], frames[0]) << "C was replayed from within the delivery of A";
}

// Within a span the event loop runs every few tens of milliseconds (here a
// timer fires), the game's paint waits for the handler's end and input is
// dropped.
TEST_F(QtWindowTest, WithinASpanTheWindowLivesWithoutPaintingTheGameOrTakingInput) {
  HideEdit1();
  bool timer_fired_within = false;
  events_.on_key_down = [&](int key) {
    if (key != 32) return;
    const BusySpan busy(window_.Canvas());
    bool within = true;
    QTimer::singleShot(0, &window_, [&] { timer_fired_within = within; });
    window_.RequestPaint();
    PostKey(Qt::Key_F, "f");
    ProbesFor(100ms);
    within = false;
    log_at_return_ = events_.log;
  };
  Type(Qt::Key_Space, " ");
  QCoreApplication::processEvents();
  EXPECT_TRUE(timer_fired_within);
  EXPECT_THAT(log_at_return_, ElementsAre("down 32"));
  EXPECT_THAT(Take(), ElementsAre("down 32", "press 32", "paint"));
}

// A handler that draws long outside a span keeps the window alive too, and
// what is typed meanwhile comes after it, in order.
TEST_F(QtWindowTest, AHandlerThatDrawsLongOutsideASpanKeepsTheWindowAliveAndTheInput) {
  HideEdit1();
  bool timer_fired_within = false;
  events_.on_key_down = [&](int key) {
    if (key != 32) return;
    bool within = true;
    QTimer::singleShot(0, &window_, [&] { timer_fired_within = within; });
    PostKey(Qt::Key_F, "f");
    ProbesFor(50ms);
    PostKey(Qt::Key_G, "g");
    ProbesFor(50ms);
    within = false;
    log_at_return_ = events_.log;
  };
  Type(Qt::Key_Space, " ");
  QCoreApplication::processEvents();
  EXPECT_TRUE(timer_fired_within);
  EXPECT_THAT(log_at_return_, ElementsAre("down 32"));
  EXPECT_THAT(Take(),
              ElementsAre("down 32", "press 32", "down 70", "press 102", "down 71", "press 103"));
}

// Edit1 takes each key right after its handler, before a key typed while
// the handler ran.
TEST_F(QtWindowTest, KeysTypedIntoEdit1WhileItsHandlerDrawsLongStayInOrder) {
  events_.on_edit_key = [this](int key) {
    if (key != 65) return;
    QCoreApplication::postEvent(Edit1(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b"));
    ProbesFor(50ms);
  };
  Type(Qt::Key_A, "a");
  QCoreApplication::processEvents();
  EXPECT_THAT(Take(), ElementsAre("edit 65", "edit 66"));
  EXPECT_EQ(Edit1()->text(), QStringLiteral("ab"));
}

// The handler goes on to its end, but draws nothing more and waits on
// nothing: a wait for the clock to move on ends at once.
TEST_F(QtWindowTest, ACloseWithinASpanHurriesTheHandlerToItsEndThenCloses) {
  HideEdit1();
  QtSystem system(nullptr);
  window_.SetOnLeaving([&system] { system.Leave(); });
  Clock::duration rest{};
  bool drawn_after_close = true;
  events_.on_key_down = [&](int) {
    const BusySpan busy(window_.Canvas());
    QCoreApplication::postEvent(&window_, new QCloseEvent);
    ProbesFor(100ms);
    const auto closed_at = Clock::now();
    const QImage before = window_.Canvas().Image();
    window_.Canvas().SetBrushColor(colors::kRed);
    window_.Canvas().TextOut(100, 100, "closing");
    drawn_after_close = window_.Canvas().Image() != before;
    const int first = system.SecondOfTime();
    while (system.SecondOfTime() % 10 != (first + 4) % 10) {
    }
    system.Beep();
    rest = Clock::now() - closed_at;
  };
  Type(Qt::Key_Up);
  EXPECT_FALSE(drawn_after_close);
  EXPECT_LT(rest, 100ms);
  EXPECT_THAT(Take(), ElementsAre("down 38", "close"));
  EXPECT_FALSE(window_.isVisible());
}

TEST_F(QtWindowTest, ZoomKeysResizeTheWindowAndNeverReachTheGame) {
  const auto zoom = [this](int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    Type(key, {}, modifiers);
    QCoreApplication::processEvents();
    return window_.size();
  };
  // From Edit1 as from the form.
  EXPECT_EQ(zoom(Qt::Key_Minus), QSize(444, 413));
  EXPECT_EQ(zoom(Qt::Key_0), QSize(592, 550));
  HideEdit1();
  const QSize larger = zoom(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_GT(larger.width(), 592);
  EXPECT_NEAR(larger.width() * 550.0 / 592, larger.height(), 1.0);
  EXPECT_GE(zoom(Qt::Key_Equal).width(), larger.width());
  EXPECT_EQ(zoom(Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier), QSize(592, 550));
  for (int i = 0; i < 5; ++i) zoom(Qt::Key_Minus);
  EXPECT_EQ(window_.size(), QSize(296, 275));  // no smaller
  EXPECT_THAT(Take(), IsEmpty());
}

// 888 x 825 is the drawing at 1.5; 20 pixels more leave 10 of navy on each
// side.
TEST_F(QtWindowTest, AtAnotherSizeClicksAreMappedToTheGamesPixelsAndEdit1Follows) {
  window_.resize(908, 825);
  QCoreApplication::processEvents();
  EXPECT_EQ(window_.Fit().scale, 1.5);
  EXPECT_EQ(window_.Fit().offset, QPoint(10, 0));
  EXPECT_EQ(window_.Canvas().DeviceRatio(), 1.5 * window_.devicePixelRatioF());
  EXPECT_EQ(Edit1()->geometry(), QRect(10 + 84, 96, 86, 32));
  EXPECT_EQ(Edit1()->font().pixelSize(), 17);

  HideEdit1();
  for (const QPointF at : {QPointF(10 + 60 * 1.5 + 1.4, 30 * 1.5 + 1.4), QPointF(10, 0),
                           QPointF(897.9, 824.9), QPointF(9.9, 300), QPointF(898, 300)}) {
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&window_, &press);
  }
  // The last two are in the margins.
  EXPECT_THAT(Take(), ElementsAre("mouse 60 30", "mouse 0 0", "mouse 591 549"));

  const QImage shown = window_.grab().toImage();
  EXPECT_EQ(shown.pixel(5, 400) & 0xFFFFFFu, colors::kNavy);
  EXPECT_EQ(shown.pixel(903, 400) & 0xFFFFFFu, colors::kNavy);
}

TEST_F(QtWindowTest, PaintsAgainWhenRestoredFromMinimized) {
  window_.showMinimized();
  window_.showNormal();
  QCoreApplication::processEvents();
  EXPECT_THAT(Take(), ElementsAre("paint"));
}

TEST_F(QtWindowTest, OnAScreenOfAnotherDensityTheCanvasFollowsAndTheGameDrawsAgain) {
  window_.Canvas().SetDeviceRatio(2);  // drawn for the screen it came from
  window_.repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(window_.Canvas().DeviceRatio(), window_.devicePixelRatioF());
  EXPECT_EQ(window_.Canvas().Image().size(), QSize(QtCanvas::kWidth, QtCanvas::kHeight));
  EXPECT_THAT(Take(), ElementsAre("paint"));
}

TEST_F(QtWindowTest, CloseIsDeliveredAndTerminateSilencesTheWindow) {
  HideEdit1();
  events_.on_key_down = [this](int key) {
    if (key == 27) window_.Terminate();
  };
  Type(Qt::Key_Escape, "\x1B");
  EXPECT_THAT(Take(), ElementsAre("down 27"));
  EXPECT_TRUE(window_.Terminated());

  const QImage before = window_.Canvas().Image();
  window_.Canvas().TextOut(0, 0, "*");
  EXPECT_EQ(window_.Canvas().Image(), before);
  Type(Qt::Key_F, "f");
  QTest::mouseClick(&window_, Qt::LeftButton);
  window_.RequestPaint();
  QCoreApplication::processEvents();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(QtWindowTest, ACloseAskedForWithinABusySpanComesOnceTheHandlerReturns) {
  HideEdit1();
  events_.on_key_down = [this](int) {
    window_.Canvas().BeginBusy();
    QCoreApplication::postEvent(&window_, new QCloseEvent);
    window_.Canvas().EndBusy();
    log_at_return_ = events_.log;
  };
  Type(Qt::Key_Space, " ");
  EXPECT_THAT(log_at_return_, ElementsAre("down 32"));
  EXPECT_THAT(Take(), ElementsAre("down 32", "press 32", "close"));
  EXPECT_FALSE(window_.isVisible());
}

TEST(QtWindowCloseTest, ClosingTheWindowDeliversClose) {
  EventLog events;
  QtWindow window;
  window.SetEvents(events);
  window.Create();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  window.close();
  EXPECT_THAT(events.log, ElementsAre("create", "paint", "close"));
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace vorta
