#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>
#include <string>
#include <tuple>

#include "form/form.h"
#include "platform/color.h"
#include "platform/cp1251.h"
#include "platform/headless/fake_edit_box.h"
#include "platform/headless/fake_system.h"
#include "platform/platform.h"
#include "screen/board_view.h"
#include "state/cp1251_literal.h"
#include "state/game_state.h"
#include "test_support.h"

namespace vorta {
namespace {

Color PixelAt(const QtCanvas& canvas, int x, int y) {
  return canvas.Image().pixel(x, y) & 0xFFFFFFu;
}

TEST(QtCanvasTest, RectangleOutlinesWithThePenAndExcludesRightAndBottom) {
  QtCanvas canvas;
  canvas.SetPenColor(colors::kWhite);
  canvas.SetBrushColor(colors::kTeal);
  canvas.Rectangle(10, 10, 20, 15);

  for (const auto& [x, y] : {std::pair{10, 10}, {19, 10}, {10, 14}, {19, 14}, {14, 10}, {10, 12}}) {
    EXPECT_EQ(PixelAt(canvas, x, y), colors::kWhite) << x << "," << y;
  }
  EXPECT_EQ(PixelAt(canvas, 11, 11), colors::kTeal);
  EXPECT_EQ(PixelAt(canvas, 18, 13), colors::kTeal);
  EXPECT_EQ(PixelAt(canvas, 20, 12), colors::kNavy);  // right edge excluded
  EXPECT_EQ(PixelAt(canvas, 14, 15), colors::kNavy);  // bottom edge excluded
}

TEST(QtCanvasTest, LineToStopsShortOfItsEndPointAndMovesThePen) {
  QtCanvas canvas;
  canvas.SetPenColor(colors::kWhite);
  canvas.MoveTo(30, 40);
  canvas.LineTo(35, 40);  // rightwards
  canvas.LineTo(35, 36);  // then upwards from the excluded point

  for (int x = 30; x <= 34; ++x) EXPECT_EQ(PixelAt(canvas, x, 40), colors::kWhite) << x;
  for (int y = 37; y <= 40; ++y) EXPECT_EQ(PixelAt(canvas, 35, y), colors::kWhite) << y;
  EXPECT_EQ(PixelAt(canvas, 35, 36), colors::kNavy);
  EXPECT_EQ(PixelAt(canvas, 29, 40), colors::kNavy);
  EXPECT_EQ(canvas.PenX(), 35);
  EXPECT_EQ(canvas.PenY(), 36);
}

TEST(QtCanvasTest, TextFillsEachCharacterCellWithTheBrush) {
  QtCanvas canvas;
  canvas.SetFontName("courier new");
  canvas.SetFontColor(colors::kYellow);
  canvas.SetBrushColor(colors::kPurple);
  canvas.SetFontSize(14);
  canvas.TextOut(100, 100, " Ж "_cp);  // three 11 x 22 cells

  EXPECT_EQ(PixelAt(canvas, 100, 100), colors::kPurple);
  EXPECT_EQ(PixelAt(canvas, 132, 121), colors::kPurple);
  EXPECT_EQ(PixelAt(canvas, 133, 110), colors::kNavy);
  EXPECT_EQ(PixelAt(canvas, 110, 122), colors::kNavy);
  // The letter is drawn inside the middle cell, in the font colour.
  int yellowish = 0;
  for (int y = 100; y < 122; ++y) {
    for (int x = 100; x < 133; ++x) {
      const Color c = PixelAt(canvas, x, y);
      if (c == colors::kYellow) {
        ++yellowish;
        EXPECT_TRUE(x >= 111 && x < 122) << x << "," << y;
      }
    }
  }
  EXPECT_GT(yellowish, 10);

  // The smaller sizes keep their own grid: 9 x 17 at 11 points.
  canvas.SetFontSize(11);
  canvas.TextOut(200, 200, "ab");
  EXPECT_EQ(PixelAt(canvas, 200, 216), colors::kPurple);
  EXPECT_EQ(PixelAt(canvas, 217, 200), colors::kPurple);
  EXPECT_EQ(PixelAt(canvas, 218, 200), colors::kNavy);
  EXPECT_EQ(PixelAt(canvas, 200, 217), colors::kNavy);
}

TEST(QtCanvasTest, CourierNewIsAFixedPitchFaceThatFitsTheGrid) {
  for (const int points : {11, 12, 14}) {
    const QFont font = QtCanvas::FontFor("courier new", points);
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << points;
    EXPECT_EQ(font.pixelSize(), (points * 96 + 36) / 72) << points;
  }
  const QFontMetricsF metrics(QtCanvas::FontFor("courier new", 14));
  EXPECT_NEAR(metrics.horizontalAdvance(QChar(u'Ж')), 11.0, 1.0);
  EXPECT_LE(metrics.height(), 23.0);
}

// At ratio 2 the screen map stays in logical pixels: a line pixel is a 2 x 2
// block at twice the coordinates, and glyphs are drawn at the full resolution.
TEST(QtCanvasTest, AtDeviceRatioTwoLinesAreTwiceAsWideAndGlyphsAreSmooth) {
  QtCanvas canvas;
  canvas.SetDeviceRatio(2);
  ASSERT_EQ(canvas.Image().size(), QSize(2 * QtCanvas::kWidth, 2 * QtCanvas::kHeight));
  const auto device = [&canvas](int x, int y) { return canvas.Image().pixel(x, y) & 0xFFFFFFu; };

  canvas.SetPenColor(colors::kWhite);
  canvas.MoveTo(30, 40);
  canvas.LineTo(35, 40);  // a row, then a slanted one
  canvas.MoveTo(100, 100);
  canvas.LineTo(103, 102);
  for (int x = 60; x <= 69; ++x) {
    EXPECT_EQ(device(x, 79), colors::kNavy) << x;
    EXPECT_EQ(device(x, 80), colors::kWhite) << x;
    EXPECT_EQ(device(x, 81), colors::kWhite) << x;
    EXPECT_EQ(device(x, 82), colors::kNavy) << x;
  }
  EXPECT_EQ(device(59, 80), colors::kNavy);
  EXPECT_EQ(device(70, 80), colors::kNavy);  // the end point is left out
  // The pixels of the line at ratio 1, each a 2 x 2 block.
  for (const auto& [x, y, colour] : {std::tuple{100, 100, colors::kWhite},
                                     {101, 101, colors::kWhite},
                                     {102, 101, colors::kWhite},
                                     {101, 100, colors::kNavy},
                                     {103, 102, colors::kNavy}}) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(device(2 * x + i % 2, 2 * y + i / 2), colour) << x << "," << y;
    }
  }

