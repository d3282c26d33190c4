#pragma once

#include <cstddef>
#include <string>

#include "dictionary/dictionary_text.h"

namespace vorta {

// How much of a word list the game can play as it stands. The readers take
// every line exactly as it is; only a line of the capitals А..Я in
// Windows-1251 can ever match a board word, so a list in another encoding,
// in small letters or behind a byte-order mark plays badly or not at all.
struct WordListCheck {
  enum class Mark { kNone, kUtf8, kUtf16 };

  std::size_t lines = 0;
  std::size_t words = 0;              // lines of capitals А..Я only
  std::size_t passed_over = 0;        // lines that are neither that nor empty
  std::size_t first_passed_over = 0;  // its number from 1; 0 when none
  Mark byte_order_mark = Mark::kNone;
  // Every line passed over is well-formed UTF-8 and one at least is more
  // than ASCII.
  bool utf8 = false;
  // Every line passed over is Windows-1251 letters, small ones among them.
  bool small_letters = false;
};

WordListCheck CheckWordList(const DictionaryText& text);

// What the lines passed over look like, for a message: "it begins with a
// UTF-8 byte-order mark", "they read as UTF-8", "they hold small letters",
// or empty when nothing tells.
std::string LikelyCause(const WordListCheck& check);

}  // namespace vorta
