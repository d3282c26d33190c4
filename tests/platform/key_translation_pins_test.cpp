#include <gtest/gtest.h>

#include <QKeyEvent>
#include <cctype>
#include <string>

#include "platform/key_codes.h"
#include "platform/qt/key_translation.h"
#include "state/letter_table.h"

namespace vorta {
namespace {

std::string CtrlChars(int qt_key) {
  const QKeyEvent event(QEvent::KeyPress, qt_key, Qt::ControlModifier);
  return KeyPressCharsFor(event);
}

// Ctrl on a Cyrillic key gives what Ctrl gives on the Latin key in its place,
// as the game's letter table pairs them, for all 32 letters; so Ctrl+N, L and
// S work in either layout.
TEST(KeyTranslationPins, CtrlOnCyrillicKeysAgreesWithTheLetterTable) {
  for (int row = 0; row < 32; ++row) {
    const char letter = static_cast<char>(0xC0 + row);
    char latin = 0;  // the unshifted Latin-layout key of the letter
    for (int c = 0x21; c < 0x7F && !latin; ++c) {
      if (!std::isupper(c) && LetterTable(static_cast<char>(c)) == letter)
        latin = static_cast<char>(c);
    }
    ASSERT_NE(latin, 0) << "row " << row;
    const int latin_key = std::toupper(static_cast<unsigned char>(latin));  // Qt's code
    const std::string expected = CtrlChars(latin_key);
    if (std::islower(static_cast<unsigned char>(latin))) {
      ASSERT_EQ(expected, std::string(1, static_cast<char>(latin - 'a' + 1))) << latin;
    }
    for (const int cyrillic : {0x0410 + row, 0x0430 + row}) {  // capital, small
      EXPECT_EQ(CtrlChars(cyrillic), expected)
          << "row " << row << ", Qt key 0x" << std::hex << cyrillic << ", Latin " << latin;
    }
  }
}

// Tab and Shift+Tab, whichever way the toolkit names the latter, are key
// codes of their own and type nothing.
TEST(KeyTranslationPins, TabAndShiftTab) {
  const struct {
    int qt_key;
    Qt::KeyboardModifiers modifiers;
    int code;
  } cases[] = {
      {Qt::Key_Tab, Qt::NoModifier, VkTab},
      {Qt::Key_Tab, Qt::ShiftModifier, VkShiftTab},
      {Qt::Key_Backtab, Qt::ShiftModifier, VkShiftTab},
      {Qt::Key_Backtab, Qt::NoModifier, VkShiftTab},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.qt_key, c.modifiers,
                          c.qt_key == Qt::Key_Tab ? "\t" : "");
    EXPECT_EQ(VirtualKeyFor(event), c.code) << c.qt_key;
    EXPECT_EQ(KeyPressCharsFor(event), "") << c.qt_key;
  }
}

// The keys that name no character type what the desktop's toolkit types
// for them, with Ctrl too; the page's translation is held to the same.
TEST(KeyTranslationPins, BackSpaceEnterEscAndSpaceWithAndWithoutCtrl) {
  const struct {
    int qt_key;
    const char* text;
    int code;
    std::string plain;
    std::string with_ctrl;
  } cases[] = {
      {Qt::Key_Backspace, "\b", VkBack, "\b", "\x7F"},
      {Qt::Key_Return, "\r", VkReturn, "\r", "\n"},
      {Qt::Key_Enter, "\r", VkReturn, "\r", "\n"},
      {Qt::Key_Escape, "\x1B", VkEscape, "\x1B", "\x1B"},
      {Qt::Key_Space, " ", VkSpace, " ", " "},
  };
  for (const auto& c : cases) {
    const QKeyEvent plain(QEvent::KeyPress, c.qt_key, Qt::NoModifier, c.text);
    const QKeyEvent ctrl(QEvent::KeyPress, c.qt_key, Qt::ControlModifier, c.text);
    EXPECT_EQ(VirtualKeyFor(plain), c.code) << c.qt_key;
    EXPECT_EQ(KeyPressCharsFor(plain), c.plain) << c.qt_key;
    EXPECT_EQ(KeyPressCharsFor(ctrl), c.with_ctrl) << c.qt_key;
  }
}

}  // namespace
}  // namespace vorta
