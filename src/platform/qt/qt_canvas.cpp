#include "platform/qt/qt_canvas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/color.h"
#include "platform/cp1251.h"
#include "platform/text_metrics.h"

namespace vorta {
namespace {

QColor ToQColor(Color color) { return QColor::fromRgb(0xFF000000u | color); }

// A metric-compatible face for the fixed-pitch font the game asks for.
QString FamilyFor(const std::string& name) {
  const QString requested = QString::fromStdString(name).trimmed();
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
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(Bounds(), image_);
  painter.end();
  image_ = std::move(image);
}

QFont QtCanvas::FontFor(const std::string& name, int points) {
  // Pixel sizes keep the text grid independent of the display's DPI.
  const int pixels = std::max(1, PixelSizeForPoints(points));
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

const QFont& QtCanvas::CachedFont(const std::string& name, int points) {
  const auto key = std::make_pair(name, points);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) it = fonts_.emplace(key, FontFor(name, points)).first;
  return it->second;
}

void QtCanvas::DrawText(int x, int y, std::string_view text) {
  if (frozen_ || text.empty()) return;
  const CellSize cell = CellSizeForPoints(FontSize());
  const QFont& font = CachedFont(FontName(), FontSize());
  const QFontMetricsF metrics(font);
  const QRect area(x, y, cell.width * static_cast<int>(text.size()), cell.height);

  QPainter painter(&image_);
  painter.fillRect(area, ToQColor(BrushColor()));
  painter.setFont(font);
  painter.setPen(ToQColor(FontColor()));
  // The face is centred in the line; its baseline on a whole pixel keeps every
  // line of a size alike.
  const double baseline =
      std::round(y + (cell.height - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent());
  // Each character in its own cell, whatever the face's own advance.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t code = Cp1251ToUnicode(static_cast<unsigned char>(text[i]));
    if (code <= 0x20 || code == 0xFFFD) continue;
    const QString glyph(QChar(static_cast<char16_t>(code)));
    const QRect box(x + cell.width * static_cast<int>(i), y, cell.width, cell.height);
    painter.setClipRect(box);
    const double left = box.left() + (cell.width - metrics.horizontalAdvance(glyph)) / 2;
    painter.drawText(QPointF(left, baseline), glyph);
  }
  painter.end();
  Show(area);
}

void QtCanvas::DrawRectangle(int left, int top, int right, int bottom) {
  if (frozen_ || right <= left || bottom <= top) return;
  const int width = right - left;
  const int height = bottom - top;
  const QColor pen = ToQColor(PenColor());
  QPainter painter(&image_);
  painter.fillRect(QRect(left, top, width, height), ToQColor(BrushColor()));
  painter.fillRect(QRect(left, top, width, 1), pen);
  painter.fillRect(QRect(left, bottom - 1, width, 1), pen);
  painter.fillRect(QRect(left, top, 1, height), pen);
  painter.fillRect(QRect(right - 1, top, 1, height), pen);
  painter.end();
  Show(QRect(left, top, width, height));
}

void QtCanvas::DrawLine(int x0, int y0, int x1, int y1) {
  if (frozen_ || (x0 == x1 && y0 == y1)) return;
  if (DeviceRatio() != 1) return DrawScaledLine(x0, y0, x1, y1);
  const QRgb pen = 0xFF000000u | PenColor();
  ForEachLinePixel(x0, y0, x1, y1, [&](int x, int y) {
    if (Bounds().contains(x, y)) image_.setPixel(x, y, pen);
  });
  Show(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)),
             QPoint(std::max(x0, x1), std::max(y0, y1))));
}

// The same pixels as at ratio 1, each a block of device pixels.
void QtCanvas::DrawScaledLine(int x0, int y0, int x1, int y1) {
  const QColor pen = ToQColor(PenColor());
  QPainter painter(&image_);
  if (x0 == x1 || y0 == y1) {
    const QRect run = QRect(QPoint(std::min(x0, x1), std::min(y0, y1)),
                            QPoint(std::max(x0, x1), std::max(y0, y1)));
    // The end point is left out.
    const QRect drawn = x0 == x1 ? run.adjusted(0, y1 < y0 ? 1 : 0, 0, y1 > y0 ? -1 : 0)
                                 : run.adjusted(x1 < x0 ? 1 : 0, 0, x1 > x0 ? -1 : 0, 0);
    painter.fillRect(drawn, pen);
  } else {
    ForEachLinePixel(x0, y0, x1, y1,
                     [&](int x, int y) { painter.fillRect(QRect(x, y, 1, 1), pen); });
  }
  painter.end();
  Show(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)),
             QPoint(std::max(x0, x1), std::max(y0, y1))));
}

void QtCanvas::Show(const QRect& area) {
  const QRect visible = area.intersected(Bounds());
  if (view_ != nullptr && view_->isVisible() && !visible.isEmpty()) {
    view_->repaint(visible);
  }
}

}  // namespace vorta
