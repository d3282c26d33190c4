/*
 * Checks a search pass in three steps: which cells are searched, what the start of a pass empties,
 * and what one cell yields from the board through patterns and matches to the choice. The last
 * test follows a single cell with a three-word dictionary and a scripted random number, so that
 * each intermediate list can be written out in full.
 */
#include "search/dictionary/search_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/headless/fake_system.h"
#include "state/cp1251_literal.h"
#include "state/game_state.h"
#include "test_support.h"

namespace vorta {
namespace {

using testing::ScopedWorkDir;
using testing::WriteDictionary;
using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string Cp(std::string_view text) { return std::string(text); }

// The middle row must be five characters, one byte per letter, to fill the seven columns between
// its border cells.
void SetBoard(GameState& s, const std::string& middle_row) {
  s.Board.SetRow(1, "eeeeeee");
  for (int r = 2; r <= 6; ++r) s.Board.SetRow(r, "e     e");
  s.Board.SetRow(4, "e" + middle_row + "e");
  s.Board.SetRow(7, "eeeeeee");
}

TEST(SearchPassTest, CandidateCellsAreEmptyAndTouchALetterOrthogonally) {
  GameState s;
  SetBoard(s, Cp("ВОЛНА"_cp));
  s.Board(2, 2) = Cp("К"_cp)[0];
  EXPECT_TRUE(IsCandidateCell(s.Board, 3, 4));
  EXPECT_TRUE(IsCandidateCell(s.Board, 2, 3));
  EXPECT_FALSE(IsCandidateCell(s.Board, 4, 4)) << "occupied";
  // The cell above it is border, and its 'e' must not pass for a letter.
  EXPECT_FALSE(IsCandidateCell(s.Board, 2, 4)) << "no letter beside it";
  s.Board(4, 2) = ' ';
  EXPECT_FALSE(IsCandidateCell(s.Board, 5, 2)) << "a diagonal letter does not count";
}

TEST(SearchPassTest, StartEmptiesTheChoiceMatchesAndHints) {
  GameState s;
  s.ShapeCodes[1] = "x";
  s.ChosenCount = 4;
  s.FoundCount = 9;
  // Lies far behind HintEnd, so emptying only the hints in use would not be enough.
  s.HintWords[300] = "w";
  s.HintScratch[1] = "w";
  s.HintEnd = 12;
  StartSearchPass(s);
  EXPECT_EQ(s.ShapeCodes[1], "");
  EXPECT_EQ(s.ChosenCount, 0);
  EXPECT_EQ(s.FoundCount, 0);
  EXPECT_EQ(s.HintWords[300], "");
  EXPECT_EQ(s.HintScratch[1], "");
  EXPECT_EQ(s.HintEnd, 0);
}

// Above Л of ВОЛНА: the board side's pairs, read both ways, de-duplicated
// at three letters and scanned; the words go to the hint list and the choice.
TEST(SearchPassTest, OneCellFromBoardToChoice) {
  ScopedWorkDir dir;
  WriteDictionary("VORTAD.TXT", {Cp("ЗЛО"_cp), Cp("НЛО"_cp), Cp("ДОМ"_cp)});
  GameState s;
  FakeSystem system;
  SetBoard(s, Cp("ВОЛНА"_cp));
  s.DictFile.Assign("VORTAD.TXT");
  // Entry 150 lies behind this cell's few patterns and must not turn up among them.
  s.SearchListA[150] = "stale";
  StartSearchPass(s);
  // With three matches, 0.5 picks number trunc(0.5 * 3) + 1 = 2, the first НЛО.
  system.scripted_random = {0.5};
  SearchCell(s, system, 3, 4, 3);

  Pairs live;
  for (int k = 1; k <= s.PatternCount; ++k) live.emplace_back(s.SearchListA[k], s.SearchListB[k]);
  // Four of the board's six pairs read "Л- " and only the first, 443424, stays. With НЛ- and ОЛ-
  // that makes three, and the same three read backwards follow, cells reversed too: 443424 becomes
  // 243444.
  const Pairs expected_live = {{Cp("Л- "_cp), "443424"}, {Cp("НЛ-"_cp), "454434"},
                               {Cp("ОЛ-"_cp), "434434"}, {Cp(" -Л"_cp), "243444"},
                               {Cp("-ЛН"_cp), "344445"}, {Cp("-ЛО"_cp), "344443"}};
  EXPECT_EQ(live, expected_live);

  Pairs found;
  for (int i = 1; i <= s.FoundCount; ++i) found.emplace_back(s.FoundWords[i], s.FoundPlaces[i]);
  // ЗЛО fits only -ЛО. НЛО fits both НЛ- and -ЛО and so is recorded twice, in pattern order.
  const Pairs expected_found = {
      {Cp("ЗЛО"_cp), "344443"}, {Cp("НЛО"_cp), "454434"}, {Cp("НЛО"_cp), "344443"}};
  EXPECT_EQ(found, expected_found);
  EXPECT_EQ(s.ChosenWord, Cp("НЛО"_cp));
  EXPECT_EQ(s.ChosenPlace, "454434");
  // Counts matches, not different words: НЛО adds two, here and in the hints.
  EXPECT_EQ(s.ChosenCount, 3);
  EXPECT_EQ(s.HintEnd, 3);
}

}  // namespace
}  // namespace vorta
