/*
 * Runs two conversions of UTF-8 text over tables of input and expected output: one to Windows-1251
 * bytes, one to a printable form for messages.
 */
#include "platform/cp1251.h"

#include <gtest/gtest.h>

#include <string>

namespace vorta {
namespace {

// Only well-formed UTF-8 is a letter: every byte of anything else is '?',
// whatever code point a lenient decoder would make of it.
TEST(Cp1251Test, OnlyWellFormedUtf8BecomesWindows1251) {
  const struct {
    const char* what;
    std::string utf8;
    // The number of '?' tells the cases apart: E2 82 BD is well formed but has no byte here, so
    // the whole character gives one, while the malformed E0 90 90 gives three. After a cut-short
    // D0 the next byte is read afresh, so 41 stays A.
    std::string cp1251;
  } cases[] = {
      {"letters", "КОТ ёж", "\xCA\xCE\xD2 \xB8\xE6"},
      {"no Windows-1251 byte", "\xE2\x82\xBD", "?"},  // ₽
      {"four bytes", "\xF0\x9F\x98\x80", "?"},
      {"overlong А, three bytes", "\xE0\x90\x90", "???"},
      {"overlong А, four bytes", "\xF0\x80\x90\x90", "????"},
      {"overlong NUL", "\xC0\x80", "??"},
      {"overlong A", "\xC1\x81", "??"},
      {"surrogate", "\xED\xA0\x80", "???"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"no such lead", "\xF8\x88\x80\x80\x80", "?????"},
      {"cut short", "\xD0", "?"},
      {"cut short before a letter", "\xD0\x41", "?A"},
      {"stray continuation", "\x90\xD0\x9A", "?\xCA"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.what;
}

// Well-formed UTF-8 is not enough to pass: C2 9B encodes the control U+009B, so both its bytes are
// escaped.
TEST(Cp1251Test, MessagesShowControlsAndMalformedBytesEscaped) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"--dict=слова.txt", "--dict=слова.txt"},
      {"--bogus\x1B[2J", "--bogus\\x1B[2J"},
      {"a\nb\tc\x7F", "a\\x0Ab\\x09c\\x7F"},
      {std::string("\xC2\x9B") + "31m", "\\xC2\\x9B31m"},  // the one-character CSI
      {"\xCA\xCE\xD2", "\\xCA\\xCE\\xD2"},                 // Windows-1251, not UTF-8
      {"\xE0\x90\x90", "\\xE0\\x90\\x90"},
      {"", ""},
  };
  // The label is the escaped form, since the raw text holds control bytes such as 1B.
  for (const auto& c : cases) EXPECT_EQ(ShownForTerminal(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace vorta