  canvas.SetFontName("courier new");
  canvas.SetFontSize(14);
  canvas.SetFontColor(colors::kWhite);
  canvas.SetBrushColor(colors::kNavy);
  canvas.TextOut(200, 200, "Ж"_cp);
  // In the glyph's cell, device pixels between the brush and the font colour
  // (anti-aliased edges), and 2 x 2 blocks that are not all alike.
  int between = 0;
  int mixed_blocks = 0;
  for (int y = 400; y < 400 + 2 * 22; y += 2) {
    for (int x = 400; x < 400 + 2 * 11; x += 2) {
      const Color a = device(x, y);
      if (a != device(x + 1, y) || a != device(x, y + 1) || a != device(x + 1, y + 1)) {
        ++mixed_blocks;
      }
      for (int i = 0; i < 4; ++i) {
        const Color c = device(x + i % 2, y + i / 2);
        if (c != colors::kNavy && c != colors::kWhite) ++between;
      }
    }
  }
  EXPECT_GT(between, 10);
  EXPECT_GT(mixed_blocks, 10) << "the glyph is an upscaled image";
}

// A few outputs of every kind, overlapping as the game's do.
void DrawSample(QtCanvas& canvas) {
  canvas.SetFontName("courier new");
  canvas.SetFontSize(14);
  canvas.SetFontColor(colors::kWhite);
  canvas.SetBrushColor(colors::kTeal);
  canvas.TextOut(55, 22, "ВОРОТ"_cp);
  canvas.SetPenColor(colors::kWhite);
  canvas.SetBrushColor(colors::kNavy);
  canvas.Rectangle(470, 15, 570, 490);
  canvas.MoveTo(27, 281);
  canvas.LineTo(203, 281);
  canvas.MoveTo(100, 100);
  canvas.LineTo(117, 109);
  canvas.SetFontSize(11);
  canvas.SetFontColor(colors::kYellow);
  canvas.SetBrushColor(colors::kPurple);
  canvas.TextOut(66, 22, "Ж"_cp);  // over the row's second cell
  canvas.TextOut(11, 131, "BackSpace");
}

