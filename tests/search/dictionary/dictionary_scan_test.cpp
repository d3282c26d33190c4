/*
 * Holds two dictionary scans to the same expectations: the fixture puts patterns into the game
 * state, runs the scan given as the test parameter and returns the matches it recorded. Except
 * where a missing file is the point, a test first writes a dictionary into a scratch directory,
 * then compares words and places in the order found. The cases pin down where a scan stops
 * reading, what counts as a fit and what becomes of earlier results. The last test stands outside
 * the fixture and covers the indexed scan alone.
 */
#include "search/dictionary/dictionary_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "search/dictionary/search_pass.h"
#include "search/reference/literal_scan.h"
#include "state/cp1251_literal.h"
#include "state/game_state.h"
#include "test_support.h"

namespace vorta {
namespace {

using testing::ScopedWorkDir;
using testing::WriteDictionary;
using Pair = std::pair<std::string, std::string>;
using Pairs = std::vector<Pair>;

std::string Cp(std::string_view text) { return std::string(text); }

// Entries count from 1. Nothing behind the new ones is cleared, so after a shorter set the older
// patterns stay in the lists and only PatternCount marks the end.
void SetPatterns(GameState& s, const Pairs& patterns) {
  for (std::size_t k = 0; k < patterns.size(); ++k) {
    s.SearchListA[k + 1] = patterns[k].first;
    s.SearchListB[k + 1] = patterns[k].second;
  }
  s.PatternCount = static_cast<int>(patterns.size());
}

Pairs Found(const GameState& s) {
  Pairs found;
  for (int i = 1; i <= s.FoundCount; ++i) found.emplace_back(s.FoundWords[i], s.FoundPlaces[i]);
  return found;
}

// Both scans must behave alike: every test runs on each.
class ScanTest : public ::testing::TestWithParam<ScanRoutine> {
 protected:
  ScanTest() { s.DictFile.Assign("VORTAD.TXT"); }

  Pairs Scan(const Pairs& patterns, int length) {
    SetPatterns(s, patterns);
    // FoundCount is not reset here: a second Scan in one test relies on the routine itself to
    // start its matches afresh.
    GetParam()(s, length);
    return Found(s);
  }

