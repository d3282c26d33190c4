/*
 * Holds the template pictures for words of three to five letters and copies them one at a time
 * into ShapeCodes. ShapeNumber is both request and answer: ForEachShape raises it and calls a
 * provider, which loads the picture of that number or replaces the number with an end mark. That
 * mark sends the caller on to the next group or ends the length. FindShapeMarker then locates the
 * cell from which the picture is followed.
 */
#include "search/board/shapes.h"

#include <array>
#include <span>

#include "search/board/glyphs.h"
#include "search/board/shape_catalogue.h"

namespace vorta {
namespace {

// A template picture in code page 866 bytes, one string per row, top row
// first; nullptr for the rows it does not use.
struct Picture {
  const char* rows[3];
};

// The catalogue, in the order the search tries it. The comments draw each
// picture, with · for a blank.

constexpr Picture kShapes3A[] = {
    {"\xC3\xC4\xB9"},       // ├─╣
    {"\xC3\xCD\xB4"},       // ├═┤
    {" \xC2", "\xC3\xBC"},  // ·┬ / ├╝
};

// The walk goes left from ╣ to └, then up to the cap ┬: two board letters and the new one make
// three.
constexpr Picture kShapes3B[] = {
    {"\xC2", "\xC0\xB9"},  // ┬ / └╣
};

// In ├─═┤ the walk from ═ reads ─ and ├, and ┤ is the successor: 2 + 1 + 1 letters.
constexpr Picture kShapes4A[] = {
    {"\xC3\xC4\xC4\xB9"},  // ├──╣
    {"\xC3\xC4\xCD\xB4"},  // ├─═┤
};

constexpr Picture kShapes4B[] = {
    {"\xC2", "\xC0\xC4\xB9"},      // ┬ / └─╣
    {"\xC3\xBF", " \xC0\xB9"},     // ├┐ / ·└╣
    {"\xC2", "\xB3", "\xC0\xB9"},  // ┬ / │ / └╣
    {"\xDA\xB4", "\xC0\xB9"},      // ┌┤ / └╣
    {"\xC2", "\xC0\xCD\xB4"},      // ┬ / └═┤
    {"\xC3\xBF", " \xC8\xB4"},     // ├┐ / ·╚┤
    {"\xC2", "\xB3", "\xC8\xB4"},  // ┬ / │ / ╚┤
    {"\xDA\xB4", "\xC8\xB4"},      // ┌┤ / ╚┤
};

// The three groups hold 2 + 11 + 11 = 24 templates, in eight orientations 192 placements. The bit
// sets in live_pairs.cpp have room for 256, so 32 templates are the most that surely fit.
constexpr Picture kShapes5A[] = {
    {"\xC3\xC4\xC4\xC4\xB9"},  // ├───╣
    {"\xC3\xC4\xC4\xCD\xB4"},  // ├──═┤
};

// Leading blanks count as columns: three of them put ╦ in column 4, right above ┘, where its
// downward step leads.
constexpr Picture kShapes5B[] = {
    {"   \xCB", "\xC3\xC4\xC4\xD9"},      // ···╦ / ├──┘
    {"\xC2 \xCB", "\xC0\xC4\xD9"},        // ┬·╦ / └─┘
    {"\xC2", "\xC0\xC4\xBF", "  \xCA"},   // ┬ / └─┐ / ··╩
    {"\xC3\xBF\xCB", " \xC0\xD9"},        // ├┐╦ / ·└┘
    {"\xC3\xBF", " \xC0\xC4\xB9"},        // ├┐ / ·└─╣
    {"\xC3\xBF", " \xC0\xBF", "  \xCA"},  // ├┐ / ·└┐ / ··╩
    {"\xC2", "\xB3\xCB", "\xC0\xD9"},     // ┬ / │╦ / └┘
    {"\xC2", "\xB3", "\xC0\xC4\xB9"},     // ┬ / │ / └─╣
    {"\xDA\xB4", "\xC0\xC4\xB9"},         // ┌┤ / └─╣
    {"\xC3\xC4\xC4\xBF", "   \xCA"},      // ├──┐ / ···╩
    {"\xC3\xC4\xBF ", "  \xC0\xB9"},      // ├─┐· / ··└╣
};

constexpr Picture kShapes5C[] = {
    {"   \xC2", "\xC3\xC4\xC4\xBC"},      // ···┬ / ├──╝
    {"\xC2 \xC2", "\xC0\xC4\xBC"},        // ┬·┬ / └─╝
    {"\xC2", "\xC0\xC4\xBB", "  \xC1"},   // ┬ / └─╗ / ··┴
    {"\xC3\xBF\xC2", " \xC0\xBC"},        // ├┐┬ / ·└╝
    {"\xC3\xBF", " \xC0\xCD\xB4"},        // ├┐ / ·└═┤
    {"\xC3\xBF", " \xC0\xBB", "  \xC1"},  // ├┐ / ·└╗ / ··┴
    {"\xC2", "\xB3\xC2", "\xC0\xBC"},     // ┬ / │┬ / └╝
    {"\xC2", "\xB3", "\xC0\xCD\xB4"},     // ┬ / │ / └═┤
    {"\xDA\xB4", "\xC0\xCD\xB4"},         // ┌┤ / └═┤
    {"\xC3\xC4\xBF", "  \xC8\xB4"},       // ├─┐ / ··╚┤
    {"\xDA\xB4", "\xC0\xBF", " \xCA"},    // ┌┤ / └┐ / ·╩
};

// Empties rows 1..3 (no row of an earlier picture may survive), then writes
// template ShapeNumber of the group, or the group's end mark.
void LoadShape(GameState& s, std::span<const Picture> group, int end_mark) {
  for (int row = 1; row <= 3; ++row) s.ShapeCodes[row].clear();
  // Numbers count from 1. Asking kShapes3A for number 4 leaves the rows empty and answers
  // kShapeNextGroup, after which ForEachShape asks the next provider for number 1.
  if (s.ShapeNumber < 1 || s.ShapeNumber > static_cast<int>(group.size())) {
    s.ShapeNumber = end_mark;
    return;
  }
  const Picture& picture = group[s.ShapeNumber - 1];
  for (int row = 1; row <= 3; ++row) {
    if (picture.rows[row - 1] != nullptr) {
      s.ShapeCodes[row] = picture.rows[row - 1];
    }
  }
}

// Array order fixes the placement order. Only the last provider may answer kShapeLengthDone,
// because ForEachShape stops there without trying later groups.
constexpr ShapeProvider kProviders3[] = {LoadShape3A, LoadShape3B};
constexpr ShapeProvider kProviders4[] = {LoadShape4A, LoadShape4B};
constexpr ShapeProvider kProviders5[] = {LoadShape5A, LoadShape5B, LoadShape5C};

}  // namespace

void LoadShape3A(GameState& s) { LoadShape(s, kShapes3A, kShapeNextGroup); }
void LoadShape3B(GameState& s) { LoadShape(s, kShapes3B, kShapeLengthDone); }
void LoadShape4A(GameState& s) { LoadShape(s, kShapes4A, kShapeNextGroup); }
void LoadShape4B(GameState& s) { LoadShape(s, kShapes4B, kShapeLengthDone); }
void LoadShape5A(GameState& s) { LoadShape(s, kShapes5A, kShapeNextGroup); }
void LoadShape5B(GameState& s) { LoadShape(s, kShapes5B, kShapeNextGroup); }
void LoadShape5C(GameState& s) { LoadShape(s, kShapes5C, kShapeLengthDone); }

std::span<const ShapeProvider> ShapeProviders(int length) {
  switch (length) {
    case 3: return kProviders3;
    case 4: return kProviders4;
    case 5: return kProviders5;
    default: return {};
  }
}

// The scan runs on after a hit, so a later glyph overwrites row and col, both counted from 1.
// Without a hit they keep the caller's values. LoadShape does not touch rows 4..7, so those must
// hold no double-line glyph.
bool FindShapeMarker(const GameState& s, int& row, int& col) {
  bool found = false;
  for (int r = 1; r <= 7; ++r) {
    const std::string& text = s.ShapeCodes[r];
    for (int c = 1; c <= static_cast<int>(text.size()); ++c) {
      if (FindMarkerGlyph(text[c - 1]) != nullptr) {
        row = r;
        col = c;
        found = true;
      }
    }
  }
  return found;
}

}  // namespace vorta
