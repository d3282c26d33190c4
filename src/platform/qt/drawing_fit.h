#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <optional>

namespace vorta {

// Where the game's drawing lies in a window of some size: as large as fits
// with its proportions kept, centred, the rest of the window navy.
struct DrawingFit {
  qreal scale = 1;  // window pixels per game pixel
  QPoint offset;    // the drawing's top-left corner in the window

  // The window pixels the drawing covers.
  QRect Area() const;
  // The game pixel under a window position, truncated; none in the margins.
  std::optional<QPoint> GamePixel(QPointF position) const;
  // A rectangle of game pixels in window pixels, rounded outwards.
  QRect ToWindow(const QRect& game) const;
  // A rectangle of game pixels in window pixels, its edges rounded to the
  // nearest: at scale 1 the same rectangle, moved by the offset.
  QRect PlaceInWindow(const QRect& game) const;
};

DrawingFit FitDrawing(QSize window);

// The smallest zoom step, and the least the window can be made: the drawing
// at half its size, its text still read at 5 or 6 by 11 pixels a character.
inline constexpr qreal kSmallestScale = 0.5;

// The sizes the window may take: never smaller than the drawing at its
// smallest scale, never larger than the room on the screen.
struct SizeBounds {
  QSize least;
  QSize most;  // not valid where the room is not known

  // The size brought inside the bounds; the least wins on a screen smaller
  // than that.
  QSize Bring(QSize size) const;
};

// The window size that shows the drawing at a scale.
QSize WindowSizeAt(qreal scale);

// The zoom steps: the next scale above (step 1) or below (step -1) the
// given one, none past the last; step 0 is the original size.
std::optional<qreal> ZoomedScale(qreal scale, int step);

}  // namespace vorta