  // Declared before s, so it is destroyed after it: the game state and its dictionary file are
  // gone before the directory object is.
  ScopedWorkDir dir;
  GameState s;
};

INSTANTIATE_TEST_SUITE_P(IndexedAndLiteral, ScanTest,
                         ::testing::Values(&ScanDictionary, &ScanDictionaryByLines),
                         [](const auto& info) {
                           // The index is the position in Values above, so reordering the routines
                           // there would swap the test names.
                           return std::string(info.index == 0 ? "Indexed" : "Literal");
                         });

TEST_P(ScanTest, LineLimitsCountEveryLine) {
  const struct {
    int length;
    int limit;
    std::string pattern, at_limit, past_limit;
  } cases[] = {
      {5, 2241, Cp("КОШК-"_cp), Cp("КОШКА"_cp), Cp("КОШКИ"_cp)},
      {4, 1001, Cp("КОТ-"_cp), Cp("КОТЫ"_cp), Cp("КОТА"_cp)},
      {2, 121, Cp("Д-"_cp), Cp("ДА"_cp), Cp("ДО"_cp)},
  };
  for (const auto& c : cases) {
    // Lines of other lengths, empty ones among them, count as well.
    std::vector<std::string> lines;
    for (int i = 1; i < c.limit; ++i) lines.push_back(i % 3 == 0 ? "" : Cp("ЯЯЯЯЯЯ"_cp));
    lines.push_back(c.at_limit);
    lines.push_back(c.past_limit);
    WriteDictionary("VORTAD.TXT", lines);
    const std::string path(2 * static_cast<std::size_t>(c.length), '3');
    EXPECT_EQ(Scan({{c.pattern, path}}, c.length), (Pairs{{c.at_limit, path}})) << c.length;
    EXPECT_EQ(s.LineText, c.at_limit) << "the last line examined";
  }
}

TEST_P(ScanTest, ThreeLettersReadTheWholeFile) {
  std::vector<std::string> lines(30000, Cp("ЯЯЯЯЯ"_cp));
  lines.push_back(Cp("КОТ"_cp));
  WriteDictionary("VORTAD.TXT", lines);
  EXPECT_EQ(Scan({{Cp("КО-"_cp), "333435"}}, 3), (Pairs{{Cp("КОТ"_cp), "333435"}}));
  EXPECT_EQ(s.LineText, Cp("КОТ"_cp));
}

// Line order first, then pattern order; one entry per line and pattern.
TEST_P(ScanTest, RecordsEveryFittingLineAndPatternInReadingOrder) {
  WriteDictionary("VORTAD.TXT", {Cp("КОТ"_cp), Cp("ДОМ"_cp), Cp("КОТ"_cp), Cp("КИТ"_cp),
                                 Cp("КОТ "_cp), Cp("кот"_cp), Cp("КОМ"_cp), Cp("КОТЫ"_cp)});
  const std::string kot = Cp("КОТ"_cp);
  // КОТ fits all three patterns and occurs twice, which gives six entries; КИТ and КОМ add one
  // each. A trailing blank, small letters or a fourth letter keep the remaining К lines out.
  const Pairs expected = {{kot, "p1"}, {kot, "p2"}, {kot, "p3"},          {kot, "p1"},
                          {kot, "p2"}, {kot, "p3"}, {Cp("КИТ"_cp), "p1"}, {Cp("КОМ"_cp), "p3"}};
  EXPECT_EQ(Scan({{Cp("К-Т"_cp), "p1"}, {Cp("-ОТ"_cp), "p2"}, {Cp("КО-"_cp), "p3"}}, 3), expected);
  EXPECT_EQ(s.FoundCount, 8);
}

TEST_P(ScanTest, MoreThanTwoHundredMatchesAreAllKept) {
  WriteDictionary("VORTAD.TXT", std::vector<std::string>(250, Cp("КОТ"_cp)));
  EXPECT_EQ(Scan({{Cp("КО-"_cp), "333435"}}, 3).size(), 250u);
  EXPECT_EQ(s.FoundWords[250], Cp("КОТ"_cp));
}

TEST_P(ScanTest, MissingDictionaryFindsNothing) {
  // A count left from an earlier scan must drop to zero even though there is no file to read.
  s.FoundCount = 7;
  EXPECT_TRUE(Scan({{Cp("КО-"_cp), "333435"}}, 3).empty());
  EXPECT_EQ(s.FoundCount, 0);
}

TEST_P(ScanTest, SeesTheFileAsItIsNow) {
  WriteDictionary("VORTAD.TXT", {Cp("КОТ"_cp)});
  EXPECT_EQ(Scan({{Cp("К-Т"_cp), "p"}}, 3).size(), 1u);
  // The same DictFile is scanned again after the rewrite, so nothing remembered from the first
  // contents may answer the second scan.
  WriteDictionary("VORTAD.TXT", {Cp("КИТ"_cp), Cp("ДОМ"_cp), Cp("КЕТ"_cp)});
  EXPECT_EQ(Scan({{Cp("К-Т"_cp), "p"}}, 3), (Pairs{{Cp("КИТ"_cp), "p"}, {Cp("КЕТ"_cp), "p"}}));
}

TEST(ScanDictionaryTest, LeavesTheDictionaryOpen) {
  ScopedWorkDir dir;
  WriteDictionary("VORTAD.TXT", {Cp("КОТ"_cp)});
  GameState s;
  s.DictFile.Assign("VORTAD.TXT");
  ScanDictionary(s, 3);
  EXPECT_TRUE(s.DictFile.IsOpen());
}

}  // namespace
}  // namespace vorta
