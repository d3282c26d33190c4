/*
 * Checks the picture catalogue of word shapes in two ways. The first test drives each provider
 * directly through ShapeNumber, up to and past its last template; the second visits the templates
 * through ForEachShape, turns each picture back into cell offsets by following its glyphs from the
 * marker, and compares them with a written table. Both tests reuse one GameState throughout, since
 * the providers write into its ShapeCodes and leftovers of an earlier picture must not show
 * through.
 */
#include "search/board/shapes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "search/board/glyphs.h"
#include "search/board/shape_catalogue.h"
#include "state/game_state.h"

namespace vorta {
namespace {

struct GroupCase {
  const char* name;
  ShapeProvider provider;
  int templates;
  // ShapeNumber after a request past the last template: -1 when another group of the same length
  // follows, -2 for the last group of a length.
  int end_mark;
};

TEST(ShapeCatalogueTest, ProvidersNumberTheirTemplatesAndMarkTheirEnd) {
  const GroupCase kGroups[] = {
      {"3A", LoadShape3A, 3, -1},  {"3B", LoadShape3B, 1, -2}, {"4A", LoadShape4A, 2, -1},
      {"4B", LoadShape4B, 8, -2},  {"5A", LoadShape5A, 2, -1}, {"5B", LoadShape5B, 11, -1},
      {"5C", LoadShape5C, 11, -2},
  };
  GameState s;
  for (const GroupCase& group : kGroups) {
    SCOPED_TRACE(group.name);
    for (int n = 1; n <= group.templates; ++n) {
      // ShapeNumber is both request and answer: the provider reads the template number here and
      // replaces it only when the group is exhausted, so it is set anew before every call.
      s.ShapeNumber = n;
      group.provider(s);
      EXPECT_EQ(s.ShapeNumber, n);
      EXPECT_FALSE(s.ShapeCodes[1].empty()) << n;
    }
    // A tall picture first, so that the end mark must empty its rows.
    s.ShapeNumber = 1;
    LoadShape5B(s);
    s.ShapeNumber = group.templates + 1;
    group.provider(s);
    EXPECT_EQ(s.ShapeNumber, group.end_mark);
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(s.ShapeCodes[row], "");
  }

  // The totals are the group sizes added up by length: 3 + 1 = 4, 2 + 8 = 10 and 2 + 11 + 11 = 24.
  for (const auto& [length, templates] : {std::pair{3, 4}, {4, 10}, {5, 24}}) {
    int visited = 0;
    ForEachShape(s, length, [&] { ++visited; });
    EXPECT_EQ(visited, templates) << length;
    EXPECT_EQ(s.ShapeNumber, -2);
  }
}

// Rows and columns count from 1. Rows of a picture differ in length, so a place outside the seven
// rows or past the end of a text reads as a blank, and a walk may step off the picture without a
// bounds check of its own.
char PictureAt(const GameState& s, int row, int col) {
  if (row < 1 || row > 7 || col < 1) return ' ';
  const std::string& text = s.ShapeCodes[row];
  return col <= static_cast<int>(text.size()) ? text[col - 1] : ' ';
}

// The path of the current picture, first letter to last, as (row, column)
// offsets from the marker; empty when the line runs off or does not end.
std::vector<std::pair<int, int>> DecodeCells(const GameState& s, int mr, int mc) {
  // The marker is dereferenced unchecked, so (mr, mc) must be the place FindShapeMarker reported.
  const MarkerGlyph* marker = FindMarkerGlyph(PictureAt(s, mr, mc));
  std::vector<std::pair<int, int>> cells = {{0, 0}};
  // The marker glyph itself tells whether one more letter follows it. That cell goes last; the
  // walk below then covers only the letters before the marker.
  if (marker->has_successor) {
    cells.emplace_back(marker->successor.rows, marker->successor.cols);
  }
  int r = 0;
  int c = 0;
  PictureStep step = marker->predecessor;
  // Five letters need at most four steps back from the marker, so eight are ample; the bound ends
  // the walk if glyphs lead round in a circle.
  for (int guard = 0; guard < 8; ++guard) {
    r += step.rows;
    c += step.cols;
    const LineGlyph* glyph = FindLineGlyph(PictureAt(s, mr + r, mc + c));
    if (glyph == nullptr) return {};
    // The walk runs from the marker towards the first letter, so each cell goes in front. For S3-2
    // the list grows from (0,0) (0,1) to (0,-1) (0,0) (0,1).
    cells.insert(cells.begin(), {r, c});
    if (glyph->end_cap) return cells;
    step = glyph->next;
  }
  return {};
}

std::string Format(const std::vector<std::pair<int, int>>& cells) {
  std::string text;
  for (const auto& [r, c] : cells) {
    if (!text.empty()) text += ' ';
    text += "(" + std::to_string(r) + "," + std::to_string(c) + ")";
  }
  return text;
}

// One expected picture: the marker's place in it, counted from 1, and its path in exactly the text
// Format produces. The rows of the table must stand in the order ForEachShape visits the
// templates.
struct Template {
  const char* label;
  int marker_row;
  int marker_col;
  const char* cells;
};

TEST(ShapeCatalogueTest, EveryTemplateIsASimpleLineThroughOneMarker) {
  const Template kCatalogue[] = {
      {"S3-1", 1, 3, "(0,-2) (0,-1) (0,0)"},
      {"S3-2", 1, 2, "(0,-1) (0,0) (0,1)"},
      {"S3-3", 2, 2, "(0,-1) (0,0) (-1,0)"},
      {"S3-4", 2, 2, "(-1,-1) (0,-1) (0,0)"},
      {"S4-1", 1, 4, "(0,-3) (0,-2) (0,-1) (0,0)"},
      {"S4-2", 1, 3, "(0,-2) (0,-1) (0,0) (0,1)"},
      {"S4-3", 2, 3, "(-1,-2) (0,-2) (0,-1) (0,0)"},
      {"S4-4", 2, 3, "(-1,-2) (-1,-1) (0,-1) (0,0)"},
      {"S4-5", 3, 2, "(-2,-1) (-1,-1) (0,-1) (0,0)"},
      {"S4-6", 2, 2, "(-1,0) (-1,-1) (0,-1) (0,0)"},
      {"S4-7", 2, 2, "(-1,-1) (0,-1) (0,0) (0,1)"},
      {"S4-8", 2, 2, "(-1,-1) (-1,0) (0,0) (0,1)"},
      {"S4-9", 3, 1, "(-2,0) (-1,0) (0,0) (0,1)"},
      {"S4-10", 2, 1, "(-1,1) (-1,0) (0,0) (0,1)"},
      {"S5-1", 1, 5, "(0,-4) (0,-3) (0,-2) (0,-1) (0,0)"},
      {"S5-2", 1, 4, "(0,-3) (0,-2) (0,-1) (0,0) (0,1)"},
      {"S5-3", 1, 4, "(1,-3) (1,-2) (1,-1) (1,0) (0,0)"},
      {"S5-4", 1, 3, "(0,-2) (1,-2) (1,-1) (1,0) (0,0)"},
      {"S5-5", 3, 3, "(-2,-2) (-1,-2) (-1,-1) (-1,0) (0,0)"},
      {"S5-6", 1, 3, "(0,-2) (0,-1) (1,-1) (1,0) (0,0)"},
      {"S5-7", 2, 4, "(-1,-3) (-1,-2) (0,-2) (0,-1) (0,0)"},
      {"S5-8", 3, 3, "(-2,-2) (-2,-1) (-1,-1) (-1,0) (0,0)"},
      {"S5-9", 2, 2, "(-1,-1) (0,-1) (1,-1) (1,0) (0,0)"},
      {"S5-10", 3, 3, "(-2,-2) (-1,-2) (0,-2) (0,-1) (0,0)"},
      {"S5-11", 2, 3, "(-1,-1) (-1,-2) (0,-2) (0,-1) (0,0)"},
      {"S5-12", 2, 4, "(-1,-3) (-1,-2) (-1,-1) (-1,0) (0,0)"},
      {"S5-13", 2, 4, "(-1,-3) (-1,-2) (-1,-1) (0,-1) (0,0)"},
      {"S5-14", 2, 4, "(0,-3) (0,-2) (0,-1) (0,0) (-1,0)"},
      {"S5-15", 2, 3, "(-1,-2) (0,-2) (0,-1) (0,0) (-1,0)"},
      {"S5-16", 2, 3, "(-1,-2) (0,-2) (0,-1) (0,0) (1,0)"},
      {"S5-17", 2, 3, "(-1,-2) (-1,-1) (0,-1) (0,0) (-1,0)"},
      {"S5-18", 2, 3, "(-1,-2) (-1,-1) (0,-1) (0,0) (0,1)"},
      {"S5-19", 2, 3, "(-1,-2) (-1,-1) (0,-1) (0,0) (1,0)"},
      {"S5-20", 3, 2, "(-2,-1) (-1,-1) (0,-1) (0,0) (-1,0)"},
      {"S5-21", 3, 2, "(-2,-1) (-1,-1) (0,-1) (0,0) (0,1)"},
      {"S5-22", 2, 2, "(-1,0) (-1,-1) (0,-1) (0,0) (0,1)"},
      {"S5-23", 2, 3, "(-1,-2) (-1,-1) (-1,0) (0,0) (0,1)"},
      {"S5-24", 3, 2, "(-2,0) (-2,-1) (-1,-1) (-1,0) (0,0)"},
  };

  GameState s;
  const Template* expected = kCatalogue;
  // One state for all lengths: a one-row picture after a taller one must
  // not see the taller one's rows.
  for (const int length : {3, 4, 5}) {
    ForEachShape(s, length, [&] {
      if (expected == std::end(kCatalogue)) {
        ADD_FAILURE() << "more templates than the catalogue holds";
        return;
      }
      // The table advances before any assertion. A failed ASSERT leaves only this call of the
      // lambda, and the next picture is still compared with its own row.
      const Template& t = *expected++;
      SCOPED_TRACE(t.label);
      int markers = 0;
      // All seven rows are searched, so a marker left over from a taller picture would be counted
      // as a second one.
      for (int r = 1; r <= 7; ++r) {
        for (const char code : s.ShapeCodes[r]) {
          if (FindMarkerGlyph(code) != nullptr) ++markers;
        }
      }
      EXPECT_EQ(markers, 1);

      int mr = 0;
      int mc = 0;
      ASSERT_TRUE(FindShapeMarker(s, mr, mc));
      EXPECT_EQ(mr, t.marker_row);
      EXPECT_EQ(mc, t.marker_col);

      const auto cells = DecodeCells(s, mr, mc);
      EXPECT_EQ(Format(cells), t.cells);
      EXPECT_EQ(cells.size(), static_cast<std::size_t>(length));
      EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), cells.size());
      for (std::size_t i = 1; i < cells.size(); ++i) {
        // Neighbouring letters differ by one row or one column, never diagonally: (-2,0) to
        // (-2,-1) in S5-24 gives 0 + 1 = 1.
        EXPECT_EQ(std::abs(cells[i].first - cells[i - 1].first) +
                      std::abs(cells[i].second - cells[i - 1].second),
                  1);
      }
    });
  }
  // Catches a catalogue with too few templates, as the check inside the lambda catches one with
  // too many.
  EXPECT_EQ(expected, std::end(kCatalogue));
}

}  // namespace
}  // namespace vorta
