#pragma once

#include <string>
#include <vector>

namespace vorta::testing {

// A made-up dictionary of 2241 lines (Windows-1251) laid out as the game's
// readers expect: two-letter words on lines 1..121, three-letter words
// next, four-letter words up to line 999, five-letter words on lines
// 1000..2241. The words use a dozen common letters, so that the computer
// finds moves on most boards. The same lines on every call.
std::vector<std::string> SmallDictionary();

}  // namespace vorta::testing
