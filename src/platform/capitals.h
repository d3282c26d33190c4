#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace vorta {

// The capitals А..Я of Windows-1251, 0xC0..0xDF: the only letters the game's
// words, its board and its search hold.
constexpr bool IsCapitalLetter(char c) {
  return (static_cast<unsigned char>(c) & 0xE0) == 0xC0;
}

// Whether every byte of `text` is a capital. Every reader of the list asks
// it of every line, so eight bytes go at a time.
inline bool IsCapitalWord(std::string_view text) {
  constexpr std::uint64_t kTopThree = 0xE0E0E0E0E0E0E0E0;
  constexpr std::uint64_t kCapitals = 0xC0C0C0C0C0C0C0C0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, text.data() + at, 8);
    if ((eight & kTopThree) != kCapitals) return false;
  }
  for (; at < text.size(); ++at) {
    if (!IsCapitalLetter(text[at])) return false;
  }
  return true;
}

}  // namespace vorta
