#pragma once

namespace vorta {

// The window the game was laid out for: its client area and the place of
// Edit1 over the board's middle row, in the game's pixels. Every back end
// (and, through the web back end, the page's script) takes them from here.
namespace form {

inline constexpr int kClientWidth = 592;
inline constexpr int kClientHeight = 550;

struct Rect {
  int left;
  int top;
  int width;
  int height;
};

inline constexpr Rect kEdit1 = {56, 64, 57, 21};

}  // namespace form
}  // namespace vorta
