#include "state/word_list.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace vorta {
namespace {

// ClearFilled passes over empty entries, four at a time: every entry
// written, also past the capacity or after an earlier clearing, must still
// be emptied, and nothing outside from..to.
TEST(WordListTest, ClearFilledEmptiesExactlyTheWrittenEntriesInItsRange) {
  struct Step {
    std::vector<std::size_t> written;
    std::size_t from, to;
  };
  const struct {
    std::vector<Step> steps;
  } cases[] = {
      {{{{1, 2, 3}, 1, 300}}},
      {{{{5, 299, 300, 301}, 1, 300}}},
      {{{{450}, 1, 500}}},
      {{{{3, 7}, 4, 300}, {{2}, 1, 300}}},
      {{{{10, 20}, 1, 15}, {{}, 1, 300}}},
      {{{{8}, 1, 300}, {{6}, 1, 300}}},
  };
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    WordList<400, true> list;
    const WordList<400, true>& read = list;  // reads must not count as writes
    std::vector<bool> filled(600, false);
    for (const Step& step : cases[n].steps) {
      for (const std::size_t i : step.written) {
        list[i] = "w";
        filled[i] = true;
      }
      list.ClearFilled(step.from, step.to);
      for (std::size_t i = step.from; i <= step.to; ++i) filled[i] = false;
      for (std::size_t i = 1; i < filled.size(); ++i) {
        ASSERT_EQ(read[i].empty(), !filled[i]) << "case " << n << ", entry " << i;
      }
    }
  }
}

}  // namespace
}  // namespace vorta
