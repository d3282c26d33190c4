#include "state/letter_table.h"

#include <array>

namespace vorta {
namespace {

// The Latin-layout key in the place of each Russian letter А..Я, lower case
// for the letter keys; the punctuation keys count unshifted only.
constexpr std::array<char, 32> kLatinKeys = {
    'f', ',', 'd', 'u', 'l', 't', ';', 'p', 'b', 'q', 'r', 'k', 'v', 'y',  'j', 'g',
    'h', 'c', 'n', 'e', 'a', '[', 'w', 'x', 'i', 'o', ']', 's', 'm', '\'', '.', 'z',
};

constexpr unsigned char kCapitalA = 0xC0;

}  // namespace

char LetterTable(char typed) {
  const auto byte = static_cast<unsigned char>(typed);
  if (byte >= kCapitalA) {
    // А..Я and а..я: the capital.
    return static_cast<char>(kCapitalA + (byte - kCapitalA) % 32);
  }
  for (std::size_t i = 0; i < kLatinKeys.size(); ++i) {
    const char key = kLatinKeys[i];
    const bool letter_key = key >= 'a' && key <= 'z';
    if (typed == key || (letter_key && typed == key - 'a' + 'A')) {
      return static_cast<char>(kCapitalA + i);
    }
  }
  return 0;
}

}  // namespace vorta
