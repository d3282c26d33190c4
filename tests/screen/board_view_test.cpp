/*
 * Draws boards and whole form paints onto a recording canvas, then checks the recorded operations
 * and the state the drawing changed. Tests set up the game state, draw, and look up cells by pixel
 * position or walk the operations in order. Drawing is not read-only: it can move the cursor, set
 * the mark cell, clear the panel flag and finish the intro, so the order of draws within a test
 * matters.
 */
#include "screen/board_view.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screen_fixture.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

using testing::CellX;
using testing::CellY;

class BoardViewTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::SetUpScreenState(s); }

  // The new letter К at (3, 3) above the Л of the start word, traced (3, 3)
  // then (4, 3).
  void PlaceLetterAndTrace() {
    s.Board(3, 3) = "К"_cp[0];
    s.LetterPlaced = 1;
    s.NewRow = 3;
    s.NewCol = 3;
    // Two digits per step, row then column: "33" is the new letter, "43" the cell below it.
    s.TracedPath = "3343";
  }

  // The canvas is addressed by x and y, so the column goes first in the lookup. A failed ASSERT_NE
  // leaves only this helper, which avoids the null dereference, and the calling test goes on.
  void ExpectCell(int row, int col, Color font, Color brush) {
    const auto* cell = hp.canvas.CellAt(CellX(col), CellY(row));
    ASSERT_NE(cell, nullptr) << row << "," << col;
    EXPECT_EQ(cell->ch, s.Board(row, col)) << row << "," << col;
    EXPECT_EQ(cell->font_color, font) << row << "," << col;
    EXPECT_EQ(cell->brush, brush) << row << "," << col;
  }

  // Earlier drawings stay on the canvas, so expectations after a second move rely on the lookup
  // giving the latest drawing of a cell.
  void MoveCursorAndDraw(int row, int col) {
    s.CursorRow = row;
    s.CursorCol = col;
    DrawBoard(s, hp.canvas);
  }

  HeadlessPlatform hp;
  GameState s;
};

// The brush depends on both cell and cursor. The new letter is black under the cursor and purple
// otherwise, a traced cell navy or maroon, and an untraced cell green or teal.
TEST_F(BoardViewTest, CursorColoursWhileTracing) {
  PlaceLetterAndTrace();

  MoveCursorAndDraw(3, 3);
  ExpectCell(3, 3, colors::kYellow, colors::kBlack);
  ExpectCell(4, 3, colors::kYellow, colors::kMaroon);

  MoveCursorAndDraw(4, 3);
  ExpectCell(4, 3, colors::kYellow, colors::kNavy);
  ExpectCell(3, 3, colors::kYellow, colors::kPurple);

  MoveCursorAndDraw(5, 5);
  ExpectCell(5, 5, colors::kYellow, colors::kGreen);
  ExpectCell(3, 3, colors::kYellow, colors::kPurple);
  ExpectCell(4, 3, colors::kYellow, colors::kMaroon);
  ExpectCell(4, 4, colors::kWhite, colors::kTeal);
  // The mark follows the new letter at (3, 3), not the cursor, which is at (5, 5) by now.
  EXPECT_EQ(s.MarkRow, 3);
  EXPECT_EQ(s.MarkCol, 3);
}

TEST_F(BoardViewTest, InputDisabledPutsCursorOnMarkCell) {
  s.InputEnabled = false;
  s.Board(2, 4) = "Р"_cp[0];
  s.MarkRow = 2;
  s.MarkCol = 4;
  MoveCursorAndDraw(5, 5);
  EXPECT_EQ(s.CursorRow, 2);
  EXPECT_EQ(s.CursorCol, 4);
  ExpectCell(2, 4, colors::kYellow, colors::kGreen);
  ExpectCell(5, 5, colors::kWhite, colors::kTeal);

  // No letter marked yet: the cursor stays where it is.
  s.MarkRow = 0;
  // Zero in both fields stands for no mark; taken as a position it would send the cursor to the
  // border.
  s.MarkCol = 0;
  MoveCursorAndDraw(5, 5);
  EXPECT_EQ(s.CursorRow, 5);
  EXPECT_EQ(s.CursorCol, 5);
  ExpectCell(5, 5, colors::kYellow, colors::kGreen);
}

