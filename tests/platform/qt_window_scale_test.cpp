#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "platform/color.h"
#include "platform/qt/window_size_file.h"
#include "qt_game_fixture.h"
#include "state/cp1251_literal.h"

namespace vorta {
namespace {

// The game's window made larger and smaller, with the shipped dictionary.
class QtWindowScaleTest : public testing::QtGameFixture {
 protected:
  void SizeTo(QSize size) {
    window_.resize(size);
    QCoreApplication::processEvents();
    ASSERT_EQ(window_.size(), size);
  }

  QImage Shown() { return window_.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // A click at a game pixel, wherever the drawing lies now.
  void ClickAt(double x, double y) {
    const DrawingFit& fit = window_.Fit();
    const QPointF at(fit.offset.x() + (x + 0.5) * fit.scale,
                     fit.offset.y() + (y + 0.5) * fit.scale);
    QMouseEvent press(QEvent::MouseButtonPress, at, window_.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, window_.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &release);
  }
};

TEST_F(QtWindowScaleTest, TheWholeDrawingScalesAndComesBackPixelForPixel) {
  for (const QString letter : {"б", "а", "л", "д", "а"}) Key(0, letter);
  Key(Qt::Key_Return);
  ASSERT_EQ(State().StartWord, "БАЛДА"_cp);
  const QImage original = Shown();
  ASSERT_EQ(original, window_.Canvas().Image().convertToFormat(QImage::Format_RGB32));

  // Twice and one and a half times as large, the second with room to spare
  // on the right: the window shows the image drawn at that size, one to one.
  for (const QSize size : {QSize(1184, 1100), QSize(900, 825)}) {
    SizeTo(size);
    const QRect area = window_.Fit().Area();
    EXPECT_EQ(area.size(), window_.Canvas().Image().size());
    EXPECT_EQ(Shown().copy(area), window_.Canvas().Image().convertToFormat(QImage::Format_RGB32));
    // Navy around it.
    EXPECT_EQ(Shown().pixel(size.width() - 1, size.height() / 2) & 0xFFFFFFu, colors::kNavy);
  }
  EXPECT_EQ(window_.Fit().offset, QPoint(6, 0));

  // Ctrl+0: the original size, and the very pixels of before.
  Key(Qt::Key_0, "0", Qt::ControlModifier);
  ASSERT_EQ(window_.size(), QSize(592, 550));
  EXPECT_EQ(Shown(), original);
}

TEST_F(QtWindowScaleTest, AClickAtAScaledPositionHitsItsCell) {
  for (const QString letter : {"б", "а", "л", "д", "а"}) Key(0, letter);
  Key(Qt::Key_Return);
  SizeTo(QSize(888, 825));

  // Ж from the letter panel, then the cell above Д (4, 5): (3, 5).
  ClickAt(33 + 6 * 22 + 4, 286 + 10);
  ASSERT_EQ(State().MouseLetter, "Ж"_cp);
  ClickAt(11 * (5 + 3) + 10, 22 * (3 - 1) + 21);  // the cell's last pixel
  EXPECT_EQ(State().CursorRow, 3);
  EXPECT_EQ(State().CursorCol, 5);
  EXPECT_EQ(State().Board(3, 5), "Ж"_cp[0]);
  EXPECT_EQ(State().LetterPlaced, 1);
}

// Ctrl+minus twice: half the size, the smallest step. The whole drawing
// shows, each game pixel in the device pixel under its centre: lines one
// device pixel wide, text drawn at that size inside its cells.
TEST_F(QtWindowScaleTest, AtHalfSizeTheWholeDrawingShows) {
  for (const QString letter : {"б", "а", "л", "д", "а"}) Key(0, letter);
  Key(Qt::Key_Return);
  Key(Qt::Key_Minus, "-", Qt::ControlModifier);
  Key(Qt::Key_Minus, "-", Qt::ControlModifier);
  ASSERT_EQ(window_.size(), QSize(296, 275));
  const QImage shown = Shown();
  ASSERT_EQ(shown, window_.Canvas().Image().convertToFormat(QImage::Format_RGB32));
  const auto at = [&shown](int x, int y) {
    return shown.pixel(static_cast<int>((x + 0.5) / 2), static_cast<int>((y + 0.5) / 2)) &
           0xFFFFFFu;
  };

  // The corners of the status box and the hint column's frame.
  for (const auto& [x, y] : {std::pair{16, 428},
                             {335, 428},
                             {16, 516},
                             {335, 516},
                             {470, 15},
                             {569, 15},
                             {470, 489},
                             {569, 489}}) {
    EXPECT_EQ(at(x, y), colors::kWhite) << x << "," << y;
  }
  EXPECT_EQ(at(520, 300), colors::kNavy);
  // Each board cell where the scale puts it: the corner beside its letter
  // teal, the cursor's green; navy around the board.
  for (int r = 2; r <= 6; ++r) {
    for (int c = 2; c <= 6; ++c) {
      const Color expected =
          r == State().CursorRow && c == State().CursorCol ? colors::kGreen : colors::kTeal;
      EXPECT_EQ(at(11 * (c + 3) + 1, 22 * (r - 1) + 1), expected) << r << "," << c;
    }
  }
  EXPECT_EQ(at(53, 60), colors::kNavy);
  EXPECT_EQ(at(112, 60), colors::kNavy);
  // БАЛДА in the middle row, white on teal: every letter has strokes in its
  // own cell.
  for (int c = 2; c <= 6; ++c) {
    int strokes = 0;
    for (int y = 66 / 2; y < 88 / 2; ++y) {
      for (int x = 11 * (c + 3) / 2; x < 11 * (c + 4) / 2; ++x)
        strokes += qRed(shown.pixel(x, y)) > 160;
    }
    EXPECT_GE(strokes, 3) << c;
  }
}

// A size the drawing cannot be read at is refused, and one larger than the
// screen is not kept for the next start, nor read back from window.conf.
TEST_F(QtWindowScaleTest, ASizeOutsideTheBoundsIsBroughtInside) {
  window_.resize(300, 200);
  QCoreApplication::processEvents();
  EXPECT_EQ(window_.size(), QSize(300, 275));
  EXPECT_EQ(window_.Fit().Area(), QRect(2, 0, 296, 275));
  EXPECT_EQ(window_.ChosenSize(), QSize(300, 275));

  // The room the screen has for the window's inside.
  const QSize room = window_.Bounds().most;
  ASSERT_LE(room.width(), window_.screen()->availableGeometry().width());
  ASSERT_LE(room.height(), window_.screen()->availableGeometry().height());
  SizeTo(room + QSize(300, 200));
  EXPECT_EQ(window_.ChosenSize(), room);

  // Shown at a size the screen does not hold: brought inside, and that is
  // the size it opened at, nothing the player chose.
  QtWindow other;
  other.resize(room + QSize(300, 200));
  other.ShowWithinScreen();
  QCoreApplication::processEvents();
  EXPECT_LE(other.width(), window_.screen()->availableGeometry().width());
  EXPECT_LE(other.height(), window_.screen()->availableGeometry().height());
  EXPECT_EQ(other.OpenedAt(), other.ChosenSize());

  const std::filesystem::path file = dir_.Path() / "window.conf";
  const QString path = QString::fromStdString(file.string());
  struct Case {
    const char* text;
    QSize loaded;
    const char* said;
  };
  for (const Case& kept : {Case{"size=300x200\n", QSize(300, 275), "smaller"},
                           Case{"size=100x80\n", QSize(296, 275), "smaller"},
                           Case{"size=30000x20000\n", room, "larger than the screen"},
                           Case{"size=700x600\n", QSize(700, 600), nullptr}}) {
    std::ofstream(file) << kept.text;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadWindowSize(path, window_.Bounds()), kept.loaded) << kept.text;
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (kept.said != nullptr) {
      EXPECT_THAT(said, ::testing::HasSubstr(kept.said)) << kept.text;
      EXPECT_THAT(said, ::testing::HasSubstr(path.toStdString())) << kept.text;
    } else {
      EXPECT_EQ(said, "") << kept.text;
    }
  }
}

}  // namespace
}  // namespace vorta
