/*
 * Maps between game pixels and window pixels for a drawing scaled to fit its window. FitDrawing
 * derives one scale and a centring offset from the window size, and the DrawingFit methods apply
 * that pair in either direction. Separately, window sizes are computed from a scale, held within
 * bounds and stepped through a fixed list of zooms.
 */
#include "platform/qt/drawing_fit.h"

#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/qt/qt_canvas.h"

namespace vorta {
namespace {

// Must stay in ascending order: ZoomedScale takes the first match from either end as the nearest
// step.
constexpr std::array<qreal, 10> kZoomSteps{kSmallestScale, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4};
// Scales this close count as the same step: a window one pixel off a
// step's size is at that step.
constexpr qreal kSameScale = 0.01;

int Round(qreal value) { return static_cast<int>(std::lround(value)); }

}  // namespace

QRect DrawingFit::Area() const {
  // The small subtraction keeps floating-point noise from adding a pixel: a product of 300.0000001
  // gives 300, not 301.
  return QRect(offset, QSize(static_cast<int>(std::ceil(QtCanvas::kWidth * scale - kSameScale)),
                             static_cast<int>(std::ceil(QtCanvas::kHeight * scale - kSameScale))));
}

std::optional<QPoint> DrawingFit::GamePixel(QPointF position) const {
  // Floor, not a bare cast, which would turn -0.4 into 0 and count a margin position as the
  // drawing's first column.
  const int x = static_cast<int>(std::floor((position.x() - offset.x()) / scale));
  const int y = static_cast<int>(std::floor((position.y() - offset.y()) / scale));
  if (x < 0 || y < 0 || x >= QtCanvas::kWidth || y >= QtCanvas::kHeight) return std::nullopt;
  return QPoint(x, y);
}

QRect DrawingFit::ToWindow(const QRect& game) const {
  return QRectF(offset.x() + game.x() * scale, offset.y() + game.y() * scale, game.width() * scale,
                game.height() * scale)
      .toAlignedRect();
}

QRect DrawingFit::PlaceInWindow(const QRect& game) const {
  // Edges are rounded rather than sizes, so rectangles that share an edge still meet. At scale 0.5
  // a pixel at 1 has both edges at 1; the minimum below keeps it one pixel wide.
  const int left = Round(game.left() * scale);
  const int top = Round(game.top() * scale);
  const int right = Round((game.left() + game.width()) * scale);
  const int bottom = Round((game.top() + game.height()) * scale);
  return QRect(offset.x() + left, offset.y() + top, std::max(1, right - left),
               std::max(1, bottom - top));
}

DrawingFit FitDrawing(QSize window) {
  DrawingFit fit;
  fit.scale = std::min(static_cast<qreal>(window.width()) / QtCanvas::kWidth,
                       static_cast<qreal>(window.height()) / QtCanvas::kHeight);
  // An empty window would give scale 0, by which GamePixel divides.
  if (fit.scale <= 0) fit.scale = 1;
  fit.offset = QPoint(std::max(0, (window.width() - Round(QtCanvas::kWidth * fit.scale)) / 2),
                      std::max(0, (window.height() - Round(QtCanvas::kHeight * fit.scale)) / 2));
  return fit;
}

QSize SizeBounds::Bring(QSize size) const {
  if (most.isValid()) size = size.boundedTo(most);
  return size.expandedTo(least);
}

QSize WindowSizeAt(qreal scale) {
  return QSize(Round(QtCanvas::kWidth * scale), Round(QtCanvas::kHeight * scale));
}

std::optional<qreal> ZoomedScale(qreal scale, int step) {
  if (step == 0) return 1.0;
  if (step > 0) {
    // The tolerance skips the step the window is already at: from 0.995 the next one up is 1.25,
    // not 1.
    const auto up = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                 [&](qreal s) { return s > scale + kSameScale; });
    if (up == kZoomSteps.end()) return std::nullopt;
    return *up;
  }
  const auto down = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                 [&](qreal s) { return s < scale - kSameScale; });
  if (down == kZoomSteps.rend()) return std::nullopt;
  return *down;
}

}  // namespace vorta
