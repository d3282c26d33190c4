#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorta {

// Windows-1251 <-> UTF-8, for the window and the command-line tools: the game
// itself works on Windows-1251 bytes only.
std::string Cp1251ToUtf8(std::string_view cp1251);

// Each character that Windows-1251 lacks becomes '?', and so does each byte
// of text that is not well-formed UTF-8.
std::string Utf8ToCp1251(std::string_view utf8);

// The code point of the well-formed UTF-8 sequence at `at`, which moves past
// it; or nothing, with `at` one byte on, where the bytes are no character:
// an overlong form, a surrogate, beyond U+10FFFF, a sequence cut short or a
// stray continuation byte. `at` is below the text's size.
std::optional<char32_t> NextUtf8CodePoint(std::string_view utf8, std::size_t& at);

// Text from outside (an argument, a file name) as a message may show it on
// a terminal: every byte of a control character or of malformed UTF-8 as
// \xHH, the rest as it is.
std::string ShownForTerminal(std::string_view bytes);

// One Unicode code point to its Windows-1251 byte, if it has one.
std::optional<unsigned char> UnicodeToCp1251(char32_t code);
char32_t Cp1251ToUnicode(unsigned char byte);

}  // namespace vorta
