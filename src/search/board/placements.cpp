#include "search/board/placements.h"

#include <cstddef>
#include <string>
#include <vector>

#include "search/board/glyphs.h"
#include "search/board/shape_catalogue.h"
#include "state/game_state.h"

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

// The picture byte at (row, col); a blank outside the drawn rows.
char PictureAt(const GameState& s, int row, int col) {
  if (row < 1 || row > 7 || col < 1) return ' ';
  const std::string& text = s.ShapeCodes[row];
  return col <= static_cast<int>(text.size()) ? text[col - 1] : ' ';
}

BoardOffset Offset(int rows, int cols) {
  return {static_cast<std::int8_t>(rows), static_cast<std::int8_t>(cols)};
}

// Follows the picture in ShapeCodes from its marker as the walker does, but
// notes the board cells instead of reading them.
Placement Lay(const GameState& s, int marker_row, int marker_col, const MarkerGlyph& marker,
              Orientation orientation) {
  Placement placement{};
  placement.has_successor = marker.has_successor;
  if (marker.has_successor) {
    const PictureStep to = orientation.OnBoard(marker.successor);
    placement.successor = Offset(to.rows, to.cols);
  }
  int pic_row = marker_row;
  int pic_col = marker_col;
  int row = 0;
  int col = 0;
  PictureStep step = marker.predecessor;
  while (placement.walk_length < Placement::kMaxWalk) {
    const PictureStep to = orientation.OnBoard(step);
    pic_row += step.rows;
    pic_col += step.cols;
    row += to.rows;
    col += to.cols;
    const LineGlyph* glyph = FindLineGlyph(PictureAt(s, pic_row, pic_col));
    if (glyph == nullptr) return placement;
    placement.walk[placement.walk_length++] = Offset(row, col);
    if (glyph->end_cap) {
      placement.ends_at_cap = true;
      return placement;
    }
    step = glyph->next;
  }
  return placement;
}

std::vector<Placement> Derive(int length) {
  std::vector<Placement> placements;
  GameState scratch;
  for (const bool transposed : {false, true}) {
    ForEachShape(scratch, length, [&] {
      int marker_row = 0;
      int marker_col = 0;
      if (!FindShapeMarker(scratch, marker_row, marker_col)) return;
      const MarkerGlyph* marker = FindMarkerGlyph(PictureAt(scratch, marker_row, marker_col));
      if (marker == nullptr) return;
      for (const auto& signs : kSigns) {
        placements.push_back(
            Lay(scratch, marker_row, marker_col, *marker, {signs[0], signs[1], transposed}));
      }
    });
  }
  return placements;
}

constexpr int kInnerCells = 25;

// The walk cells of every placement at every inner cell: kInnerCells rows
// of PlacementsOf(length).size() sets.
std::vector<CellSet> DeriveWalkCells(int length) {
  const std::span<const Placement> placements = PlacementsOf(length);
  std::vector<CellSet> sets;
  sets.reserve(kInnerCells * placements.size());
  for (int row = 2; row <= 6; ++row) {
    for (int col = 2; col <= 6; ++col) {
      for (const Placement& placement : placements) {
        CellSet cells = placement.ends_at_cap ? 0 : kNoCell;
        for (int i = 0; i < placement.walk_length; ++i) {
          const int r = row + placement.walk[i].rows;
          const int c = col + placement.walk[i].cols;
          const bool on_board = r >= 1 && r <= 7 && c >= 1 && c <= 7;
          cells |= on_board ? CellBit(r, c) : kNoCell;
        }
        sets.push_back(cells);
      }
    }
  }
  return sets;
}

}  // namespace

std::span<const Placement> PlacementsOf(int length) {
  static const std::vector<Placement> kByLength[] = {Derive(3), Derive(4), Derive(5)};
  if (length < 3 || length > 5) return {};
  return kByLength[length - 3];
}

std::span<const CellSet> WalkCellsOf(int length, int row, int col) {
  static const std::vector<CellSet> kByLength[] = {DeriveWalkCells(3), DeriveWalkCells(4),
                                                   DeriveWalkCells(5)};
  if (length < 3 || length > 5 || row < 2 || row > 6 || col < 2 || col > 6) {
    return {};
  }
  const std::size_t count = PlacementsOf(length).size();
  const auto cell = static_cast<std::size_t>((row - 2) * 5 + (col - 2));
  return std::span<const CellSet>(kByLength[length - 3]).subspan(cell * count, count);
}

}  // namespace vorta
