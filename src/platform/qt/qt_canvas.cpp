#include "platform/qt/qt_canvas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/color.h"
#include "platform/cp1251.h"
#include "platform/text_metrics.h"

namespace vorta {
namespace {

QColor ToQColor(Color color) { return QColor::fromRgb(0xFF000000u | color); }

// A metric-compatible face for the fixed-pitch font the game asks for.
QString FamilyFor(const std::string& name) {
  const QString requested = QString::fromStdString(name).trimmed();
  // "Courier New" and "COURIER" both match here; other names pass through trimmed, and FontFor
  // deals with those that turn out not to be fixed-pitch.
  if (requested.isEmpty() || requested.startsWith(QLatin1String("courier"), Qt::CaseInsensitive)) {
    return QStringLiteral("Liberation Mono");
  }
  return requested;
}

// The pixels of a pen line, Bresenham's, from the start point up to, not
// including, the end point.
template <typename Plot>
void ForEachLinePixel(int x0, int y0, int x1, int y1, Plot plot) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int step_x = x0 < x1 ? 1 : -1;
  const int step_y = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  int x = x0;
  int y = y0;
  while (x != x1 || y != y1) {
    plot(x, y);
    // Both tests use the error from before either step, so one turn can move diagonally. From
    // (0,0) to (3,1) the error starts at 2 and the pixels are (0,0), (1,0) and (2,1).
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y += step_y;
    }
  }
}

}  // namespace

QtCanvas::QtCanvas() : image_(kWidth, kHeight, QImage::Format_RGB32) {
  image_.fill(ToQColor(colors::kNavy));
}

void QtCanvas::SetDeviceRatio(qreal ratio) {
  if (ratio <= 0 || ratio == DeviceRatio()) return;
  QImage image(static_cast<int>(std::ceil(kWidth * ratio)),
               static_cast<int>(std::ceil(kHeight * ratio)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(ToQColor(colors::kNavy));
  if (!base_.isNull()) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Below ratio 1 the painter does not scale (see OnImage).
    painter.drawImage(ratio < 1 ? image.rect() : Bounds(), base_);
  }
  image_ = std::move(image);
  for (const Output& output : outputs_) Paint(output);
}

QFont QtCanvas::FontFor(const std::string& name, int points) {
  // Pixel sizes keep the text grid independent of the display's DPI.
  return FaceAt(name, PixelSizeForPoints(points));
}

QFont QtCanvas::FaceAt(const std::string& name, int pixels) {
  pixels = std::max(1, pixels);
  QFont font(FamilyFor(name));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(pixels);
  if (!QFontInfo(font).fixedPitch()) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(pixels);
  }
  return font;
}

const QFont& QtCanvas::CachedFont(const std::string& name, int pixels) {
  const auto key = std::make_pair(name, pixels);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) it = fonts_.emplace(key, FaceAt(name, pixels)).first;
  return it->second;
}

void QtCanvas::DrawText(int x, int y, std::string_view text) {
  if (frozen_ || text.empty()) return;
  const CellSize cell = CellSizeForPoints(FontSize());
  // One byte is one character in Windows-1251, so the byte count is the number of cells.
  const QRect area(x, y, cell.width * static_cast<int>(text.size()), cell.height);
  Draw({.kind = Output::Kind::kText,
        .bounds = area,
        .x0 = x,
        .y0 = y,
        .text = std::string(text),
        .font_name = FontName(),
        .font_size = FontSize(),
        .font_color = FontColor(),
        .fill_color = BrushColor()});
}

void QtCanvas::DrawRectangle(int left, int top, int right, int bottom) {
  if (frozen_ || right <= left || bottom <= top) return;
  Draw({.kind = Output::Kind::kRectangle,
        .bounds = QRect(left, top, right - left, bottom - top),
        .x0 = left,
        .y0 = top,
        .x1 = right,
        .y1 = bottom,
        .fill_color = BrushColor(),
        .pen_color = PenColor()});
}

void QtCanvas::DrawLine(int x0, int y0, int x1, int y1) {
  if (frozen_ || (x0 == x1 && y0 == y1)) return;
  // A QRect made from two points includes both, so a horizontal line has bounds one pixel high,
  // not empty ones.
  Draw({.kind = Output::Kind::kLine,
        .bounds = QRect(QPoint(std::min(x0, x1), std::min(y0, y1)),
                        QPoint(std::max(x0, x1), std::max(y0, y1))),
        .x0 = x0,
        .y0 = y0,
        .x1 = x1,
        .y1 = y1,
        .pen_color = PenColor()});
}

void QtCanvas::Draw(Output output) {
  // Only the bounds are clipped; the coordinates stay whole, so text that starts off the canvas
  // keeps its cells in place.
  output.bounds = output.bounds.intersected(Bounds());
  if (output.bounds.isEmpty()) return;
  // Painting must come before Keep, which may copy the image into base_ and forget the list. The
  // callback comes last, as it may show the image at once.
  Paint(output);
  const QRect drawn = output.bounds;
  Keep(std::move(output));
  if (on_drawn_) on_drawn_(drawn);
}

void QtCanvas::Paint(const Output& output) {
  switch (output.kind) {
    case Output::Kind::kText: return PaintText(output);
    case Output::Kind::kRectangle: return PaintRectangle(output);
    case Output::Kind::kLine: return PaintLine(output);
  }
}

