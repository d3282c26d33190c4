// The live pairs of a cell made in one go must be the ones the board side
// and the three pattern steps leave, cell after cell on one state, with
// whatever earlier cells left above them.

#include "search/board/live_pairs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "search/dictionary/patterns.h"
#include "search/dictionary/search_pass.h"
#include "search/reference/plain_paths.h"
#include "state/game_state.h"

namespace vorta {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Live(const GameState& s) {
  Pairs live;
  for (int k = 1; k <= s.PatternCount; ++k) live.emplace_back(s.SearchListA[k], s.SearchListB[k]);
  return live;
}

void StepByStep(GameState& s, int length) {
  const auto written = static_cast<std::size_t>(ListPathsWritten(s, length));
  if (written < s.SearchListA.Size()) s.SearchListA[written + 1].clear();
  MirrorPatterns(s, length);
  FilterPatterns(s, length);
  CompactPatterns(s, length);
}

TEST(LivePairsTest, SameAsTheStepsOnRandomBoards) {
  std::mt19937 rng(866);
  // Few letters, and now and then a '-' typed into the start word.
  const std::string letters = "\xC0\xC1\xCE\xD2-";
  std::size_t live_pairs = 0;
  for (int trial = 0; trial < 300; ++trial) {
    GameState steps;
    steps.Board.SetRow(1, "eeeeeee");
    steps.Board.SetRow(7, "eeeeeee");
    const double filled = std::uniform_real_distribution<double>(0.1, 0.95)(rng);
    for (int r = 2; r <= 6; ++r) {
      std::string row = "e";
      for (int c = 2; c <= 6; ++c) {
        const bool letter = std::bernoulli_distribution(filled)(rng);
        const int pick = std::uniform_int_distribution<int>(0, 40)(rng);
        row += !letter ? ' ' : pick == 0 ? '-' : letters[static_cast<std::size_t>(pick) % 4];
      }
      steps.Board.SetRow(r, row + "e");
    }
    GameState one_go = steps;
    for (const int length : {5, 4, 2}) {
      for (int r = 2; r <= 6; ++r) {
        for (int c = 2; c <= 6; ++c) {
          if (!IsCandidateCell(steps.Board, r, c)) continue;
          steps.SearchRow = one_go.SearchRow = r;
          steps.SearchCol = one_go.SearchCol = c;
          StepByStep(steps, length);
          ListLivePairs(one_go, length);
          ASSERT_EQ(Live(one_go), Live(steps))
              << "trial " << trial << " cell " << r << c << " length " << length;
          live_pairs += Live(steps).size();
          ASSERT_EQ(one_go.PathCount, steps.PathCount);
          ASSERT_EQ(one_go.ShapeNumber, steps.ShapeNumber);
          for (int k = 1; k <= 3; ++k) ASSERT_EQ(one_go.ShapeCodes[k], steps.ShapeCodes[k]);
        }
      }
    }
  }
  EXPECT_GT(live_pairs, 10000u);  // not a comparison of empty lists
}

}  // namespace
}  // namespace vorta
