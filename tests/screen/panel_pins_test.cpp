#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "screen/panel.h"
#include "screen_fixture.h"

namespace vorta {
namespace {

using Op = RecordingCanvas::Op;
using OpKind = RecordingCanvas::OpKind;

class PanelPins : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::SetUpScreenState(s);
    hp.canvas.SetFontSize(14);
    hp.canvas.SetFontColor(colors::kWhite);
    hp.canvas.SetBrushColor(colors::kNavy);
    hp.canvas.SetPenColor(colors::kNavy);
    DrawPanel(s, hp.canvas);
  }

  HeadlessPlatform hp;
  GameState s;
};

// Row r holds the capitals 0xC0 + 8r .. 0xC0 + 8r + 7 between bars; letter j
// stands at (33 + 22j, 286 + 22r), where the mouse picks it.
TEST_F(PanelPins, AllFourLetterRows) {
  for (int r = 0; r < 4; ++r) {
    std::string row;
    for (int j = 0; j < 8; ++j) row += std::string("\xA6") + static_cast<char>(0xC0 + 8 * r + j);
    row += "\xA6";
    const auto texts = hp.canvas.TextsAt(22, 286 + 22 * r);
    ASSERT_EQ(texts.size(), 1u) << "row " << r;
    EXPECT_EQ(texts[0].text, row) << "row " << r;
    for (int j = 0; j < 8; ++j) {
      const auto* cell = hp.canvas.CellAt(33 + 22 * j, 286 + 22 * r);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(static_cast<unsigned char>(cell->ch), 0xC0 + 8 * r + j) << r << "," << j;
    }
  }
}

// Every segment in white, in drawing order: the outer lines, then the status
// lines, then the inner grid rows and the hot-key underlines over them.
TEST_F(PanelPins, LineSegmentsAndTheirOrder) {
  using Seg = std::array<int, 4>;
  std::vector<Seg> outer = {
      // BackSpace button, closed
      {123, 116, 214, 116},
      {214, 116, 214, 164},
      {214, 164, 123, 164},
      {123, 164, 123, 116},
      // command block, closed
      {16, 164, 214, 164},
      {214, 164, 214, 252},
      {214, 252, 16, 252},
      {16, 252, 16, 164},
      // its dividers
      {16, 208, 214, 208},
      {82, 208, 82, 164},
      {148, 208, 148, 164},
      {104, 208, 104, 252},
  };
  for (int x = 27; x <= 203; x += 22) outer.push_back({x, 281, x, 377});
  outer.push_back({27, 281, 203, 281});
  outer.push_back({27, 377, 203, 377});
  for (const Seg& seg : std::vector<Seg>{
           {16, 428, 335, 428}, {335, 428, 335, 516}, {335, 516, 16, 516}, {16, 516, 16, 428}}) {
    outer.push_back(seg);
  }
  const std::vector<Seg> inner = {
      {27, 307, 203, 307}, {27, 329, 203, 329}, {27, 351, 203, 351},   // grid rows
      {33, 196, 43, 196},  {33, 240, 43, 240},  {122, 240, 132, 240},  // N, S, L
  };

  std::vector<Seg> lines;
  std::size_t lines_before_status = 0;
  std::size_t lines_after_status = 0;
  bool status_drawn = false;
  for (const Op& op : hp.canvas.Ops()) {
    if (op.kind == OpKind::kText && op.x0 == 33 && op.y0 == 484) status_drawn = true;
    if (op.kind != OpKind::kLine) continue;
    EXPECT_EQ(op.pen, colors::kWhite);
    lines.push_back({op.x0, op.y0, op.x1, op.y1});
    ++(status_drawn ? lines_after_status : lines_before_status);
  }
  std::vector<Seg> expected = outer;
  expected.insert(expected.end(), inner.begin(), inner.end());
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(lines_before_status, outer.size());
  EXPECT_EQ(lines_after_status, inner.size());
  // The texts all come first.
  const auto& ops = hp.canvas.Ops();
  std::size_t first_line = 0;
  while (first_line < ops.size() && ops[first_line].kind != OpKind::kLine) ++first_line;
  for (std::size_t i = first_line; i < ops.size(); ++i) {
    if (ops[i].kind == OpKind::kText) {
      EXPECT_EQ(ops[i].x0, 33) << "only the status lines come between the lines";
    }
  }
}

}  // namespace
}  // namespace vorta
