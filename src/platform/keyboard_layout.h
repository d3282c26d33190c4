#pragma once

#include <array>
#include <cstddef>

namespace vorta {

// The key of the Latin layout in the place of each Russian letter А..Я,
// lower case for the letter keys; the punctuation keys count unshifted only.
inline constexpr std::array<char, 32> kLatinKeysOfRussianLetters = {
    'f', ',', 'd', 'u', 'l', 't', ';', 'p', 'b', 'q', 'r', 'k', 'v', 'y',  'j', 'g',
    'h', 'c', 'n', 'e', 'a', '[', 'w', 'x', 'i', 'o', ']', 's', 'm', '\'', '.', 'z',
};

// The Latin letter key 'A'..'Z' that carries a Russian letter (either case)
// in the standard layouts, or 0 for a letter on another key (Х, Ъ, Ж, Э, Б,
// Ю, Ё) and for anything else.
constexpr char LatinKeyOfRussianLetter(char32_t letter) {
  if (letter >= 0x0430 && letter <= 0x044F) letter -= 0x20;
  if (letter < 0x0410 || letter > 0x042F) return 0;
  const char key = kLatinKeysOfRussianLetters[static_cast<std::size_t>(letter - 0x0410)];
  return key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : 0;
}

}  // namespace vorta
