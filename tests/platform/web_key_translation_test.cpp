#include <gtest/gtest.h>

#include <string>

#include "platform/key_codes.h"
#include "platform/web/key_translation.h"

namespace vorta {
namespace {

struct KeyCase {
  BrowserKey key;
  int virtual_key;
  std::string chars;  // Windows-1251
};

// The browser's keys as the desktop window turns its own: the key-down code
// by the key's place, the characters by what it types; Ctrl gives the control
// character of the letter key's place in either layout.
TEST(WebKeyTranslation, KeysBecomeTheDesktopsCodesAndCharacters) {
  const KeyCase cases[] = {
      {{"a", "KeyA"}, 'A', "a"},
      {{"ф", "KeyA"}, 'A', "\xF4"},
      {{"Ф", "KeyA", true}, 'A', "\xD4"},
      {{"х", "BracketLeft"}, 0, "\xF5"},
      {{"[", "BracketLeft"}, 0, "["},
      {{"{", "BracketLeft", true}, 0, "{"},
      {{"1", "Digit1"}, '1', "1"},
      {{"!", "Digit1", true}, '1', "!"},
      {{"n", "KeyN", false, true}, 'N', "\x0E"},
      {{"т", "KeyN", false, true}, 'N', "\x0E"},
      {{"ы", "KeyS", false, true}, 'S', "\x13"},
      {{"д", "KeyL", false, true}, 'L', "\x0C"},
      {{"а", "KeyF", false, true}, 'F', "\x06"},
      {{"в", "KeyD", false, true}, 'D', "\x04"},
      {{"ф", "KeyA", false, true}, 'A', "\x01"},
      {{"ж", "Semicolon", false, true}, 0, ""},
      {{"Enter", "Enter"}, VkReturn, "\r"},
      {{"Enter", "NumpadEnter", false, true}, VkReturn, "\n"},
      {{"Escape", "Escape"}, VkEscape, "\x1B"},
      {{"Backspace", "Backspace"}, VkBack, "\b"},
      {{"Backspace", "Backspace", false, true}, VkBack, "\x7F"},
      {{" ", "Space"}, VkSpace, " "},
      {{"Tab", "Tab"}, VkTab, ""},
      {{"Tab", "Tab", true}, VkShiftTab, ""},
      {{"ArrowLeft", "ArrowLeft"}, VkLeft, ""},
      {{"ArrowDown", "ArrowDown"}, VkDown, ""},
      {{"Shift", "ShiftLeft", true}, VkShift, ""},
      {{"F1", "F1"}, VkF1, ""},
      {{"F12", "F12"}, VkF1 + 11, ""},
      {{"a", "KeyA", false, false, true}, 'A', ""},         // Alt types nothing
      {{"a", "KeyA", false, false, false, true}, 'A', ""},  // nor does the system key
      {{"€", "KeyE"}, 'E', "\x88"},
      {{"✓", "KeyE"}, 'E', ""},  // not in Windows-1251
      {{"?", "Slash", true}, 0, "?"},
      // An on-screen keyboard names no place: the letter tells it.
      {{"т", ""}, 'N', "\xF2"},
      {{"ж", ""}, 0, "\xE6"},
      {{"Unidentified", ""}, 0, ""},
  };
  for (const KeyCase& c : cases) {
    const std::string what = std::string(c.key.key) + " " + std::string(c.key.code);
    EXPECT_EQ(VirtualKeyForBrowserKey(c.key), c.virtual_key) << what;
    EXPECT_EQ(KeyPressCharsForBrowserKey(c.key), c.chars) << what;
  }
}

// Chromium and Firefox keep Ctrl+N for a new window, whatever the page does:
// F2 starts the new game in every browser.
TEST(WebKeyTranslation, F2IsTheNewGameThatCtrlNIs) {
  const BrowserKey f2{kNewGameSecondKey, "F2"};
  const BrowserKey ctrl_n{"n", "KeyN", false, true};
  EXPECT_EQ(KeyPressCharsForBrowserKey(f2), KeyPressCharsForBrowserKey(ctrl_n));
  EXPECT_EQ(KeyPressCharsForBrowserKey(BrowserKey{"F2", "F2", true}), "");
}

}  // namespace
}  // namespace vorta