// Drawn at one ratio and moved to another, the picture is what the same
// outputs draw at the other: text rasterised at its size, lines as blocks.
TEST(QtCanvasTest, AtAnotherRatioThePictureIsDrawnAgainAsIfDrawnThere) {
  for (const qreal ratio : {1.5, 2.0, 0.75}) {
    QtCanvas moved;
    DrawSample(moved);
    moved.SetDeviceRatio(ratio);
    QtCanvas there;
    there.SetDeviceRatio(ratio);
    DrawSample(there);
    EXPECT_EQ(moved.Image(), there.Image()) << ratio;
  }
  // And back: as if it had never moved.
  QtCanvas original;
  DrawSample(original);
  QtCanvas back;
  DrawSample(back);
  back.SetDeviceRatio(2);
  back.SetDeviceRatio(1);
  EXPECT_EQ(back.Image(), original.Image());
}

// Outputs hidden by later ones are forgotten: a game's worth of redraws
// keeps no more than the screen shows.
TEST(QtCanvasTest, OnlyTheOutputsThatStillShowAreKept) {
  QtCanvas canvas;
  canvas.SetPenColor(colors::kWhite);
  const auto draw = [&canvas] {
    DrawSample(canvas);
    for (int i = 0; i < 50; ++i) canvas.TextOut(0, 0, "*");
    canvas.SetBrushColor(colors::kNavy);
    canvas.TextOut(33, 440, " Компьютер думает...      "_cp);
  };
  draw();
  const std::size_t kept = canvas.KeptOutputs();
  EXPECT_LE(kept, 10u);
  for (int i = 0; i < 100; ++i) draw();
  EXPECT_EQ(canvas.KeptOutputs(), kept);
  // A rectangle over everything hides everything before it.
  canvas.Rectangle(0, 0, QtCanvas::kWidth, QtCanvas::kHeight);
  EXPECT_EQ(canvas.KeptOutputs(), 1u);
}

// Past the limit the picture so far is kept as an image: still there at
// another ratio, if no longer as sharp.
TEST(QtCanvasTest, PastTheLimitOfKeptOutputsThePictureStaysAtAnotherRatio) {
  QtCanvas canvas;
  canvas.SetPenColor(colors::kWhite);
  for (std::size_t i = 0; i <= QtCanvas::kKeptOutputs; ++i) {
    const int x = static_cast<int>(i % 500) + 10;
    const int y = static_cast<int>(i / 500) * 3 + 10;
    canvas.MoveTo(x, y);
    canvas.LineTo(x + 1, y);
  }
  EXPECT_LE(canvas.KeptOutputs(), QtCanvas::kKeptOutputs);
  canvas.SetDeviceRatio(2);
  EXPECT_NE(canvas.Image().pixel(2 * 10, 2 * 10) & 0xFFFFFFu, colors::kNavy);
  EXPECT_EQ(canvas.Image().pixel(2 * 10, 2 * 12) & 0xFFFFFFu, colors::kNavy);
}

// The screen the game draws, read back from the image.
class QtScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    system_.seconds_per_read = 0.05;  // the calibration is over at once
    FormCreate(s_, platform_);
    const char* rows[] = {"ВОРОТ", "АКАЛО", "БАЛДА", "ЕЛИКА", "ЛИПАР"};
    for (int r = 2; r <= 6; ++r) s_.Board.SetRow(r, "e" + Utf8ToCp1251(rows[r - 2]) + "e");
    s_.PlayerWords[1] = Utf8ToCp1251("ВОЛК");
    s_.ComputerWords[1] = Utf8ToCp1251("ЛАК");
    FormPaint(s_, platform_);
  }

  Color Pixel(int x, int y) const { return PixelAt(canvas_, x, y); }

  vorta::testing::ScopedWorkDir dir_;  // no dictionary: an empty start word
  QtCanvas canvas_;
  FakeEditBox edit_;
  FakeSystem system_;
  Platform platform_{canvas_, edit_, system_};
  GameState s_;
};

TEST_F(QtScreenTest, BoardCellsAreTealWithTheCursorGreen) {
  for (int r = 2; r <= 6; ++r) {
    for (int c = 2; c <= 6; ++c) {
      const int x = 11 * (c + 3);
      const int y = 22 * (r - 1);
      const Color expected = r == 2 && c == 2 ? colors::kGreen : colors::kTeal;
      EXPECT_EQ(Pixel(x, y), expected) << r << "," << c;
      EXPECT_EQ(Pixel(x + 10, y + 20), expected) << r << "," << c;
    }
  }
  // Only the inner cells, x 55..109 and y 22..131, are drawn; the panel's
  // BackSpace label, drawn later from y 131, covers their lowest pixel row.
  EXPECT_EQ(Pixel(109, 130), colors::kTeal);
  EXPECT_EQ(Pixel(109, 131), colors::kNavy);
  EXPECT_EQ(Pixel(54, 60), colors::kNavy);
  EXPECT_EQ(Pixel(110, 60), colors::kNavy);
  EXPECT_EQ(Pixel(80, 132), colors::kNavy);
  EXPECT_EQ(Pixel(80, 21), colors::kNavy);
}

