#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "platform/canvas.h"
#include "platform/form_geometry.h"

namespace vorta {

// The canvas of the page: every output is drawn at once on the browser's
// canvas 2D, which keeps the game's window at the device's
// resolution (the page scales it to the viewport). A busy span yields to the
// browser now and then, so that the page repaints and stays responsive while
// the game holds its thread; the page drops the input that comes meanwhile.
class WebCanvas : public Canvas {
 public:
  static constexpr int kWidth = form::kClientWidth;
  static constexpr int kHeight = form::kClientHeight;

  WebCanvas();

  // After the program is told to end nothing more is drawn.
  void Freeze() { frozen_ = true; }
  // Called as a span begins and before each of its yields to the browser
  // (not at its end: the page drops that yield's input).
  void SetBeforeYield(std::function<void()> before_yield) {
    before_yield_ = std::move(before_yield);
  }

 protected:
  void DrawText(int x, int y, std::string_view text) override;
  void DrawRectangle(int left, int top, int right, int bottom) override;
  void DrawLine(int x0, int y0, int x1, int y1) override;
  void OnBusyBegin() override;
  void OnBusyEnd() override;
  void OnKeepAlive() override;

 private:
  bool frozen_ = false;
  std::function<void()> before_yield_;
};

}  // namespace vorta
