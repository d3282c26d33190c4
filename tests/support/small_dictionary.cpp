/*
 * Lists all the pairs first, then longer words in order of length, drawn from a fixed-seed
 * generator with no filter for duplicates.
 */
#include "support/small_dictionary.h"

#include <cstdint>

#include "state/cp1251_literal.h"

namespace vorta::testing {

std::vector<std::string> SmallDictionary() {
  constexpr std::string_view kLetters = "АЕИОНТРСЛКВД"_cp;
  std::vector<std::string> lines;
  // Every pair of the first eleven letters: 121 lines.
  for (std::size_t i = 0; i < 11; ++i) {
    for (std::size_t j = 0; j < 11; ++j) lines.push_back({kLetters[i], kLetters[j]});
  }
  std::uint32_t state = 12345;
  const auto next_letter = [&] {
    // The product wraps modulo 2^32; the index comes from bit 16 up because the low bits repeat
    // soon.
    state = state * 1103515245u + 12345u;
    return kLetters[(state >> 16) % kLetters.size()];
  };
  const auto add_words = [&](std::size_t length, std::size_t last_line) {
    while (lines.size() < last_line) {
      std::string word;
      for (std::size_t k = 0; k < length; ++k) word += next_letter();
      lines.push_back(word);
    }
  };
  add_words(3, 600);
  add_words(4, 999);
  add_words(5, 2241);
  return lines;
}

}  // namespace vorta::testing
