/*
 * Counts which lines of a loaded list are usable words and gathers evidence of why the others are
 * not. CheckWordList looks for a byte-order mark, then tests each passed-over line as UTF-8 and as
 * letters of mixed case. LikelyCause turns the result into one phrase.
 */
#include "dictionary/word_list_check.h"

#include <algorithm>
#include <string_view>

#include "platform/capitals.h"
#include "platform/cp1251.h"

namespace vorta {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// Either byte order; in Windows-1251 they read as "яю" and "юя".
constexpr std::string_view kUtf16Little = "\xFF\xFE";
constexpr std::string_view kUtf16Big = "\xFE\xFF";

bool IsSmall(char c) { return static_cast<unsigned char>(c) >= 0xE0; }

// `beyond_ascii` is set but never cleared, so it adds up over the lines. Plain ASCII is
// well-formed too and would prove nothing by itself.
bool WellFormedUtf8(std::string_view line, bool& beyond_ascii) {
  for (std::size_t at = 0; at < line.size();) {
    const std::optional<char32_t> code = NextUtf8CodePoint(line, at);
    if (!code) return false;
    if (*code >= 0x80) beyond_ascii = true;
  }
  return true;
}

}  // namespace

WordListCheck CheckWordList(const DictionaryText& text) {
  WordListCheck check;
  check.lines = text.LineCount();
  if (check.lines > 0) {
    const std::string_view first = text.Line(0);
    if (first.starts_with(kUtf8Mark)) {
      check.byte_order_mark = WordListCheck::Mark::kUtf8;
    } else if (first.starts_with(kUtf16Little) || first.starts_with(kUtf16Big)) {
      check.byte_order_mark = WordListCheck::Mark::kUtf16;
    }
  }
  bool all_utf8 = true;
  bool beyond_ascii = false;
  bool all_letters = true;
  bool some_small = false;
  for (std::size_t i = 0; i < check.lines; ++i) {
    std::string_view line = text.Line(i);
    if (line.empty()) continue;
    if (IsCapitalWord(line)) {
      ++check.words;
      continue;
    }
    // The old count is 0 only at the first such line; i + 1 numbers it from 1.
    if (check.passed_over++ == 0) check.first_passed_over = i + 1;
    // The mark is itself beyond ASCII and must not count as evidence about the words.
    if (i == 0 && check.byte_order_mark == WordListCheck::Mark::kUtf8) {
      line.remove_prefix(kUtf8Mark.size());
    }
    all_utf8 = all_utf8 && WellFormedUtf8(line, beyond_ascii);
    // One line with any other byte rules this cause out for the whole list.
    all_letters = all_letters && std::all_of(line.begin(), line.end(),
                                             [](char c) { return IsCapitalLetter(c) || IsSmall(c); });
    some_small = some_small || std::any_of(line.begin(), line.end(), IsSmall);
  }
  check.utf8 = check.passed_over > 0 && all_utf8 && beyond_ascii;
  check.small_letters = check.passed_over > 0 && all_letters && some_small;
  return check;
}

std::string LikelyCause(const WordListCheck& check) {
  // A mark outranks what the lines suggest. Empty means no cause stands out.
  switch (check.byte_order_mark) {
    case WordListCheck::Mark::kUtf8: return "it begins with a UTF-8 byte-order mark";
    case WordListCheck::Mark::kUtf16: return "it begins with a UTF-16 byte-order mark";
    case WordListCheck::Mark::kNone: break;
  }
  if (check.utf8) return "they read as UTF-8";
  if (check.small_letters) return "they hold small letters";
  return std::string();
}

}  // namespace vorta
