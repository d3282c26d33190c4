#include "platform/web/web_canvas.h"

#include <emscripten.h>

#include <chrono>
#include <string>

#include "platform/cp1251.h"
#include "platform/text_metrics.h"

namespace vorta {
namespace {

// A yield waits for the browser's next frame (the page's yieldToBrowser),
// so the game keeps about three quarters of the thread at this interval and
// the page still paints every second frame.
constexpr auto kKeepAliveInterval = std::chrono::milliseconds(25);

EM_JS(void, vorta_page_draw_text,
      (int x, int y, const char* utf8, int cell_width, int cell_height, int pixels, int color,
       int brush),
      {
        Module["page"].canvas.drawText(x, y, UTF8ToString(utf8), cell_width, cell_height, pixels,
                                       color, brush);
      });
EM_JS(void, vorta_page_draw_rectangle,
      (int left, int top, int right, int bottom, int pen, int brush),
      { Module["page"].canvas.drawRectangle(left, top, right, bottom, pen, brush); });
EM_JS(void, vorta_page_draw_line, (int x0, int y0, int x1, int y1, int pen),
      { Module["page"].canvas.drawLine(x0, y0, x1, y1, pen); });
EM_JS(void, vorta_page_span, (int begin), { Module["page"].events.span(!!begin); });
EM_ASYNC_JS(void, vorta_page_yield, (), { await Module["page"].events.yieldToBrowser(); });

}  // namespace

WebCanvas::WebCanvas() { SetKeepAliveInterval(kKeepAliveInterval); }

void WebCanvas::DrawText(int x, int y, std::string_view text) {
  if (frozen_ || text.empty()) return;
  const CellSize cell = CellSizeForPoints(FontSize());
  const std::string utf8 = Cp1251ToUtf8(text);
  vorta_page_draw_text(x, y, utf8.c_str(), cell.width, cell.height, PixelSizeForPoints(FontSize()),
                       static_cast<int>(FontColor()), static_cast<int>(BrushColor()));
}

void WebCanvas::DrawRectangle(int left, int top, int right, int bottom) {
  if (frozen_ || right <= left || bottom <= top) return;
  vorta_page_draw_rectangle(left, top, right, bottom, static_cast<int>(PenColor()),
                            static_cast<int>(BrushColor()));
}

void WebCanvas::DrawLine(int x0, int y0, int x1, int y1) {
  if (frozen_ || (x0 == x1 && y0 == y1)) return;
  vorta_page_draw_line(x0, y0, x1, y1, static_cast<int>(PenColor()));
}

// Input that came before the span was handed to the page before it begins:
// one yield lets the browser dispatch it, and it is kept. At the end one more
// yield takes in what came within the span, and the page drops that.
void WebCanvas::OnBusyBegin() {
  if (before_yield_) before_yield_();
  vorta_page_yield();
  vorta_page_span(1);
}

void WebCanvas::OnBusyEnd() {
  vorta_page_yield();
  vorta_page_span(0);
}

void WebCanvas::OnKeepAlive() {
  if (before_yield_) before_yield_();
  vorta_page_yield();
}

}  // namespace vorta
