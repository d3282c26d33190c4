/*
 * Runs the mirror, filter and compact steps on hand-written pattern lists and checks which pairs
 * of pattern and path stay live, and in what order. The steps share the two search lists and
 * PatternCount and run in that order: mirroring appends reversed copies, filtering overwrites dead
 * entries with a mark, and compacting closes the gaps and leaves the live count in PatternCount.
 * What counts as dead depends on the word length.
 */
#include "search/dictionary/patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "state/cp1251_literal.h"
#include "state/game_state.h"

namespace vorta {
namespace {

using Pair = std::pair<std::string, std::string>;
using Pairs = std::vector<Pair>;

std::string Cp(std::string_view text) { return std::string(text); }

// The board side's output, then the three pattern steps; the live pairs.
Pairs LivePairs(GameState& s, const Pairs& board_side, int length) {
  // Nothing hands MirrorPatterns a count, so it has to find the number of pairs from the lists
  // themselves; leftovers of an earlier call could be taken for new pairs.
  s.SearchListA.ClearAll();
  s.SearchListB.ClearAll();
  for (std::size_t k = 0; k < board_side.size(); ++k) {
    s.SearchListA[k + 1] = board_side[k].first;
    s.SearchListB[k + 1] = board_side[k].second;
  }
  MirrorPatterns(s, length);
  FilterPatterns(s, length);
  CompactPatterns(s, length);
  Pairs live;
  for (int k = 1; k <= s.PatternCount; ++k) live.emplace_back(s.SearchListA[k], s.SearchListB[k]);
  return live;
}

Pairs LivePairs(const Pairs& board_side, int length) {
  GameState s;
  return LivePairs(s, board_side, length);
}

TEST(PatternsTest, MirrorAppendsReversedPairsBehindTheOriginals) {
  GameState s;
  s.SearchListA[1] = Cp("-Л"_cp);
  s.SearchListB[1] = "4445";
  s.SearchListA[2] = Cp("НЛ-"_cp);
  s.SearchListB[2] = "454434";
  MirrorPatterns(s, 2);
  // The count still stands for the two originals; the copies at 3 and 4 enter it only through
  // CompactPatterns.
  EXPECT_EQ(s.PatternCount, 2);
  EXPECT_EQ(s.SearchListA[3], Cp("Л-"_cp));
  EXPECT_EQ(s.SearchListB[3], "4544");  // cells reversed, digits kept in order
  // This pattern has three letters although the length passed is 2: an entry is reversed by its
  // own size.
  EXPECT_EQ(s.SearchListA[4], Cp("-ЛН"_cp));
  EXPECT_EQ(s.SearchListB[4], "344445");
  EXPECT_EQ(s.SearchListA[5], "");
}

TEST(PatternsTest, WhatSurvivesAtEachLength) {
  // At three letters only the first of equal patterns is kept: ОЛ- stays with path 434434 and its
  // copy -ЛО with 344443, while the pair on 454434 loses both.
  const struct {
    int length;
    Pairs board_side;
    Pairs live;
  } cases[] = {
      // A palindrome: at three letters the mirrored copy is a duplicate.
      {3, {{Cp("К-К"_cp), "334344"}}, {{Cp("К-К"_cp), "334344"}}},
      {5,
       {{Cp("КО-ОК"_cp), "2223242526"}},
       {{Cp("КО-ОК"_cp), "2223242526"}, {Cp("КО-ОК"_cp), "2625242322"}}},
      // Equal patterns on different paths stay at 5, 4 and 2 letters only.
      {4,
       {{Cp("КО-Т"_cp), "22232425"}, {Cp("КО-Т"_cp), "33343536"}},
       {{Cp("КО-Т"_cp), "22232425"},
        {Cp("КО-Т"_cp), "33343536"},
        {Cp("Т-ОК"_cp), "25242322"},
        {Cp("Т-ОК"_cp), "36353433"}}},
      {2,
       {{Cp("-А"_cp), "3444"}, {Cp("-А"_cp), "3424"}},
       {{Cp("-А"_cp), "3444"},
        {Cp("-А"_cp), "3424"},
        {Cp("А-"_cp), "4434"},
        {Cp("А-"_cp), "2434"}}},
      {3,
       {{Cp("ОЛ-"_cp), "434434"}, {Cp("ОЛ-"_cp), "454434"}},
       {{Cp("ОЛ-"_cp), "434434"}, {Cp("-ЛО"_cp), "344443"}}},
      // Blanks and border marks: dead at 5, 4 and 2 letters, kept at 3.
      {5, {{Cp("АБВ-"_cp) + " ", "2223242526"}, {Cp("АБВ-"_cp) + "e", "2223242517"}}, {}},
      {4, {{Cp("А -Б"_cp), "22232425"}, {Cp("Аe-Б"_cp), "22122425"}}, {}},
      {2, {{"- ", "2212"}, {"-e", "2212"}}, {}},
      {3,
       {{Cp("Л-"_cp) + " ", "443424"}, {Cp("Л-"_cp) + "e", "223212"}},
       {{Cp("Л-"_cp) + " ", "443424"},
        {Cp("Л-"_cp) + "e", "223212"},
        {Cp(" -Л"_cp), "243444"},
        {Cp("e-Л"_cp), "123222"}}},
      // Two '-' or none.
      {4, {{Cp("А--Б"_cp), "22232425"}, {Cp("АВГБ"_cp), "22232425"}}, {}},
      {5, {{Cp("-АБВ-"_cp), "2223242526"}}, {}},
      // The unfinished text of an abandoned placement, and a short path.
      {4, {{Cp("ОТ-"_cp), "434434"}}, {}},
      {3, {{Cp("ОТ-"_cp), "4344"}}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LivePairs(c.board_side, c.length), c.live)
        << "length " << c.length << ", first pattern " << c.board_side[0].first;
  }
}

TEST(PatternsTest, DeadEntriesAreMarkedWithTheLengthsMark) {
  GameState s;
  s.SearchListA[1] = Cp("А -Б"_cp);
  s.SearchListB[1] = "22232425";
  MirrorPatterns(s, 4);
  FilterPatterns(s, 4);
  // The mark is as long as the word length and holds no '-'. The mirrored copy has the blank too,
  // so both die. CompactPatterns is not run here, as it would drop the marked entries.
  EXPECT_EQ(s.SearchListA[1], "dddd");
  EXPECT_EQ(s.SearchListA[2], "dddd");
}

TEST(PatternsTest, OrderIsKeptAcrossDeadEntries) {
  const Pairs live = LivePairs(
      {{Cp("АБВ-"_cp), "22232425"}, {Cp("А -Б"_cp), "22232425"}, {Cp("ГДЕ-"_cp), "33343536"}}, 4);
  // With their copies the three pairs fill entries 1 to 6; 2 and 5 die, and 1, 3, 4 and 6 close up
  // to 1 to 4.
  const Pairs expected = {{Cp("АБВ-"_cp), "22232425"},
                          {Cp("ГДЕ-"_cp), "33343536"},
                          {Cp("-ВБА"_cp), "25242322"},
                          {Cp("-ЕДГ"_cp), "36353433"}};
  EXPECT_EQ(live, expected);
}

// More pairs than the nominal 100 (a crowded five-letter search) keep all
// their mirrored copies; exactly 100 fill the 200 entries.
TEST(PatternsTest, LargePairCountsKeepEveryMirroredPair) {
  for (const int m : {100, 136}) {
    Pairs board_side;
    for (int k = 0; k < m; ++k) {
      std::string pattern = Cp("АБВГ"_cp);
      // Pattern and path repeat every 32 pairs, but five letters keep equal pairs, so all 2 * m
      // stay. The byte stays within 0xC0 to 0xDF, the capitals of Windows-1251.
      pattern[k % 4] = static_cast<char>(0xC0 + k % 32);
      board_side.emplace_back(pattern + "-", "2223242526");
    }
    GameState s;
    const Pairs live = LivePairs(s, board_side, 5);
    ASSERT_EQ(static_cast<int>(live.size()), 2 * m) << m;
    // With 136 pairs the lists have to grow to 272 entries.
    EXPECT_EQ(s.SearchListA.Size(), std::max<std::size_t>(200, 2 * m));
    EXPECT_EQ(live[m - 1], board_side[m - 1]);
    EXPECT_EQ(live[2 * m - 1].second, "2625242322");
    EXPECT_EQ(live[2 * m - 1].first[0], '-');
  }
}

}  // namespace
}  // namespace vorta
