/*
 * Maps one typed byte to a Windows-1251 capital, by arithmetic for bytes from 0xC0 up and by
 * position in the layout's key table for the rest.
 */
#include "state/letter_table.h"

#include <cstddef>

#include "platform/keyboard_layout.h"

namespace vorta {
namespace {

constexpr unsigned char kCapitalA = 0xC0;

}  // namespace

char LetterTable(char typed) {
  const auto byte = static_cast<unsigned char>(typed);
  // For 0xE5 the offset 37 % 32 is 5, giving 0xC5.
  if (byte >= kCapitalA) {
    // А..Я and а..я: the capital.
    return static_cast<char>(kCapitalA + (byte - kCapitalA) % 32);
  }
  for (std::size_t i = 0; i < kLatinKeysOfRussianLetters.size(); ++i) {
    const char key = kLatinKeysOfRussianLetters[i];
    const bool letter_key = key >= 'a' && key <= 'z';
    if (typed == key || (letter_key && typed == key - 'a' + 'A')) {
      return static_cast<char>(kCapitalA + i);
    }
  }
  return 0;
}

}  // namespace vorta