// Above ratio 1 the painter scales by the image's ratio itself, a pixel a
// block of device pixels. Below it QPainter does not scale at all, so the
// area is placed here: the device pixels whose centres it covers, as the
// painter's own scaling takes them, and never less than one device pixel
// wide or high, so that a frame's line stays a line.
QRect QtCanvas::OnImage(const QRect& game) const {
  const qreal ratio = DeviceRatio();
  if (ratio >= 1) return game;
  const auto edge = [ratio](int v) { return static_cast<int>(std::ceil(v * ratio - 0.5)); };
  const int left = edge(game.left());
  const int top = edge(game.top());
  return QRect(left, top, std::max(1, edge(game.left() + game.width()) - left),
               std::max(1, edge(game.top() + game.height()) - top));
}

void QtCanvas::PaintText(const Output& output) {
  const CellSize cell = CellSizeForPoints(output.font_size);
  // Smaller than the game's pixels the face is taken at the smaller size and
  // drawn in device pixels: its hinting keeps the strokes apart where a
  // scaled painter would blur them, and it stays inside the smaller cell.
  const int pixels = PixelSizeForPoints(output.font_size);
  const QFont& font =
      CachedFont(output.font_name,
                 DeviceRatio() < 1 ? static_cast<int>(std::floor(pixels * DeviceRatio())) : pixels);
  const QFontMetricsF metrics(font);
  const int x = output.x0;
  const int y = output.y0;
  const std::string& text = output.text;
  const QRect line = OnImage(QRect(x, y, cell.width * static_cast<int>(text.size()), cell.height));

  QPainter painter(&image_);
  painter.fillRect(line, ToQColor(output.fill_color));
  painter.setFont(font);
  painter.setPen(ToQColor(output.font_color));
  // The face is centred in the line; its baseline on a whole pixel keeps every
  // line of a size alike.
  const double baseline = std::round(
      line.top() + (line.height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent());
  // Each character in its own cell, whatever the face's own advance.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t code = Cp1251ToUnicode(static_cast<unsigned char>(text[i]));
    if (code <= 0x20 || code == 0xFFFD) continue;
    const QString glyph(QChar(static_cast<char16_t>(code)));
    const QRect box =
        OnImage(QRect(x + cell.width * static_cast<int>(i), y, cell.width, cell.height));
    painter.setClipRect(box);
    const double left = box.left() + (box.width() - metrics.horizontalAdvance(glyph)) / 2;
    painter.drawText(QPointF(left, baseline), glyph);
  }
}

void QtCanvas::PaintRectangle(const Output& output) {
  const int left = output.x0;
  const int top = output.y0;
  const int right = output.x1;
  const int bottom = output.y1;
  const int width = right - left;
  const int height = bottom - top;
  const QColor pen = ToQColor(output.pen_color);
  QPainter painter(&image_);
  painter.fillRect(OnImage(QRect(left, top, width, height)), ToQColor(output.fill_color));
  painter.fillRect(OnImage(QRect(left, top, width, 1)), pen);
  painter.fillRect(OnImage(QRect(left, bottom - 1, width, 1)), pen);
  painter.fillRect(OnImage(QRect(left, top, 1, height)), pen);
  painter.fillRect(OnImage(QRect(right - 1, top, 1, height)), pen);
}

void QtCanvas::PaintLine(const Output& output) {
  const int x0 = output.x0;
  const int y0 = output.y0;
  const int x1 = output.x1;
  const int y1 = output.y1;
  if (DeviceRatio() == 1) {
    const QRgb pen = 0xFF000000u | output.pen_color;
    ForEachLinePixel(x0, y0, x1, y1, [&](int x, int y) {
      if (Bounds().contains(x, y)) image_.setPixel(x, y, pen);
    });
    return;
  }
  // At another ratio: the same pixels, each a block of device pixels.
  const QColor pen = ToQColor(output.pen_color);
  QPainter painter(&image_);
  if (x0 == x1 || y0 == y1) {
    const QRect run = QRect(QPoint(std::min(x0, x1), std::min(y0, y1)),
                            QPoint(std::max(x0, x1), std::max(y0, y1)));
    // The end point is left out.
    const QRect drawn = x0 == x1 ? run.adjusted(0, y1 < y0 ? 1 : 0, 0, y1 > y0 ? -1 : 0)
                                 : run.adjusted(x1 < x0 ? 1 : 0, 0, x1 > x0 ? -1 : 0, 0);
    painter.fillRect(OnImage(drawn), pen);
  } else {
    ForEachLinePixel(x0, y0, x1, y1,
                     [&](int x, int y) { painter.fillRect(OnImage(QRect(x, y, 1, 1)), pen); });
  }
}

// An output hides every earlier one whose pixels it all sets again: text and
// rectangles are opaque over their bounds, and a line drawn again sets the
// same pixels. What is hidden is forgotten, so the list stays about as long
// as the screen has things on it.
void QtCanvas::Keep(Output output) {
  const bool opaque = output.kind != Output::Kind::kLine;
  // Equality covers the colour too, so the same line in another pen is kept as well and, being
  // later, wins in a replay.
  std::erase_if(outputs_, [&](const Output& earlier) {
    return opaque ? output.bounds.contains(earlier.bounds) : earlier == output;
  });
  outputs_.push_back(std::move(output));
  if (outputs_.size() > kKeptOutputs) {
    // The image already includes the newest output, so at the 4097th the list can restart empty
    // without losing anything.
    base_ = image_;
    outputs_.clear();
  }
}

}  // namespace vorta
