#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace vorta {

// The events the page's script queues for the program. Each has a kind,
// three numbers and two texts (UTF-8); the kinds and the bits of a key's
// modifiers are numbered here alone, and the page takes them, by the names
// below, from the program when it opens (see WebWindow).
enum PageEvent : int {
  kNoPageEvent = 0,
  // A key for the window, and one for Edit1: numbers[0] its modifier bits;
  // texts KeyboardEvent.key and .code.
  kKeyEvent = 1,
  kEditKeyEvent = 2,
  // A press on the window: numbers[0], [1] the game pixel.
  kPointerEvent = 3,
  // The window to be drawn again.
  kPaintEvent = 4,
  // A command of the touch view: texts its name and its text, numbers[0],
  // [1] a cell's row and column or an index.
  kViewCommandEvent = 5,
};

inline constexpr std::array<std::pair<std::string_view, int>, 5> kPageEventNames = {{
    {"key", kKeyEvent},
    {"editKey", kEditKeyEvent},
    {"pointer", kPointerEvent},
    {"paint", kPaintEvent},
    {"command", kViewCommandEvent},
}};

enum ModifierBit : int { kShiftBit = 1, kCtrlBit = 2, kAltBit = 4, kMetaBit = 8 };

inline constexpr std::array<std::pair<std::string_view, int>, 4> kModifierNames = {{
    {"shift", kShiftBit},
    {"ctrl", kCtrlBit},
    {"alt", kAltBit},
    {"meta", kMetaBit},
}};

}  // namespace vorta