TEST_F(BoardViewTest, OnlyInnerCellsAreDrawnAndStatusLinesComeLast) {
  PlaceLetterAndTrace();
  s.CursorRow = 2;
  s.CursorCol = 6;
  s.PanelRedraw = true;
  s.PlayerWords[1] = "КЛАД"_cp;
  s.ComputerWords[1] = "ДАР"_cp;
  SetIntroLines(s);

  DrawBoard(s, hp.canvas);

  for (const auto& op : hp.canvas.Texts()) {
    if (op.x0 >= 242 || op.y0 > 110) continue;  // word columns, panel, status
    // A character is 11 pixels wide: one starting at 99 ends at 110 and passes, one starting at
    // 110 ends at 121 and fails.
    const int right = op.x0 + 11 * static_cast<int>(op.text.size());
    EXPECT_TRUE(op.x0 >= 55 && right <= 110 && op.y0 >= 22)
        << "'" << op.text << "' at " << op.x0 << "," << op.y0;
  }
  EXPECT_EQ(hp.canvas.ScreenText(55, 66, 5), s.StartWord);
  EXPECT_EQ(hp.canvas.TextsAt(242, 44).at(0).text, "КЛАД"_cp);
  EXPECT_EQ(hp.canvas.TextsAt(363, 44).at(0).text, "ДАР"_cp);
  EXPECT_FALSE(s.PanelRedraw);

  const auto texts = hp.canvas.Texts();
  ASSERT_GE(texts.size(), 3u);
  const auto& last = texts.back();
  EXPECT_EQ(last.x0, 33);
  EXPECT_EQ(last.y0, 484);
  EXPECT_EQ(last.text, s.StatusLine3);
  EXPECT_EQ(last.font_color, colors::kWhite);
  EXPECT_EQ(last.brush, colors::kNavy);
}

TEST_F(BoardViewTest, PaintFramesHintsInWhiteAndCalibratesOnce) {
  // The fake clock moves half a second per read, so the calibration's wait for the time to change
  // can end.
  hp.system.seconds_per_read = 0.5;
  // Left unsorted on purpose: a paint shows the list as it stands.
  s.HintWords[1] = "ДОМ"_cp;
  s.HintWords[2] = "ЯМА"_cp;
  s.HintShown = 2;
  s.SoundOn = true;

  FormPaint(s, hp.platform);
  const int probes = hp.canvas.CountTexts("*");
  EXPECT_GT(probes, 0);
  EXPECT_TRUE(s.IntroDone);
  EXPECT_EQ(s.HintEnd, 3);
  EXPECT_EQ(s.StatusLine1, kIntroLine1);

  // Emptying the record lets the next count cover the second paint alone; the probes belong to the
  // first.
  hp.canvas.ClearOps();
  FormPaint(s, hp.platform);
  EXPECT_EQ(hp.canvas.CountTexts("*"), 0);

  const auto& ops = hp.canvas.Ops();
  ASSERT_GE(ops.size(), 3u);
  // With HintShown at 2 a paint ends in three operations: the frame, entry 1 and entry 2.
  const auto& frame = ops[ops.size() - 3];
  EXPECT_EQ(frame.kind, RecordingCanvas::OpKind::kRectangle);
  EXPECT_EQ((std::array{frame.x0, frame.y0, frame.x1, frame.y1}), (std::array{470, 15, 570, 490}));
  EXPECT_EQ(frame.pen, colors::kWhite);
  EXPECT_EQ(frame.brush, colors::kNavy);
  EXPECT_EQ(ops[ops.size() - 2].text, "ДОМ"_cp);
  EXPECT_EQ(ops.back().text, "ЯМА"_cp);
  EXPECT_EQ(ops.back().font_color, colors::kAqua);
  // The hints are written in aqua, so the paint has to set the font back to white before it
  // returns.
  EXPECT_EQ(hp.canvas.FontColor(), colors::kWhite);
  EXPECT_EQ(hp.canvas.PenColor(), colors::kWhite);
}

}  // namespace
}  // namespace vorta
