#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/form_geometry.h"

namespace vorta {

// The window's canvas: draws into an image of the client area and hands
// every touched area to the window at once, so that what the game draws
// while it holds the thread (probe marks, progress marks) is seen.
//
// The image has a ratio of device pixels to the game's pixels: the screen's
// density times the window's zoom. The game draws in its own pixels, text is
// rasterised at the full resolution and a pixel of a line covers a block of
// device pixels; below ratio 1, at least one device pixel. The outputs that
// still show are kept, so that at another ratio the picture is drawn again,
// as sharp, without the game.
class QtCanvas : public Canvas {
 public:
  static constexpr int kWidth = form::kClientWidth;
  static constexpr int kHeight = form::kClientHeight;

  QtCanvas();

  const QImage& Image() const { return image_; }
  qreal DeviceRatio() const { return image_.devicePixelRatio(); }
  // Draws the kept outputs again into a new image at another ratio.
  void SetDeviceRatio(qreal ratio);

  // Called with each area of the game's pixels just drawn.
  void SetOnDrawn(std::function<void(const QRect&)> on_drawn) { on_drawn_ = std::move(on_drawn); }
  // After the program is told to end nothing more is drawn.
  void Freeze() { frozen_ = true; }
  // Told where the game's busy spans begin and end.
  void SetBusyHooks(std::function<void()> begin, std::function<void()> end) {
    busy_begin_ = std::move(begin);
    busy_end_ = std::move(end);
  }
  // Asked every few tens of milliseconds while the game draws or waits on
  // the clock, in a span or not, to let the window live.
  void SetKeepAlive(std::function<void()> keep_alive) {
    keep_alive_ = std::move(keep_alive);
    SetKeepAliveOutsideSpans(true);
  }

  // The pixel font used for a canvas font name and point size; exposed so
  // that the text grid can be checked.
  static QFont FontFor(const std::string& name, int points);

  // How many outputs are kept to draw the picture again; beyond this the
  // picture so far is kept as an image instead.
  static constexpr std::size_t kKeptOutputs = 4096;
  std::size_t KeptOutputs() const { return outputs_.size(); }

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
  void OnKeepAlive() override {
    if (keep_alive_) keep_alive_();
  }

 private:
  // One output with the settings it was drawn with.
  struct Output {
    enum class Kind : std::uint8_t { kText, kRectangle, kLine };
    Kind kind;
    QRect bounds;  // the canvas pixels it may set
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    std::string text{};
    std::string font_name{};
    int font_size = 0;
    Color font_color = 0;
    Color fill_color = 0;  // the brush of text and rectangles
    Color pen_color = 0;   // of rectangles and lines

    bool operator==(const Output&) const = default;
  };

  static QFont FaceAt(const std::string& name, int pixels);
  const QFont& CachedFont(const std::string& name, int pixels);
  void Draw(Output output);
  void Paint(const Output& output);
  void PaintText(const Output& output);
  void PaintRectangle(const Output& output);
  void PaintLine(const Output& output);
  void Keep(Output output);
  static QRect Bounds() { return QRect(0, 0, kWidth, kHeight); }
  // An area of game pixels where the painter of the image is to fill it.
  QRect OnImage(const QRect& game) const;

  QImage image_;
  bool frozen_ = false;
  std::function<void(const QRect&)> on_drawn_;
  std::function<void()> busy_begin_;
  std::function<void()> busy_end_;
  std::function<void()> keep_alive_;
  std::map<std::pair<std::string, int>, QFont> fonts_;
  // The outputs whose pixels still show, oldest first, over what was kept
  // as an image once there were too many.
  std::vector<Output> outputs_;
  QImage base_;
};

}  // namespace vorta
