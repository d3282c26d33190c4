#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/color.h"

namespace vorta {

// The drawing surface of the window. It keeps its font, pen and brush between
// calls, and the game relies on what one routine leaves for the next, so the
// settings live here and the back ends only draw.
//
// Text is Windows-1251 bytes. Text output is opaque: every character cell is
// filled with the brush colour first. Rectangles exclude their right and
// bottom edges, are outlined with the pen and filled with the brush.
class Canvas {
 public:
  virtual ~Canvas() = default;

  void SetFontName(std::string_view name) { font_name_ = name; }
  void SetFontSize(int points) { font_size_ = points; }
  void SetFontColor(Color color) { font_color_ = color; }
  void SetFontCharset(int charset) { font_charset_ = charset; }
  void SetBrushColor(Color color) { brush_color_ = color; }
  void SetPenColor(Color color) { pen_color_ = color; }

  const std::string& FontName() const { return font_name_; }
  int FontSize() const { return font_size_; }
  Color FontColor() const { return font_color_; }
  int FontCharset() const { return font_charset_; }
  Color BrushColor() const { return brush_color_; }
  Color PenColor() const { return pen_color_; }
  int PenX() const { return pen_x_; }
  int PenY() const { return pen_y_; }

  void TextOut(int x, int y, std::string_view text) {
    DrawText(x, y, text);
    KeepAlive();
  }
  void Rectangle(int left, int top, int right, int bottom) {
    DrawRectangle(left, top, right, bottom);
    KeepAlive();
  }
  void MoveTo(int x, int y) {
    pen_x_ = x;
    pen_y_ = y;
  }
  void LineTo(int x, int y) {
    DrawLine(pen_x_, pen_y_, x, y);
    MoveTo(x, y);
    KeepAlive();
  }

  // A stretch in which the game holds the thread on purpose (a pause, the
  // computer's turn): input that arrives meanwhile is dropped, not delivered
  // late. Spans nest; only the outermost counts.
  void BeginBusy() {
    if (busy_depth_++ > 0) return;
    last_keep_alive_ = std::chrono::steady_clock::now();
    OnBusyBegin();
  }
  void EndBusy() {
    if (--busy_depth_ == 0) OnBusyEnd();
  }
  bool Busy() const { return busy_depth_ > 0; }

  // Within a span (and, for a back end that asks, outside one) the window
  // must still live: answer the window manager, repaint from what is drawn,
  // take a close request, never input. Every output comes here, and so does anything else the game polls
  // in one (the clock it waits on); the back end is asked at most once an
  // interval, so a loop of outputs keeps the speed its pauses count on.
  void KeepAlive() {
    if (busy_depth_ == 0 && !keep_alive_outside_spans_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_keep_alive_ < keep_alive_interval_) return;
    last_keep_alive_ = now;
    OnKeepAlive();
  }

 protected:
  virtual void DrawText(int x, int y, std::string_view text) = 0;
  virtual void DrawRectangle(int left, int top, int right, int bottom) = 0;
  // The end point is excluded, as a pen line of the original toolkit.
  virtual void DrawLine(int x0, int y0, int x1, int y1) = 0;
  virtual void OnBusyBegin() {}
  virtual void OnBusyEnd() {}
  virtual void OnKeepAlive() {}
  void SetKeepAliveInterval(std::chrono::steady_clock::duration interval) {
    keep_alive_interval_ = interval;
  }
  // Asked outside the spans too, while an ordinary handler draws long: for
  // a back end that keeps the input of such a stretch for afterwards.
  void SetKeepAliveOutsideSpans(bool outside) { keep_alive_outside_spans_ = outside; }

 private:
  std::string font_name_;
  int font_size_ = 8;
  Color font_color_ = colors::kBlack;
  int font_charset_ = 1;
  Color brush_color_ = colors::kWhite;
  Color pen_color_ = colors::kBlack;
  int pen_x_ = 0;
  int pen_y_ = 0;
  int busy_depth_ = 0;
  bool keep_alive_outside_spans_ = false;
  std::chrono::steady_clock::duration keep_alive_interval_ = std::chrono::milliseconds(20);
  std::chrono::steady_clock::time_point last_keep_alive_;
};

class BusySpan {
 public:
  explicit BusySpan(Canvas& canvas) : canvas_(canvas) { canvas_.BeginBusy(); }
  ~BusySpan() { canvas_.EndBusy(); }
  BusySpan(const BusySpan&) = delete;
  BusySpan& operator=(const BusySpan&) = delete;

 private:
  Canvas& canvas_;
};

}  // namespace vorta
