#pragma once

namespace vorta {

// Key-down codes, numbered as the original toolkit's virtual keys. The
// letter keys are 'A'..'Z' by their place on the keyboard, the digit keys
// '0'..'9', F1..F12 from VkF1 on.
enum VirtualKey : int {
  VkNone = 0,
  VkBack = 8,
  VkTab = 9,
  VkReturn = 13,
  VkShift = 16,
  VkControl = 17,
  VkMenu = 18,
  VkPause = 19,
  VkCapital = 20,
  VkEscape = 27,
  VkSpace = 32,
  VkPrior = 33,
  VkNext = 34,
  VkEnd = 35,
  VkHome = 36,
  VkLeft = 37,
  VkUp = 38,
  VkRight = 39,
  VkDown = 40,
  VkInsert = 45,
  VkDelete = 46,
  VkF1 = 112,
  // Not a key of its own in the original toolkit, which passes the shift
  // state beside the key: Shift+Tab, which steps the full hints' selection
  // back.
  VkShiftTab = 0x109,
};

}  // namespace vorta
