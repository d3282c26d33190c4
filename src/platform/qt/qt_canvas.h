#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/canvas.h"

class QWidget;

namespace vorta {

// The window's canvas: draws into an image of the client area and pushes
// every touched area to the screen at once, so that what the game draws
// while it holds the thread (probe marks, progress marks) is seen.
//
// The image has the screen's device pixel ratio: the game draws in logical
// pixels, text is rasterised at the full resolution and a pixel of a line
// covers ratio x ratio device pixels.
class QtCanvas : public Canvas {
 public:
  static constexpr int kWidth = 592;
  static constexpr int kHeight = 550;

  QtCanvas();

  const QImage& Image() const { return image_; }
  qreal DeviceRatio() const { return image_.devicePixelRatio(); }
  // A new image at another ratio shows the old one scaled until the game
  // draws again.
  void SetDeviceRatio(qreal ratio);

  // The widget that shows the image; drawn areas are repainted on it while
  // it is visible.
  void SetView(QWidget* view) { view_ = view; }
  // After the program is told to end nothing more is drawn.
  void Freeze() { frozen_ = true; }
  // Told where the game's busy spans begin and end.
  void SetBusyHooks(std::function<void()> begin, std::function<void()> end) {
    busy_begin_ = std::move(begin);
    busy_end_ = std::move(end);
  }

  // The pixel font used for a canvas font name and point size; exposed so
  // that the text grid can be checked.
  static QFont FontFor(const std::string& name, int points);

 protected:
  void DrawText(int x, int y, std::string_view text) override;
  void DrawRectangle(int left, int top, int right, int bottom) override;
  void DrawLine(int x0, int y0, int x1, int y1) override;
  void OnBusyBegin() override {
    if (busy_begin_) busy_begin_();
  }
  void OnBusyEnd() override {
    if (busy_end_) busy_end_();
  }

 private:
  const QFont& CachedFont(const std::string& name, int points);
  void DrawScaledLine(int x0, int y0, int x1, int y1);
  void Show(const QRect& area);
  static QRect Bounds() { return QRect(0, 0, kWidth, kHeight); }

  QImage image_;
  QWidget* view_ = nullptr;
  bool frozen_ = false;
  std::function<void()> busy_begin_;
  std::function<void()> busy_end_;
  std::map<std::pair<std::string, int>, QFont> fonts_;
};

}  // namespace vorta
