// The word list shipped in data/: its layout is what the game's readers rely
// on (start word drawn from lines 1000..1999, scans cut off after 121, 1001
// and 2241 lines), so a regenerated file must keep it.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "state/cp1251_literal.h"
#include "platform/cp1251.h"

namespace vorta {
namespace {

constexpr std::size_t kTwoLetterScan = 121;
constexpr std::size_t kLastFourLetterLine = 999;
constexpr std::size_t kFirstStartLine = 1000;
constexpr std::size_t kLastStartLine = 1999;
constexpr std::size_t kFiveLetterScan = 2241;

struct Shipped {
  std::string bytes;
  std::vector<std::string> lines;  // without their CR LF
};

// Reads data/VORTAD.TXT once; splits on CR LF only, so a stray CR or LF
// stays inside a line and is caught by the letter check.
const Shipped& ShippedList() {
  static const Shipped shipped = [] {
    Shipped s;
    std::ifstream in(VORTA_SOURCE_DIR "/data/VORTAD.TXT", std::ios::binary);
    s.bytes.assign(std::istreambuf_iterator<char>(in), {});
    std::size_t pos = 0;
    while (pos < s.bytes.size()) {
      std::size_t end = s.bytes.find("\r\n", pos);
      if (end == std::string::npos) end = s.bytes.size();
      s.lines.push_back(s.bytes.substr(pos, end - pos));
      pos = end + 2;
    }
    return s;
  }();
  return shipped;
}

bool IsCapitalWord(std::string_view w) {
  if (w.empty()) return false;
  for (const char c : w) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0xC0 || b > 0xDF) return false;
  }
  return true;
}

TEST(ShippedDictionaryTest, OneCapitalWordPerCrLfLineEachOnce) {
  const Shipped& s = ShippedList();
  ASSERT_FALSE(s.bytes.empty()) << "data/VORTAD.TXT is missing or empty";
  EXPECT_TRUE(s.bytes.ends_with("\r\n"));
  std::set<std::string> seen;
  for (std::size_t i = 0; i < s.lines.size(); ++i) {
    ASSERT_TRUE(IsCapitalWord(s.lines[i])) << "line " << i + 1;
    ASSERT_TRUE(seen.insert(s.lines[i]).second)
        << Cp1251ToUtf8(s.lines[i]) << " repeated on line " << i + 1;
  }
}

TEST(ShippedDictionaryTest, LayoutServesTheReaders) {
  const std::vector<std::string>& lines = ShippedList().lines;
  ASSERT_GE(lines.size(), kFiveLetterScan);

  std::size_t two = 0;
  while (two < lines.size() && lines[two].size() == 2) ++two;
  EXPECT_GT(two, 0u);
  EXPECT_LE(two, kTwoLetterScan);

  for (std::size_t n = two + 1; n <= kLastFourLetterLine; ++n)
    ASSERT_EQ(lines[n - 1].size(), 4u) << "line " << n;
  for (std::size_t n = kFirstStartLine; n <= kFiveLetterScan; ++n)
    ASSERT_EQ(lines[n - 1].size(), 5u) << "line " << n;
  static_assert(kFirstStartLine <= kLastStartLine && kLastStartLine <= kFiveLetterScan);
}

TEST(ShippedDictionaryTest, EverydayNounsInTheirZones) {
  const std::vector<std::string>& lines = ShippedList().lines;
  const auto line_of = [&](std::string_view w) -> std::size_t {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == w) return i + 1;
    return 0;
  };
  // Nouns whose stem changes (ВЕТЕР/ВЕТРА, ЛЕД/ЛЬДА) come without affix
  // classes in the source list; САНИ has no singular.
  for (const std::string_view w :
       {"КОТ"_cp, "ДОМ"_cp, "СЛОВО"_cp, "РУКА"_cp, "НОЧЬ"_cp, "ЕЛКА"_cp, "ВЕТЕР"_cp,
        "РОТ"_cp, "СОН"_cp, "ЛЕД"_cp, "ПЕС"_cp, "ЕЖ"_cp, "УХО"_cp, "САНИ"_cp}) {
    const std::size_t n = line_of(w);
    EXPECT_NE(n, 0u) << Cp1251ToUtf8(w) << " missing";
    // Everyday words of two, four and five letters are ones the computer plays.
    const std::size_t reach = w.size() == 2   ? kTwoLetterScan
                              : w.size() == 4 ? kLastFourLetterLine
                              : w.size() == 5 ? kFiveLetterScan
                                              : lines.size();
    EXPECT_LE(n, reach) << Cp1251ToUtf8(w);
  }
}

TEST(ShippedDictionaryTest, NoVerbsAdjectivesAdverbsOrNames) {
  const std::vector<std::string>& lines = ShippedList().lines;
  const std::set<std::string> words(lines.begin(), lines.end());
  for (const std::string_view w : {"ДЕЛАТЬ"_cp, "ИДТИ"_cp, "КРАСНЫЙ"_cp, "БЫСТРО"_cp,
                                   "ОЧЕНЬ"_cp, "МОСКВА"_cp, "ИВАН"_cp, "ПЯТЬ"_cp}) {
    EXPECT_FALSE(words.contains(std::string(w))) << Cp1251ToUtf8(w) << " present";
  }
}

}  // namespace
}  // namespace vorta
