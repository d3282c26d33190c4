#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/fake_system.h"
#include "platform/std_system.h"
#include "search/dictionary/dictionary_scan.h"
#include "state/cp1251_literal.h"
#include "state/game_state.h"

namespace vorta {
namespace {

std::string Cp(std::string_view text) { return std::string(text); }

// A cell's scan result: words w1..wn on paths p1..pn.
void SetFound(GameState& s, const std::vector<std::string>& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    s.FoundWords[i + 1] = words[i];
    s.FoundPlaces[i + 1] = "p" + std::to_string(i + 1);
  }
  s.FoundCount = static_cast<int>(words.size());
}

std::vector<std::string> Words(int n, const std::string& stem = Cp("КО"_cp)) {
  std::vector<std::string> words;
  for (int i = 0; i < n; ++i) words.push_back(stem + static_cast<char>(0xC0 + i));
  return words;
}

TEST(ChooseAtCellTest, OnlyStrictlyMoreMatchesDisplaceTheChoice) {
  const struct {
    int earlier, found;
    bool displaced;
  } cases[] = {{0, 0, false}, {0, 1, true}, {3, 3, false}, {3, 4, true}, {5, 2, false}};
  for (const auto& c : cases) {
    GameState s;
    FakeSystem system;
    s.ChosenWord = "earlier";
    s.ChosenCount = c.earlier;
    SetFound(s, Words(c.found));
    ChooseAtCell(s, system, 3);
    EXPECT_EQ(s.ChosenCount, c.displaced ? c.found : c.earlier) << c.earlier << " " << c.found;
    EXPECT_EQ(s.ChosenWord != "earlier", c.displaced);
    EXPECT_EQ(system.randomize_calls, c.displaced ? 1 : 0);
    EXPECT_EQ(s.HintEnd, c.displaced ? c.found : 0);
  }
}

TEST(ChooseAtCellTest, DrawsIndexTruncOfRTimesCountPlusOne) {
  const struct {
    double r;
    int index;
  } cases[] = {{0.0, 1}, {0.24, 1}, {0.25, 2}, {0.5, 3}, {0.99, 4}, {0x1.fffffffffffffp-1, 4}};
  for (const auto& c : cases) {
    GameState s;
    FakeSystem system;
    SetFound(s, Words(4));
    system.scripted_random = {c.r};
    ChooseAtCell(s, system, 3);
    EXPECT_EQ(s.ChosenPlace, "p" + std::to_string(c.index)) << c.r;
    EXPECT_EQ(s.ChosenWord, s.FoundWords[c.index]);
  }
  // With many matches, r just below 1 must not reach past the last one.
  GameState s;
  FakeSystem system;
  SetFound(s, std::vector<std::string>(3000, Cp("КОТ"_cp)));
  system.scripted_random = {0x1.fffffffffffffp-1};
  ChooseAtCell(s, system, 3);
  EXPECT_EQ(s.ChosenPlace, "p3000");
}

TEST(ChooseAtCellTest, PlayedWordsAndTheStartWordAreNeverChosen) {
  GameState s;
  FakeSystem system;
  s.StartWord = Cp("КОШКА"_cp);
  s.PlayerWords[1] = Cp("МЫШКА"_cp);
  s.ComputerWords[1] = Cp("ПУШКА"_cp);
  SetFound(s, {Cp("КОШКА"_cp), Cp("МЫШКА"_cp), Cp("ПУШКА"_cp), Cp("ВЫШКА"_cp)});
  system.scripted_random = {0.0, 0.3, 0.6, 0.0, 0.9, 0.5};
  ChooseAtCell(s, system, 5);
  EXPECT_EQ(s.ChosenWord, Cp("ВЫШКА"_cp));
  EXPECT_EQ(s.ChosenPlace, "p4");
  EXPECT_EQ(system.scripted_random.size(), 1u) << "stops at the first unplayed word";
}

// After 40 played draws the cell is passed over; a later cell with fewer
// matches, but more than the pass's choice, still chooses.
TEST(ChooseAtCellTest, ACellOfPlayedWordsIsPassedOverAfterFortyDraws) {
  GameState s;
  FakeSystem system;
  s.StartWord = Cp("КОШКА"_cp);
  s.PlayerWords[1] = Cp("МЫШКА"_cp);
  s.ComputerWords[20] = Cp("ПУШКА"_cp);
  SetFound(s, {Cp("КОШКА"_cp), Cp("МЫШКА"_cp), Cp("ПУШКА"_cp), Cp("МЫШКА"_cp)});
  system.scripted_random.assign(41, 0.5);
  ChooseAtCell(s, system, 5);
  EXPECT_EQ(s.ChosenCount, 0);
  EXPECT_EQ(system.scripted_random.size(), 1u);

  SetFound(s, {Cp("ВЫШКА"_cp), Cp("КОШКА"_cp)});
  system.scripted_random = {0.0};
  ChooseAtCell(s, system, 5);
  EXPECT_EQ(s.ChosenWord, Cp("ВЫШКА"_cp));
  EXPECT_EQ(s.ChosenCount, 2);
}

// Entries above FoundCount are left from earlier cells or turns.
TEST(ChooseAtCellTest, HintsTakeOnlyThisCellsMatches) {
  GameState s;
  FakeSystem system;
  SetFound(s, Words(6));
  SetFound(s, {Cp("КОТ"_cp), Cp("КИТ"_cp)});
  s.HintEnd = 5;
  s.HintWords[5] = Cp("ДОМ"_cp);
  ChooseAtCell(s, system, 3);
  EXPECT_EQ(s.HintEnd, 7);
  EXPECT_EQ(s.HintWords[6], Cp("КОТ"_cp));
  EXPECT_EQ(s.HintWords[7], Cp("КИТ"_cp));
  EXPECT_EQ(s.HintWords[8], "");

  // At most the first 194 matches; the hint list grows past 400.
  GameState big;
  SetFound(big, Words(250));
  big.HintEnd = 300;
  ChooseAtCell(big, system, 3);
  EXPECT_EQ(big.HintEnd, 494);
  EXPECT_EQ(big.HintWords[494], big.FoundWords[194]);
}

// A cell of played words skips its forty draws: the seeded generator must
// then stand where forty drawn numbers leave it, also across its refills.
TEST(ChooseAtCellTest, SkippedDrawsLeaveTheGeneratorWhereDrawnOnesDo) {
  for (const int count : {0, 1, 40, 311, 312, 313, 1000}) {
    StdSystem skipped(1251);
    StdSystem drawn(1251);
    (void)skipped.Random();
    (void)drawn.Random();
    skipped.SkipRandom(count);
    for (int i = 0; i < count; ++i) (void)drawn.Random();
    EXPECT_EQ(skipped.Random(), drawn.Random()) << count << " draws";
  }
}

}  // namespace
}  // namespace vorta
