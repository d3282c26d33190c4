#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "state/letter_table.h"

namespace vorta {
namespace {

// The Latin-layout keys of А..Я in order: a letter key in both cases, a
// punctuation key unshifted only.
constexpr std::array<std::string_view, 32> kLatinKeysOf = {
    "fF", ",",  "dD", "uU", "lL", "tT", ";",  "pP", "bB", "qQ", "rR", "kK", "vV", "yY", "jJ", "gG",
    "hH", "cC", "nN", "eE", "aA", "[",  "wW", "xX", "iI", "oO", "]",  "sS", "mM", "'",  ".",  "zZ",
};

// Every byte: the letter of its row, or nothing when it is in no row.
TEST(LetterTablePins, EveryRowAndNothingElse) {
  std::array<unsigned char, 256> expected{};
  for (int row = 0; row < 32; ++row) {
    const auto letter = static_cast<unsigned char>(0xC0 + row);
    for (const char key : kLatinKeysOf[row]) expected[static_cast<unsigned char>(key)] = letter;
    expected[0xC0 + row] = letter;  // А..Я
    expected[0xE0 + row] = letter;  // а..я
  }
  for (int byte = 0; byte < 256; ++byte) {
    const auto got = static_cast<unsigned char>(LetterTable(static_cast<char>(byte)));
    EXPECT_EQ(got, expected[byte]) << "typed byte 0x" << std::hex << byte;
  }
}

}  // namespace
}  // namespace vorta
