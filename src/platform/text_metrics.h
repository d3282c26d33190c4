#pragma once

namespace vorta {

// The text grid: at 14 points a character is 11 pixels wide and a line 22
// pixels high. The smaller sizes of the panel label (11) and the contact
// line (12) keep the same face at its own advance.
struct CellSize {
  int width;
  int height;
};

constexpr CellSize CellSizeForPoints(int points) {
  switch (points) {
    case 11: return {9, 17};
    case 12: return {10, 18};
    case 14: return {11, 22};
    default: return {(points * 11 + 7) / 14, (points * 22 + 7) / 14};
  }
}

// The face's pixel size for a point size, at the 96 dots per inch the grid
// was laid out for: 19 pixels for 14 points.
constexpr int PixelSizeForPoints(int points) { return (points * 96 + 36) / 72; }

}  // namespace vorta
