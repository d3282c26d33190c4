/*
 * Translates Qt key events into the game's two kinds of input: a key-down code and the
 * Windows-1251 characters typed. Both go through the same letter lookup, which tries the Latin key
 * code, then the Russian letter, then the physical key, so that commands work whatever the layout.
 * Typed characters come from Ctrl with a letter first, then from the table of special keys, and
 * last from Qt's own text.
 */
#include "platform/qt/key_translation.h"

#include <QGuiApplication>
#include <QString>
#include <string_view>

#include "platform/cp1251.h"
#include "platform/key_codes.h"
#include "platform/keyboard_layout.h"
#include "platform/typed_keys.h"

namespace vorta {
namespace {

// X11 key codes of the letter keys, row by row, for keys whose Qt code
// names neither a Latin nor a Russian letter (other layouts).
char LatinLetterForX11KeyCode(quint32 code) {
  constexpr std::string_view kTopRow = "QWERTYUIOP";    // 24..33
  constexpr std::string_view kMiddleRow = "ASDFGHJKL";  // 38..46
  constexpr std::string_view kBottomRow = "ZXCVBNM";    // 52..58
  // Each row is a run of consecutive codes: 26 is index 2 of the top row, E, while 34 lies past
  // its end and matches nothing.
  if (code >= 24 && code < 24 + kTopRow.size()) return kTopRow[code - 24];
  if (code >= 38 && code < 38 + kMiddleRow.size()) return kMiddleRow[code - 38];
  if (code >= 52 && code < 52 + kBottomRow.size()) return kBottomRow[code - 52];
  return 0;
}

// The row numbers above hold only where Qt reports X11 key codes as scan codes; on other platforms
// the same numbers may belong to different keys.
bool HasX11KeyCodes() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform == QLatin1String("wayland");
}

// 'A'..'Z' for the letter key pressed, judged by its place on the keyboard;
// 0 for any other key.
char LatinLetterKey(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char>(key);
  // Qt names a Russian key by its letter.
  if (const char latin = LatinKeyOfRussianLetter(static_cast<char32_t>(key))) return latin;
  // Reached for Russian letters on punctuation keys too; those keys lie outside the three rows and
  // so still give 0.
  if (event.nativeScanCode() != 0 && HasX11KeyCodes()) {
    return LatinLetterForX11KeyCode(event.nativeScanCode());
  }
  return 0;
}

std::string CharsOfText(const QString& text) {
  std::string out;
  for (const QChar ch : text) {
    const char16_t code = ch.unicode();
    // A character beyond the 16-bit range arrives as two surrogates, and both are skipped. Control
    // characters are dropped here because KeyPressCharsFor produces them itself, before it turns
    // to the text.
    if (ch.isSurrogate() || code < 0x20 || code == 0x7F) continue;
    if (const auto byte = UnicodeToCp1251(code)) out += static_cast<char>(*byte);
  }
  return out;
}

}  // namespace

int VirtualKeyFor(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Backspace: return VkBack;
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with the Shift modifier; both must give
    // the same code.
    case Qt::Key_Tab: return event.modifiers() & Qt::ShiftModifier ? VkShiftTab : VkTab;
    case Qt::Key_Backtab: return VkShiftTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VkReturn;
    case Qt::Key_Shift: return VkShift;
    case Qt::Key_Control: return VkControl;
    case Qt::Key_Alt: return VkMenu;
    case Qt::Key_Pause: return VkPause;
    case Qt::Key_CapsLock: return VkCapital;
    case Qt::Key_Escape: return VkEscape;
    case Qt::Key_Space: return VkSpace;
    case Qt::Key_PageUp: return VkPrior;
    case Qt::Key_PageDown: return VkNext;
    case Qt::Key_End: return VkEnd;
    case Qt::Key_Home: return VkHome;
    case Qt::Key_Left: return VkLeft;
    case Qt::Key_Up: return VkUp;
    case Qt::Key_Right: return VkRight;
    case Qt::Key_Down: return VkDown;
    case Qt::Key_Insert: return VkInsert;
    case Qt::Key_Delete: return VkDelete;
    default: break;
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;  // same codes
  // Qt numbers the function keys consecutively as well, so F5 becomes 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VkF1 + (key - Qt::Key_F1);
  return LatinLetterKey(event);
}

std::string KeyPressCharsFor(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers & Qt::AltModifier) return {};  // Alt combinations type nothing
  const bool ctrl = (modifiers & Qt::ControlModifier) != 0;
  if (ctrl) {
    // Taken from the key, not from the event's text: Ctrl with the Russian Т finds N in the layout
    // table and gives 14.
    if (const char letter = LatinLetterKey(event))
      return std::string(1, CtrlCharOfLetterKey(letter));
  }
  if (const TypedByKey* typed = FindTypedByKey(VirtualKeyFor(event))) {
    return std::string(ctrl ? typed->with_ctrl : typed->plain);
  }
  // Comes after the table lookup, so that special keys keep their Ctrl variants while other Ctrl
  // combinations type nothing.
  if (ctrl) return {};
  return CharsOfText(event.text());
}

}  // namespace vorta
