// The enumeration reads the board along cell offsets derived once from the
// catalogue. The reference here walks the pictures themselves at every
// placement, glyph by glyph, building the pair in place in the list entry; the
// two must leave the lists in the same state, the unfinished text of an
// abandoned last placement included.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "search/board/glyphs.h"
#include "search/board/shape_catalogue.h"
#include "search/reference/plain_paths.h"
#include "state/game_state.h"

namespace vorta {
namespace {

struct Orientation {
  int row_sign;
  int col_sign;
  bool transposed;

  PictureStep OnBoard(PictureStep step) const {
    if (transposed) return {step.cols * col_sign, step.rows * row_sign};
    return {step.rows * row_sign, step.cols * col_sign};
  }
};

std::string CellDigits(int row, int col) {
  return {static_cast<char>('0' + row), static_cast<char>('0' + col)};
}

char PictureAt(const GameState& s, int row, int col) {
  if (row < 1 || row > 7 || col < 1) return ' ';
  const std::string& text = s.ShapeCodes[row];
  return col <= static_cast<int>(text.size()) ? text[col - 1] : ' ';
}

void WalkPlacement(GameState& s, int marker_row, int marker_col, Orientation orientation) {
  const MarkerGlyph* marker = FindMarkerGlyph(PictureAt(s, marker_row, marker_col));
  if (marker == nullptr) return;

  ++s.PathCount;
  std::string& pattern = s.SearchListA[s.PathCount];
  std::string& path = s.SearchListB[s.PathCount];
  int pic_row = marker_row;
  int pic_col = marker_col;
  int row = s.SearchRow;
  int col = s.SearchCol;
  pattern.assign(1, '-');
  path = CellDigits(row, col);
  if (marker->has_successor) {
    const PictureStep to = orientation.OnBoard(marker->successor);
    pattern += s.Board(row + to.rows, col + to.cols);
    path += CellDigits(row + to.rows, col + to.cols);
  }
  PictureStep step = marker->predecessor;
  for (;;) {
    const PictureStep to = orientation.OnBoard(step);
    pic_row += step.rows;
    pic_col += step.cols;
    row += to.rows;
    col += to.cols;
    const char cell = s.Board(row, col);
    const LineGlyph* glyph = FindLineGlyph(PictureAt(s, pic_row, pic_col));
    if (cell == kEmpty || cell == kBorder || glyph == nullptr) {
      --s.PathCount;
      return;
    }
    pattern = cell + pattern;
    path = CellDigits(row, col) + path;
    if (glyph->end_cap) return;
    step = glyph->next;
  }
}

void ListPathsByPictures(GameState& s, int length) {
  constexpr int kSigns[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
  s.PathCount = 0;
  for (const bool transposed : {false, true}) {
    ForEachShape(s, length, [&] {
      int marker_row = 0;
      int marker_col = 0;
      if (!FindShapeMarker(s, marker_row, marker_col)) return;
      for (const auto& signs : kSigns) {
        WalkPlacement(s, marker_row, marker_col, {signs[0], signs[1], transposed});
      }
    });
  }
}

// Few letters, blanks, and now and then an 'e' inside the field, which reads
// as a border cell.
void RandomBoard(GameState& s, std::mt19937& rng) {
  const double fill = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
  std::bernoulli_distribution occupied(fill);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      if (!BoardGrid::IsInner(r, c)) {
        s.Board(r, c) = kBorder;
      } else if (!occupied(rng)) {
        s.Board(r, c) = kEmpty;
      } else {
        s.Board(r, c) = percent(rng) < 2 ? kBorder : static_cast<char>(0xC0 + percent(rng) % 4);
      }
    }
  }
}

// Either the lists as the turn leaves them before a cell, or left over from
// an earlier call, which the enumeration must overwrite the same way.
void PrepareLists(GameState& s, std::mt19937& rng) {
  s.SearchListA.ClearAll();
  s.SearchListB.ClearAll();
  s.ShapeCodes.ClearAll();
  if (std::bernoulli_distribution(0.3)(rng)) {
    for (int k = 1; k <= 200; ++k) {
      s.SearchListA[k] = "old" + std::to_string(k);
      s.SearchListB[k] = std::to_string(k);
    }
    s.ShapeCodes[1] = "\xC3\xC4\xB9";
    s.ShapeNumber = 7;
  }
}

void ExpectSameLists(const GameState& actual, const GameState& expected) {
  ASSERT_EQ(actual.PathCount, expected.PathCount);
  ASSERT_EQ(actual.SearchListA.Size(), expected.SearchListA.Size());
  for (std::size_t k = 1; k <= expected.SearchListA.Size(); ++k) {
    ASSERT_EQ(actual.SearchListA[k], expected.SearchListA[k]) << "entry " << k;
    ASSERT_EQ(actual.SearchListB[k], expected.SearchListB[k]) << "entry " << k;
  }
  for (int row = 1; row <= 7; ++row) {
    EXPECT_EQ(actual.ShapeCodes[row], expected.ShapeCodes[row]);
  }
  EXPECT_EQ(actual.ShapeNumber, expected.ShapeNumber);
}

TEST(ListPathsEquivalenceTest, SameListsAsTheWalkOverThePicturesOnRandomBoards) {
  std::mt19937 rng(866);
  int kept = 0;
  int leftovers = 0;
  GameState s;
  GameState expected;
  for (int board = 0; board < 300; ++board) {
    RandomBoard(s, rng);
    expected.Board = s.Board;
    for (int length = 3; length <= 5; ++length) {
      for (int row = 2; row <= 6; ++row) {
        for (int col = 2; col <= 6; ++col) {
          PrepareLists(s, rng);
          s.SearchRow = row;
          s.SearchCol = col;
          expected.SearchRow = row;
          expected.SearchCol = col;
          expected.SearchListA = s.SearchListA;
          expected.SearchListB = s.SearchListB;
          expected.ShapeCodes = s.ShapeCodes;
          expected.ShapeNumber = s.ShapeNumber;
          ListPaths(s, length);
          ListPathsByPictures(expected, length);
          SCOPED_TRACE(testing::Message()
                       << "board " << board << " L=" << length << " cell " << row << col);
          ExpectSameLists(s, expected);
          kept += s.PathCount;
          leftovers += s.SearchListA[s.PathCount + 1].size() < std::size_t(length);
          if (testing::Test::HasFatalFailure()) return;
        }
      }
    }
  }
  // Both kinds of ending occur: pairs kept, and unfinished last placements.
  EXPECT_GT(kept, 10000);
  EXPECT_GT(leftovers, 1000);
}

}  // namespace
}  // namespace vorta