TEST_F(QtScreenTest, FramesAndGridLinesAreWhiteOnNavy) {
  struct Point {
    int x, y;
    Color color;
  };
  const Point points[] = {
      {580, 540, colors::kNavy},
      {450, 300, colors::kNavy},
      // hint column frame (470, 15)-(570, 490)
      {470, 200, colors::kWhite},
      {569, 200, colors::kWhite},
      {520, 15, colors::kWhite},
      {520, 489, colors::kWhite},
      {471, 200, colors::kNavy},
      {570, 200, colors::kNavy},
      {520, 490, colors::kNavy},
      // status box
      {16, 470, colors::kWhite},
      {335, 470, colors::kWhite},
      {100, 428, colors::kWhite},
      {100, 516, colors::kWhite},
      // letter panel grid
      {27, 290, colors::kWhite},
      {203, 290, colors::kWhite},
      {100, 281, colors::kWhite},
      {100, 307, colors::kWhite},
      {100, 377, colors::kWhite},
      // command block outline
      {16, 190, colors::kWhite},
      {214, 190, colors::kWhite},
      {123, 140, colors::kWhite},
  };
  for (const Point& p : points) EXPECT_EQ(Pixel(p.x, p.y), p.color) << p.x << "," << p.y;
}

// The game's screen at 1.5 and 2 times its size: cells, frames and lines
// where the scale puts them, lines as solid runs of device pixels.
TEST_F(QtScreenTest, AtTwoScalesTheScreenIsWhereTheScalePutsIt) {
  for (const qreal ratio : {1.5, 2.0}) {
    canvas_.SetDeviceRatio(ratio);
    const auto device = [&](double x, double y) {
      return canvas_.Image().pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio)) &
             0xFFFFFFu;
    };
    EXPECT_EQ(device(60.5, 23.5), colors::kGreen) << ratio;  // the cursor cell's corner
    EXPECT_EQ(device(105.5, 130.5), colors::kTeal) << ratio;
    EXPECT_EQ(device(110.5, 60.5), colors::kNavy) << ratio;
    EXPECT_EQ(device(450.5, 300.5), colors::kNavy) << ratio;
    // The hint column's frame, a line of the letter grid and the status box:
    // every device pixel of the scaled pixel row or column is white.
    for (const auto& [x, y, vertical] :
         {std::tuple{470, 200, true}, {100, 281, false}, {100, 516, false}}) {
      const int from = static_cast<int>(std::ceil((vertical ? x : y) * ratio));
      const int to = static_cast<int>(std::ceil(((vertical ? x : y) + 1) * ratio));
      for (int d = from; d < to; ++d) {
        const QPoint at = vertical ? QPoint(d, static_cast<int>(y * ratio))
                                   : QPoint(static_cast<int>(x * ratio), d);
        EXPECT_EQ(canvas_.Image().pixel(at) & 0xFFFFFFu, colors::kWhite)
            << ratio << ": " << x << "," << y;
      }
      const QPoint beside = vertical ? QPoint(to, static_cast<int>(y * ratio))
                                     : QPoint(static_cast<int>(x * ratio), to);
      EXPECT_EQ(canvas_.Image().pixel(beside) & 0xFFFFFFu, colors::kNavy) << ratio;
    }
  }
}

TEST_F(QtScreenTest, WordsAreDrawnInTheirColours) {
  auto count = [this](int left, int top, int width, Color color) {
    int n = 0;
    for (int y = top; y < top + 22; ++y)
      for (int x = left; x < left + width; ++x) n += Pixel(x, y) == color;
    return n;
  };
  EXPECT_GT(count(242, 22, 17 * 11, colors::kYellow), 50);  // "Игрок      Компик"
  EXPECT_GT(count(242, 44, 4 * 11, colors::kWhite), 20);    // the player's word
  EXPECT_GT(count(363, 44, 3 * 11, colors::kWhite), 20);    // the computer's word
}

}  // namespace
}  // namespace vorta
