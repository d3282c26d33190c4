// The word list shipped in data/: its layout is what the game's readers rely
// on (start word drawn from lines 1000..1999, scans cut off after 121, 1001
// and 2241 lines), so a regenerated file must keep it.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp1251.h"
#include "state/cp1251_literal.h"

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
       {"КОТ"_cp, "ДОМ"_cp, "СЛОВО"_cp, "РУКА"_cp, "НОЧЬ"_cp, "ЕЛКА"_cp, "ВЕТЕР"_cp, "РОТ"_cp,
        "СОН"_cp, "ЛЕД"_cp, "ПЕС"_cp, "ЕЖ"_cp, "УХО"_cp, "САНИ"_cp}) {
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
  for (const std::string_view w : {"ДЕЛАТЬ"_cp, "ИДТИ"_cp, "КРАСНЫЙ"_cp, "БЫСТРО"_cp, "ОЧЕНЬ"_cp,
                                   "МОСКВА"_cp, "ИВАН"_cp, "ПЯТЬ"_cp}) {
    EXPECT_FALSE(words.contains(std::string(w))) << Cp1251ToUtf8(w) << " present";
  }
}

const std::set<std::string>& ShippedWords() {
  static const std::set<std::string> words(ShippedList().lines.begin(), ShippedList().lines.end());
  return words;
}

TEST(ShippedDictionaryTest, KnowsTheNounsPlayersExpect) {
  // One row per kind of noun a simple rule for nouns tends to miss.
  for (const std::string_view w :
       {"САНИ"_cp,     "НОЖНИЦЫ"_cp,  "ЧАСЫ"_cp,    "ВЕСЫ"_cp,
        "ДУХИ"_cp,     "ДЕНЬГИ"_cp,                                   // plural only
        "РАДИО"_cp,    "ЖЮРИ"_cp,     "КАКАДУ"_cp,  "КОФЕ"_cp,        // indeclinable
        "ПЛАМЯ"_cp,    "ВРЕМЯ"_cp,    "ИМЯ"_cp,     "ЗНАМЯ"_cp,       // neuter in -мя
        "ЗАЯЦ"_cp,     "ВЕТЕР"_cp,    "ПЕНЬ"_cp,                      // fleeting vowel
        "КАШЕЛЬ"_cp,   "КОРАБЛЬ"_cp,  "ЖУРАВЛЬ"_cp,                   // masculine in -ь
        "ЖИВОТНОЕ"_cp, "СТОЛОВАЯ"_cp, "УЧЕНЫЙ"_cp,  "БОЛЬНОЙ"_cp}) {  // adjective as noun
    EXPECT_TRUE(ShippedWords().contains(std::string(w))) << Cp1251ToUtf8(w) << " missing";
  }
}

TEST(ShippedDictionaryTest, LeavesOutWhatPlayersWouldReject) {
  for (const std::string_view w : {"ДЕТИ"_cp,     "ЛЮДИ"_cp,    "ДРУЗЬЯ"_cp,
                                   "СОСЕДИ"_cp,   "МАТЕРИ"_cp,  "КОЛЕНИ"_cp,
                                   "ЦВЕТЫ"_cp,    "ЗАЙЦЫ"_cp,   "ПЛЕЧИ"_cp,  // plural of a singular
                                   "ВЕНКА"_cp,    "МЫШЕЙ"_cp,                // case forms
                                   "ЛОР"_cp,      "БЭР"_cp,     "ЗАВ"_cp,
                                   "ВУЗ"_cp,      "ЗАМ"_cp,  // clipped, abbreviations
                                   "ЛАЖ"_cp,      "КОШ"_cp,     "ГИТ"_cp,
                                   "ФОК"_cp,  // three letters few know
                                   "ВОЛГА"_cp,    "АЛЛАХ"_cp,   "ПЕПСИ"_cp,
                                   "ФОРД"_cp,  // names, brands
                                   "ВЫБЛЯДОК"_cp, "ЖИДОВКА"_cp, "ПАСКУДСТВО"_cp,
                                   "ГОВНЮК"_cp}) {  // offensive, derived
    EXPECT_FALSE(ShippedWords().contains(std::string(w))) << Cp1251ToUtf8(w) << " present";
  }
}

TEST(ShippedDictionaryTest, TechnicalTermsStayOutOfTheLimitedZones) {
  const std::vector<std::string>& lines = ShippedList().lines;
  for (const std::string_view w : {"ШПУНТ"_cp, "ЛАФЕТ"_cp, "КОПЕР"_cp, "ЧЕКАН"_cp}) {
    for (std::size_t i = 0; i < kFiveLetterScan && i < lines.size(); ++i)
      EXPECT_NE(lines[i], w) << Cp1251ToUtf8(w) << " on line " << i + 1;
  }
}

// tests/data/everyday_nouns.txt: nouns any player expects the game to know.
TEST(ShippedDictionaryTest, KnowsNearlyAllEverydayNouns) {
  std::ifstream in(VORTA_SOURCE_DIR "/tests/data/everyday_nouns.txt");
  ASSERT_TRUE(in) << "tests/data/everyday_nouns.txt is missing";
  std::size_t total = 0;
  std::string missing, line, word;
  while (std::getline(in, line)) {
    if (line.starts_with('#')) continue;
    std::istringstream words(line);
    while (words >> word) {
      std::string upper = Utf8ToCp1251(word);
      for (char& c : upper)
        if (static_cast<unsigned char>(c) >= 0xE0) c = static_cast<char>(c - 0x20);
      ++total;
      if (!ShippedWords().contains(upper)) missing += " " + word;
    }
  }
  ASSERT_GE(total, 300u);
  std::size_t missed = 0;
  for (char c : missing) missed += c == ' ';
  EXPECT_LE(100 * missed, total) << missed << " of " << total << " unknown:" << missing;
}

}  // namespace
}  // namespace vorta
