#include "search/board/path_enumeration.h"

#include <string>

#include "search/board/glyphs.h"
#include "search/board/shape_catalogue.h"

namespace vorta {
namespace {

// How a picture lies on the board: the signs of its rows and columns, and
// whether its rows run along the board's columns.
struct Orientation {
  int row_sign;
  int col_sign;
  bool transposed;

  PictureStep OnBoard(PictureStep step) const {
    if (transposed) return {step.cols * col_sign, step.rows * row_sign};
    return {step.rows * row_sign, step.cols * col_sign};
  }
};

// The four sign pairs of a pass, in the order they are tried.
constexpr int kSigns[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};

std::string CellDigits(int row, int col) {
  return {static_cast<char>('0' + row), static_cast<char>('0' + col)};
}

// The picture byte at (row, col); a blank outside the drawn rows.
char PictureAt(const GameState& s, int row, int col) {
  if (row < 1 || row > 7 || col < 1) return ' ';
  const std::string& text = s.ShapeCodes[row];
  return col <= static_cast<int>(text.size()) ? text[col - 1] : ' ';
}

// One placement of the current picture with its marker (marker_row,
// marker_col) on the candidate cell. The pair is built in place in the next
// list entry; an abandoned placement gives the entry back but leaves its
// unfinished text there.
void TryPlacement(GameState& s, int marker_row, int marker_col,
                  Orientation orientation) {
  const MarkerGlyph* marker =
      FindMarkerGlyph(PictureAt(s, marker_row, marker_col));
  if (marker == nullptr) return;

  ++s.PathCount;
  std::string& pattern = s.SearchListA[s.PathCount];
  std::string& path = s.SearchListB[s.PathCount];

  int pic_row = marker_row;
  int pic_col = marker_col;
  int row = s.SearchRow;
  int col = s.SearchCol;
  pattern = "-";
  path = CellDigits(row, col);

  // The word's last letter, when the marker has one, is taken as it is.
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
    pattern.insert(pattern.begin(), cell);
    path.insert(0, CellDigits(row, col));
    if (glyph->end_cap) return;
    step = glyph->next;
  }
}

// The walk for three, four and five letters: the catalogue of the length in
// the direct pass, then again transposed, four sign pairs per template.
void ListShapePaths(GameState& s, int length) {
  s.PathCount = 0;
  for (const bool transposed : {false, true}) {
    ForEachShape(s, length, [&] {
      int marker_row = 0;
      int marker_col = 0;
      if (!FindShapeMarker(s, marker_row, marker_col)) return;
      for (const auto& signs : kSigns) {
        TryPlacement(s, marker_row, marker_col,
                     {signs[0], signs[1], transposed});
      }
    });
  }
}

}  // namespace

void ListPaths5(GameState& s) { ListShapePaths(s, 5); }
void ListPaths4(GameState& s) { ListShapePaths(s, 4); }
void ListPaths3(GameState& s) { ListShapePaths(s, 3); }

void ListPaths2(GameState& s) {
  const int row = s.SearchRow;
  const int col = s.SearchCol;
  constexpr PictureStep kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  s.PathCount = 0;
  for (const PictureStep& to : kNeighbours) {
    ++s.PathCount;
    // No test: a blank or a border here is dropped by the dictionary side.
    s.SearchListA[s.PathCount] =
        std::string("-") + s.Board(row + to.rows, col + to.cols);
    s.SearchListB[s.PathCount] =
        CellDigits(row, col) + CellDigits(row + to.rows, col + to.cols);
  }
}

void ListPaths(GameState& s, int length) {
  switch (length) {
    case 5: ListPaths5(s); break;
    case 4: ListPaths4(s); break;
    case 3: ListPaths3(s); break;
    case 2: ListPaths2(s); break;
    default: s.PathCount = 0; break;
  }
}

}  // namespace vorta
