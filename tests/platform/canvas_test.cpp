#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <chrono>

namespace vorta {
namespace {

class KeepAliveCanvas : public Canvas {
 public:
  explicit KeepAliveCanvas(std::chrono::steady_clock::duration interval) {
    SetKeepAliveInterval(interval);
  }
  int keep_alives = 0;
  void AlsoOutsideSpans() { SetKeepAliveOutsideSpans(true); }

 protected:
  void DrawText(int, int, std::string_view) override {}
  void DrawRectangle(int, int, int, int) override {}
  void DrawLine(int, int, int, int) override {}
  void OnKeepAlive() override { ++keep_alives; }
};

void DrawEveryKind(Canvas& canvas) {
  canvas.TextOut(0, 0, "*");
  canvas.Rectangle(0, 0, 5, 5);
  canvas.LineTo(3, 3);
}

TEST(CanvasKeepAlive, AskedOnlyWithinASpanAfterEveryOutput) {
  KeepAliveCanvas canvas(std::chrono::steady_clock::duration::zero());
  DrawEveryKind(canvas);
  canvas.KeepAlive();
  EXPECT_EQ(canvas.keep_alives, 0);

  {
    const BusySpan outer(canvas);
    const BusySpan inner(canvas);
    DrawEveryKind(canvas);
    canvas.KeepAlive();
  }
  EXPECT_EQ(canvas.keep_alives, 4);

  DrawEveryKind(canvas);
  EXPECT_EQ(canvas.keep_alives, 4);
}

// A back end that keeps the input of ordinary handlers for later lets its
// window live through them too.
TEST(CanvasKeepAlive, AskedOutsideSpansWhenTheBackEndWantsIt) {
  KeepAliveCanvas canvas(std::chrono::steady_clock::duration::zero());
  canvas.AlsoOutsideSpans();
  DrawEveryKind(canvas);
  EXPECT_EQ(canvas.keep_alives, 3);
}

// The interval counts from the span's start, when the back end has just
// looked at its window anyway.
TEST(CanvasKeepAlive, NotAskedAgainWithinAnInterval) {
  KeepAliveCanvas canvas(std::chrono::hours(1));
  const BusySpan busy(canvas);
  for (int i = 0; i < 100; ++i) DrawEveryKind(canvas);
  EXPECT_EQ(canvas.keep_alives, 0);
}

}  // namespace
}  // namespace vorta
