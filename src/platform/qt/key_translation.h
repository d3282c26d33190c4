#pragma once

#include <QKeyEvent>
#include <string>

namespace vorta {

// The key-down code of a key, numbered as the original toolkit's virtual
// keys: 13 Enter, 27 Esc, 32 Space, 37..40 the arrows, 65..90 the letters
// by their place on the keyboard, and VkShiftTab for Shift+Tab; 0 for a key
// without an obvious code.
int VirtualKeyFor(const QKeyEvent& event);

// The Windows-1251 characters a key types, in order: usually one, none for a
// key that types nothing or only characters Windows-1251 lacks. With Ctrl a
// letter key gives its control character by its place on the keyboard, so
// that Ctrl+N is 14 in the Russian layout as well.
std::string KeyPressCharsFor(const QKeyEvent& event);

}  // namespace vorta
