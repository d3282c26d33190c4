#include "search/reference/plain_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/cp1251_literal.h"
#include "state/game_state.h"

namespace vorta {
namespace {

void ClearField(GameState& s) {
  s.Board.SetRow(1, "eeeeeee");
  for (int r = 2; r <= 6; ++r) s.Board.SetRow(r, "e     e");
  s.Board.SetRow(7, "eeeeeee");
}

// Every inner cell but the candidate holds a letter, each a different one.
void FillField(GameState& s, int row, int col) {
  ClearField(s);
  for (int r = 2; r <= 6; ++r) {
    for (int c = 2; c <= 6; ++c) {
      s.Board(r, c) = static_cast<char>(0xC0 + (r - 2) * 5 + (c - 2));
    }
  }
  s.Board(row, col) = ' ';
}

void PutWord(GameState& s, int row, int col, std::string_view word) {
  for (const char letter : word) s.Board(row, col++) = letter;
}

void Search(GameState& s, int row, int col, int length) {
  s.SearchRow = row;
  s.SearchCol = col;
  s.SearchListA.ClearAll();
  s.SearchListB.ClearAll();
  s.ShapeCodes.ClearAll();
  ListPaths(s, length);
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Listed(const GameState& s) {
  Pairs pairs;
  for (int k = 1; k <= s.PathCount; ++k) {
    pairs.emplace_back(s.SearchListA[k], s.SearchListB[k]);
  }
  return pairs;
}

// The six pairs of ВОЛНА in row 4 with the candidate cell above Л.
const Pairs kVolnaPairs = {
    {std::string("Л- "_cp), "443424"},  // S3-2, transposed, half turn
    {std::string("Л- "_cp), "443424"},  // S3-2, transposed, quarter turn
    {std::string("Л- "_cp), "443435"},  // S3-3
    {std::string("Л- "_cp), "443433"}, {std::string("НЛ-"_cp), "454434"},  // S3-4
    {std::string("ОЛ-"_cp), "434434"},
};

TEST(ListPathsTest, ThreeLettersAboveAWord) {
  GameState s;
  ClearField(s);
  PutWord(s, 4, 2, "ВОЛНА"_cp);
  Search(s, 3, 4, 3);
  EXPECT_EQ(Listed(s), kVolnaPairs);
  // The last placement runs into the empty cell above the candidate and
  // leaves its start behind the kept pairs.
  EXPECT_EQ(s.SearchListA[7], "-");
  EXPECT_EQ(s.SearchListB[7], "34");
  EXPECT_EQ(s.SearchListA[8], "");
}

TEST(ListPathsTest, ThreeLettersWithALetterBelowTheWord) {
  GameState s;
  ClearField(s);
  PutWord(s, 4, 2, "ВОЛНА"_cp);
  PutWord(s, 5, 4, "К"_cp);
  Search(s, 3, 4, 3);
  Pairs expected = {{std::string("КЛ-"_cp), "544434"},  // S3-1, transposed
                    {std::string("КЛ-"_cp), "544434"}};
  expected.insert(expected.end(), kVolnaPairs.begin(), kVolnaPairs.end());
  EXPECT_EQ(Listed(s), expected);
}

TEST(ListPathsTest, PairsOnAFullBoard) {
  struct Case {
    int row, col;
    int pairs[4];  // two, three, four, five letters
  };
  const Case kCases[] = {
      {4, 4, {4, 32, 72, 136}},  // centre
      {2, 4, {4, 22, 42, 80}},   // middle of an edge
      {2, 2, {4, 14, 26, 52}},   // corner
  };
  for (const Case& c : kCases) {
    for (int length = 2; length <= 5; ++length) {
      GameState s;
      FillField(s, c.row, c.col);
      Search(s, c.row, c.col, length);
      EXPECT_EQ(s.PathCount, c.pairs[length - 2])
          << "(" << c.row << "," << c.col << ") L=" << length;
    }
  }
}

// Every pair on a full board, at every candidate cell: a line of distinct,
// orthogonally adjacent cells whose pattern is read from the board, with '-'
// on the candidate cell and only the cell after it allowed off the letters.
TEST(ListPathsTest, EveryPairReadsASimplePathThroughTheCandidate) {
  for (int length = 3; length <= 5; ++length) {
    for (int row = 2; row <= 6; ++row) {
      for (int col = 2; col <= 6; ++col) {
        GameState s;
        FillField(s, row, col);
        Search(s, row, col, length);
        for (int k = 1; k <= s.PathCount; ++k) {
          const std::string& pattern = s.SearchListA[k];
          const std::string& path = s.SearchListB[k];
          SCOPED_TRACE(path);
          ASSERT_EQ(pattern.size(), static_cast<std::size_t>(length));
          ASSERT_EQ(path.size(), 2 * pattern.size());
          const std::size_t dash = pattern.find('-');
          ASSERT_NE(dash, std::string::npos);
          EXPECT_EQ(pattern.find('-', dash + 1), std::string::npos);

          std::set<std::pair<int, int>> seen;
          for (std::size_t i = 0; i < pattern.size(); ++i) {
            const int r = path[2 * i] - '0';
            const int c = path[2 * i + 1] - '0';
            seen.insert({r, c});
            if (i == dash) {
              EXPECT_EQ(std::pair(r, c), std::pair(row, col));
            } else {
              EXPECT_EQ(pattern[i], s.Board(r, c));
              if (i != dash + 1) {
                EXPECT_TRUE(BoardGrid::IsInner(r, c));
              }
            }
            if (i > 0) {
              EXPECT_EQ(
                  std::abs(r - (path[2 * i - 2] - '0')) + std::abs(c - (path[2 * i - 1] - '0')), 1);
            }
          }
          EXPECT_EQ(seen.size(), pattern.size());
        }
      }
    }
  }
}

TEST(ListPathsTest, TwoLettersListAllFourNeighbours) {
  GameState s;
  ClearField(s);
  PutWord(s, 4, 2, "ВОЛНА"_cp);

  Search(s, 3, 4, 2);
  EXPECT_EQ(
      Listed(s),
      (Pairs{{"- ", "3424"}, {std::string("-Л"_cp), "3444"}, {"- ", "3433"}, {"- ", "3435"}}));

  Search(s, 2, 2, 2);
  EXPECT_EQ(Listed(s), (Pairs{{"-e", "2212"}, {"- ", "2232"}, {"-e", "2221"}, {"- ", "2223"}}));
}

}  // namespace
}  // namespace vorta
