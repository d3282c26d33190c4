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
#include <utility>
#include <vector>

#include "platform/cp1251.h"
#include "state/cp1251_literal.h"

namespace vorta {
namespace {

constexpr std::size_t kTwoLetterScan = 121;
constexpr std::size_t kFourLetterScan = 1001;
constexpr std::size_t kFirstStartLine = 1000;
constexpr std::size_t kLastStartLine = 1999;
constexpr std::size_t kFiveLetterScan = 2241;

struct Shipped {
  std::string bytes;
  std::vector<std::string> lines;  // without their CR LF
};

// Splits on CR LF only, so a stray CR or LF stays inside a line and is
// caught by the letter check.
Shipped ReadCrLfLines(const char* path) {
  Shipped s;
  std::ifstream in(path, std::ios::binary);
  s.bytes.assign(std::istreambuf_iterator<char>(in), {});
  std::size_t pos = 0;
  while (pos < s.bytes.size()) {
    std::size_t end = s.bytes.find("\r\n", pos);
    if (end == std::string::npos) end = s.bytes.size();
    s.lines.push_back(s.bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return s;
}

// Reads data/VORTAD.TXT once.
const Shipped& ShippedList() {
  static const Shipped shipped = ReadCrLfLines(VORTA_SOURCE_DIR "/data/VORTAD.TXT");
  return shipped;
}

// Line of a word, 0 when the list lacks it.
std::size_t LineOf(std::string_view w) {
  const std::vector<std::string>& lines = ShippedList().lines;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == w) return i + 1;
  return 0;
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

  for (std::size_t n = kFirstStartLine; n <= kLastStartLine; ++n)
    ASSERT_EQ(lines[n - 1].size(), 5u) << "line " << n;
  // The limited scans' lines hold no three-letter word (that scan reads the
  // whole file) and no two-letter word past the first block; a line a zone
  // does not need holds a word of six letters or more.
  for (std::size_t n = two + 1; n <= kFiveLetterScan; ++n)
    ASSERT_TRUE(lines[n - 1].size() >= 4 && (n <= kFourLetterScan || lines[n - 1].size() != 4))
        << "line " << n << ": " << Cp1251ToUtf8(lines[n - 1]);
  static_assert(kFirstStartLine <= kLastStartLine && kLastStartLine <= kFiveLetterScan);
}

TEST(ShippedDictionaryTest, EverydayNounsInTheirZones) {
  const std::vector<std::string>& lines = ShippedList().lines;
  // Nouns whose stem changes (ВЕТЕР/ВЕТРА, ЛЕД/ЛЬДА) come without affix
  // classes in the source list; САНИ has no singular.
  for (const std::string_view w :
       {"КОТ"_cp, "ДОМ"_cp, "СЛОВО"_cp, "РУКА"_cp, "НОЧЬ"_cp, "ЕЛКА"_cp, "ВЕТЕР"_cp, "РОТ"_cp,
        "СОН"_cp, "ЛЕД"_cp, "ПЕС"_cp, "ЕЖ"_cp, "УХО"_cp, "САНИ"_cp, "КЛЕЩ"_cp, "КРАБ"_cp,
        "КИВИ"_cp, "АЛОЭ"_cp, "МЕСЯЦ"_cp}) {
    const std::size_t n = LineOf(w);
    EXPECT_NE(n, 0u) << Cp1251ToUtf8(w) << " missing";
    // Everyday words of two, four and five letters are ones the computer plays.
    const std::size_t reach = w.size() == 2   ? kTwoLetterScan
                              : w.size() == 4 ? kFourLetterScan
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
        "ЖИВОТНОЕ"_cp, "СТОЛОВАЯ"_cp, "УЧЕНЫЙ"_cp,  "БОЛЬНОЙ"_cp,     // adjective as noun
        "ЧАСЫ"_cp,     "ОЧКИ"_cp,     "ДАННЫЕ"_cp,  "СУШИ"_cp,
        "ПРАВА"_cp,    "ВЫХОДНЫЕ"_cp, "СЛАНЦЫ"_cp,  "БРУСЬЯ"_cp,      // plural with a sense of its own
        "ШИРМА"_cp,    "ГАНТЕЛЬ"_cp,  "ГЕТРА"_cp,   "ТАПОЧКА"_cp,
        "ГАЛОША"_cp,   "ШПРОТ"_cp,                                    // singular of a dropped plural
        "ДО"_cp,       "РЕ"_cp,       "МИ"_cp,      "ФА"_cp,
        "СОЛЬ"_cp,     "ЛЯ"_cp,       "СИ"_cp}) {                     // the notes
    EXPECT_TRUE(ShippedWords().contains(std::string(w))) << Cp1251ToUtf8(w) << " missing";
  }
}

TEST(ShippedDictionaryTest, KnowsTodaysWords) {
  for (const std::string_view w :
       {"ЧАТ"_cp,   "СЕЛФИ"_cp,  "ФЛЕШКА"_cp, "БАНКОМАТ"_cp, "ГАМБУРГЕР"_cp, "КАПУЧИНО"_cp,
        "ЭСПРЕССО"_cp, "ФИТНЕС"_cp, "ЛАНЧ"_cp, "ПОПКОРН"_cp, "МЮСЛИ"_cp, "СМУЗИ"_cp,
        "РОУТЕР"_cp, "ДРОН"_cp, "ЛАЙК"_cp, "МЕМ"_cp,
        // one or two of each domain of everyday life
        "СМАРТФОН"_cp, "ВАЙФАЙ"_cp, "СТРИМ"_cp, "ХЕШТЕГ"_cp, "ДЕДЛАЙН"_cp, "КОВОРКИНГ"_cp,
        "КЭШБЭК"_cp, "ПРОМОКОД"_cp, "МАРКЕТПЛЕЙС"_cp, "ПОСТАМАТ"_cp, "КАРШЕРИНГ"_cp,
        "ЭЛЕКТРОСАМОКАТ"_cp, "МУЛЬТИВАРКА"_cp, "КОФЕМАШИНА"_cp, "ШАУРМА"_cp, "ЧИЗКЕЙК"_cp,
        "КРОССФИТ"_cp, "ХУДИ"_cp, "СВИТШОТ"_cp, "БАРБЕРШОП"_cp, "САНИТАЙЗЕР"_cp,
        "ПОДГУЗНИК"_cp, "СЕРИАЛ"_cp, "ХОСТЕЛ"_cp, "ДОМАШКА"_cp, "УДАЛЕНКА"_cp}) {
    EXPECT_TRUE(ShippedWords().contains(std::string(w))) << Cp1251ToUtf8(w) << " missing";
  }
  // Things usually named in the plural: at least one of the two forms.
  const std::pair<std::string_view, std::string_view> either[] = {
      {"КЕД"_cp, "КЕДЫ"_cp},           {"ЧИПС"_cp, "ЧИПСЫ"_cp},
      {"КРОССОВКА"_cp, "КРОССОВКИ"_cp}, {"ДЖИНС"_cp, "ДЖИНСЫ"_cp},
      {"НАУШНИК"_cp, "НАУШНИКИ"_cp},   {"ЛЕГГИНС"_cp, "ЛЕГГИНСЫ"_cp},
      {"ПЕЛЬМЕНЬ"_cp, "ПЕЛЬМЕНИ"_cp},   {"НАГГЕТС"_cp, "НАГГЕТСЫ"_cp},
      {"ТАПОЧКА"_cp, "ТАПОЧКИ"_cp},     {"ШЛЕПАНЕЦ"_cp, "ШЛЕПАНЦЫ"_cp},
      {"ТРЕНИК"_cp, "ТРЕНИКИ"_cp}};
  for (const auto& [one, many] : either) {
    EXPECT_TRUE(ShippedWords().contains(std::string(one)) ||
                ShippedWords().contains(std::string(many)))
        << Cp1251ToUtf8(one) << " / " << Cp1251ToUtf8(many) << " missing";
  }
}

TEST(ShippedDictionaryTest, LeavesOutWhatPlayersWouldReject) {
  for (const std::string_view w : {"ДЕТИ"_cp,     "ЛЮДИ"_cp,    "ДРУЗЬЯ"_cp,
                                   "СОСЕДИ"_cp,   "МАТЕРИ"_cp,  "КОЛЕНИ"_cp,
                                   "ЦВЕТЫ"_cp,    "ЗАЙЦЫ"_cp,   "ПЛЕЧИ"_cp,  // plural of a singular
                                   "ШИРМЫ"_cp,    "ГАНТЕЛИ"_cp, "ГЕТРЫ"_cp,
                                   "ТАПОЧКИ"_cp,  "ГАЛОШИ"_cp,  "ШПРОТЫ"_cp,  // plural, singular listed
                                   "ВЕЗДЕСУЩИЕ"_cp, "ПОДСЛЕДСТВЕННЫЕ"_cp,     // adjectives in the plural
                                   "ВЕНКА"_cp,    "МЫШЕЙ"_cp,                // case forms
                                   "ЛОР"_cp,      "ЗАВ"_cp,     "ЗАМ"_cp,    // clipped
                                   "ВУЗ"_cp,      "ЗАГС"_cp,    "ДОТ"_cp,
                                   "ДЗОТ"_cp,     "БОМЖ"_cp,    "ВТУЗ"_cp,
                                   "БЭР"_cp,  // born of abbreviations
                                   "ЛАЖ"_cp,      "КОШ"_cp,     "ГИТ"_cp,
                                   "ФОК"_cp,  // three letters few know
                                   "ВОЛГА"_cp,    "АЛЛАХ"_cp,   "ПЕПСИ"_cp,
                                   "ФОРД"_cp,  // names, brands
                                   "ВЫБЛЯДОК"_cp, "ЖИДОВКА"_cp, "ПАСКУДСТВО"_cp,
                                   "ГОВНЮК"_cp,  // offensive, derived
                                   "ДЕРЬМО"_cp,   "ХРЕНЬ"_cp,   "ХРЕНОВИНА"_cp,
                                   "ОТСОС"_cp,    "ПОРНУХА"_cp, "БЛЕВОТА"_cp,
                                   "БЛЕВОТИНА"_cp, "ПОДОНОК"_cp, "ШВАЛЬ"_cp,
                                   "СТЕРВА"_cp,   "СТЕРВОЗА"_cp, "СТЕРВЕЦ"_cp,
                                   "ПОТАСКУХА"_cp, "ПОТАСКУШКА"_cp, "ПОТАСКУН"_cp,
                                   "ЛАХУДРА"_cp,  "ЧУХОНЕЦ"_cp, "ЧУХОНКА"_cp,
                                   "МАКАРОННИК"_cp}) {  // vulgar, abuse, slurs by name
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

TEST(ShippedDictionaryTest, ComputerLeavesRareShortWordsToThePlayer) {
  // Words few players know: beyond their scan's limit (or out), so the
  // computer never plays them.
  for (const std::string_view w :
       {"ЯЗ"_cp,    "ЯЛ"_cp,    "ЮТ"_cp,    "СУ"_cp,    "ГО"_cp,    "ЯР"_cp,   "БРЯК"_cp,
        "ПРАЩ"_cp,  "ЮЮБА"_cp,  "РИАЛ"_cp,  "ЛЯРД"_cp,  "ЮФТЬ"_cp,  "ГЛЕТ"_cp, "ТИРС"_cp,
        "ПЕРИ"_cp,  "ЗАЛА"_cp,  "БОЖБА"_cp, "ЛЯПИС"_cp, "МАЕТА"_cp, "ТУЛИЙ"_cp, "ФРАХТ"_cp}) {
    const std::size_t scan = w.size() == 2 ? kTwoLetterScan
                             : w.size() == 4 ? kFourLetterScan
                                             : kFiveLetterScan;
    const std::size_t n = LineOf(w);
    EXPECT_TRUE(n == 0 || n > scan) << Cp1251ToUtf8(w) << " on line " << n;
  }
  // Three-letter words are all read, so the few-known ones are out.
  for (const std::string_view w : {"ГУЖ"_cp, "РЕЯ"_cp, "ЯТЬ"_cp, "РЖА"_cp, "ЦЕП"_cp})
    EXPECT_EQ(LineOf(w), 0u) << Cp1251ToUtf8(w);
}

TEST(ShippedDictionaryTest, EverydayFiveLetterWordsAreStartWords) {
  for (const std::string_view w :
       {"МЕСЯЦ"_cp, "СЛОВО"_cp, "КНИГА"_cp, "ВЕСНА"_cp, "БАТОН"_cp, "ЗЕБРА"_cp}) {
    const std::size_t n = LineOf(w);
    EXPECT_TRUE(n >= kFirstStartLine && n <= kLastStartLine)
        << Cp1251ToUtf8(w) << " on line " << n;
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

// data/VORTAD.PLAY: the words the computer may play, in the list's order, a
// word the beginner plays too followed by " *".
TEST(ShippedDictionaryTest, PlayMarksFollowTheListAndCoverTheComputersZones) {
  const Shipped play = ReadCrLfLines(VORTA_SOURCE_DIR "/data/VORTAD.PLAY");
  ASSERT_FALSE(play.bytes.empty()) << "data/VORTAD.PLAY is missing or empty";
  EXPECT_TRUE(play.bytes.ends_with("\r\n"));
  const std::vector<std::string>& lines = ShippedList().lines;
  std::set<std::string> playable;
  std::size_t next = 0;  // the list's line after the last marked word
  for (const std::string& mark : play.lines) {
    const bool beginner = mark.ends_with(" *");
    const std::string word = beginner ? mark.substr(0, mark.size() - 2) : mark;
    ASSERT_TRUE(IsCapitalWord(word)) << Cp1251ToUtf8(mark);
    if (beginner) {
      EXPECT_LE(word.size(), 5u) << Cp1251ToUtf8(word);
    }
    while (next < lines.size() && lines[next] != word) ++next;
    ASSERT_LT(next, lines.size()) << Cp1251ToUtf8(word) << " not in the list, or out of its order";
    ++next;
    playable.insert(word);
  }
  // Every word the computer's scans reach is one it may play.
  for (std::size_t n = 1; n <= lines.size(); ++n) {
    const std::size_t size = lines[n - 1].size();
    const bool scanned = (size == 2 && n <= kTwoLetterScan) || size == 3 ||
                         (size == 4 && n <= kFourLetterScan) ||
                         (size == 5 && n <= kFiveLetterScan);
    if (scanned) {
      EXPECT_TRUE(playable.contains(lines[n - 1])) << "line " << n;
    }
  }
  for (const std::string_view w : {"ТЕЛЕФОН"_cp, "КОМПЬЮТЕР"_cp, "ХОЛОДИЛЬНИК"_cp, "ВЕЛОСИПЕД"_cp,
                                   "БАБУШКА"_cp, "СМАРТФОН"_cp})
    EXPECT_TRUE(playable.contains(std::string(w))) << Cp1251ToUtf8(w) << " unmarked";
  for (const std::string_view w : {"ЯЗ"_cp, "ЮФТЬ"_cp, "ФРАХТ"_cp, "АЦЕТОФЕНОН"_cp, "ГЕМИМОРФИТ"_cp,
                                   "РЕОХОРД"_cp, "АРРОРУТ"_cp})
    EXPECT_FALSE(playable.contains(std::string(w))) << Cp1251ToUtf8(w) << " marked";
}

}  // namespace
}  // namespace vorta
