#pragma once

#include <string>
#include <string_view>

namespace vorta {

// A browser's key event as the page hands it over: KeyboardEvent.key and
// .code in UTF-8, and the modifiers held.
struct BrowserKey {
  std::string_view key;   // "a", "ф", "Enter", "ArrowLeft", "F2", ...
  std::string_view code;  // the key's place: "KeyA", "Digit1", "Semicolon", ...
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// The key-down code of a key, numbered as the original toolkit's virtual
// keys, as the desktop window gives them: 65..90 for the letter keys by their
// place on the keyboard, whatever the layout, and VkShiftTab for Shift+Tab;
// 0 for a key without one.
int VirtualKeyForBrowserKey(const BrowserKey& key);

// The Windows-1251 characters a key types, as on the desktop: none with Alt
// or the system key, the control character of the letter key's place with
// Ctrl (Ctrl+N is 14 in the Russian layout too), else the character typed
// when Windows-1251 has it.
//
// F2 also types Ctrl+N's character: Chromium and Firefox keep Ctrl+N (a new
// window) for themselves, so the new game needs a key that every browser
// passes on.
std::string KeyPressCharsForBrowserKey(const BrowserKey& key);

// The key every browser passes on, for Ctrl+N.
inline constexpr std::string_view kNewGameSecondKey = "F2";

}  // namespace vorta
