#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorta {

// Windows-1251 <-> UTF-8, for the window and the command-line tools: the game
// itself works on Windows-1251 bytes only.
std::string Cp1251ToUtf8(std::string_view cp1251);

// Each character that Windows-1251 lacks becomes '?'.
std::string Utf8ToCp1251(std::string_view utf8);

// One Unicode code point to its Windows-1251 byte, if it has one.
std::optional<unsigned char> UnicodeToCp1251(char32_t code);
char32_t Cp1251ToUnicode(unsigned char byte);

}  // namespace vorta
