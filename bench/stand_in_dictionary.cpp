#include "stand_in_dictionary.h"

#include <fstream>
#include <random>
#include <string>

namespace vorta::bench {
namespace {

// А..Я in Windows-1251 order, weights per mille.
constexpr int kLetterWeights[32] = {80, 16, 45, 17, 30, 85, 9, 16, 74, 12, 35, 44, 32, 67, 110, 28,
                                    47, 55, 63, 26, 3,  10, 5, 14, 7,  4,  1,  19, 17, 3,  6,   20};

std::string RandomWord(std::mt19937& rng, std::discrete_distribution<int>& letter, int length) {
  std::string word;
  for (int i = 0; i < length; ++i) word += static_cast<char>(0xC0 + letter(rng));
  return word;
}

}  // namespace

void WriteStandInDictionary(const std::filesystem::path& path) {
  std::mt19937 rng(1251);
  std::discrete_distribution<int> letter(std::begin(kLetterWeights), std::end(kLetterWeights));
  // Binary mode keeps "\r\n" as written, where text mode on Windows would turn it into "\r\r\n".
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const auto group = [&](int length, int count) {
    for (int i = 0; i < count; ++i) out << RandomWord(rng, letter, length) << "\r\n";
  };
  group(2, 110);   // lines 1..110
  group(3, 300);   // lines 111..410
  group(4, 580);   // lines 411..990
  group(5, 1240);  // lines 991..2230
  std::uniform_int_distribution<int> length(3, 12);
  for (int i = 0; i < 40000; ++i) out << RandomWord(rng, letter, length(rng)) << "\r\n";
}

}  // namespace vorta::bench
