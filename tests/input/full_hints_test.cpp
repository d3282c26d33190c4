#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/cp1251.h"
#include "screen/board_view.h"
#include "screen/screen_layout.h"
#include "search/moves/move_hints.h"

namespace vorta {
namespace {

using testing::Cp;

// Start word БАЛДА; the two-letter words ending in А can each be played in
// four or more places, so there are more moves than the column has lines.
class FullHintsTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    std::vector<std::string> words;
    for (const char* w : {"БА", "ВА", "ГА", "ДА", "ЕА", "ЖА", "ЗА", "КА"}) {
      words.push_back(Utf8ToCp1251(w));
    }
    words.push_back(Cp("ЛАДА"_cp));  // the computer's answer to a pass
    WriteWords(words);
    StartGame("БАЛДА"_cp);
    s.PauseCalibration = 2;
  }

  const Move& Selected() const { return s.FullHints.moves.at(s.FullHints.selected); }

  // The screen cell of a board cell.
  const RecordingCanvas::Cell* Screen(int row, int col) const {
    return hp.canvas.CellAt(layout::CellX(s, col), layout::CellY(s, row));
  }

  // The selected move shows on the board: its new letter yellow on purple
  // in its cell, the rest of its word yellow on maroon along its path; the
  // board itself keeps the cell empty.
  void ExpectMoveOnBoard(const Move& move) {
    ASSERT_EQ(s.Board(move.row, move.col), ' ');
    for (std::size_t i = 0; i < move.word.size(); ++i) {
      const int r = move.path[2 * i] - '0';
      const int c = move.path[2 * i + 1] - '0';
      const auto* cell = Screen(r, c);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->ch, move.word[i]) << r << c;
      EXPECT_EQ(cell->font_color, colors::kYellow) << r << c;
      const bool placed = r == move.row && c == move.col;
      EXPECT_EQ(cell->brush, placed ? colors::kPurple : colors::kMaroon) << r << c;
    }
  }

  // ... and is gone: every cell of its path shows the board again.
  void ExpectMoveGone(const Move& move) {
    for (std::size_t i = 0; i < move.word.size(); ++i) {
      const int r = move.path[2 * i] - '0';
      const int c = move.path[2 * i + 1] - '0';
      const auto* cell = Screen(r, c);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->ch, s.Board(r, c)) << r << c;
      EXPECT_NE(cell->brush, colors::kPurple) << r << c;
      EXPECT_NE(cell->brush, colors::kMaroon) << r << c;
    }
    EXPECT_FALSE(s.FullHints.on_board);
  }

  // What a column line shows, and whether it is marked as selected.
  std::string Line(int line) const {
    std::string text = hp.canvas.ScreenText(layout::kHintX, layout::HintY(line), 2);
    return text;
  }
  bool Marked(int line) const {
    const auto* cell = hp.canvas.CellAt(layout::kHintX, layout::HintY(line));
    return cell != nullptr && cell->brush == colors::kPurple;
  }
};

TEST_F(FullHintsTest, CtrlFSelectsTheFirstMoveAndDrawsItOnTheBoard) {
  const BoardGrid board = s.Board;
  Char(kCtrlF);
  ASSERT_GT(s.FullHints.moves.size(), 21u);
  EXPECT_EQ(s.FullHints.selected, 0u);
  EXPECT_TRUE(Marked(1));
  EXPECT_FALSE(Marked(2));
  ExpectMoveOnBoard(Selected());
  EXPECT_EQ(s.Board, board);
}

// Whatever comes next takes the drawing off the board, whether it draws
// anything itself or not.
TEST_F(FullHintsTest, TheNextInputTakesTheMoveOffTheBoard) {
  struct Next {
    const char* name;
    std::function<void()> input;
  };
  const std::vector<Next> inputs = {
      {"arrow", [&] { Key(VkRight); }},
      {"a key the game ignores", [&] { Key(VkF1); }},
      {"Ctrl+S", [&] { Char(kCtrlS); }},
      {"a click on nothing", [&] { Click(300, 300); }},
      {"a click on the board", [&] { Click(11 * 5 + 3, 22 * 5 + 3); }},
      {"a letter placed",
       [&] {
         s.CursorRow = 3;  // above Л, in no move's path
         s.CursorCol = 4;
         Char("Я"_cp[0]);
       }},
  };
  Char(kCtrlF);
  for (const Next& next : inputs) {
    SCOPED_TRACE(next.name);
    Key(VkTab);
    const Move move = Selected();
    ExpectMoveOnBoard(move);
    next.input();
    ExpectMoveGone(move);
    if (s.LetterPlaced == 1) Key(VkEscape);
  }
}

TEST_F(FullHintsTest, TabAndShiftTabStepThroughEveryMoveAndTheColumnScrolls) {
  Char(kCtrlF);
  const std::size_t n = s.FullHints.moves.size();
  ASSERT_GT(n, 22u);

  for (int i = 1; i <= 21; ++i) Key(VkTab);
  EXPECT_EQ(s.FullHints.selected, 21u);
  EXPECT_EQ(s.FullHints.top, 1u);  // one line down: the 22nd entry on the last line
  EXPECT_EQ(Line(21), s.FullHints.moves[21].word);
  EXPECT_TRUE(Marked(21));
  EXPECT_EQ(Line(1), s.FullHints.moves[1].word);
  ExpectMoveOnBoard(Selected());

  // Back to the first, then round to the last: the column shows the end.
  for (int i = 1; i <= 21; ++i) Key(VkShiftTab);
  EXPECT_EQ(s.FullHints.selected, 0u);
  EXPECT_EQ(s.FullHints.top, 0u);
  EXPECT_TRUE(Marked(1));
  Key(VkShiftTab);
  EXPECT_EQ(s.FullHints.selected, n - 1);
  EXPECT_EQ(s.FullHints.top, n - 21);
  EXPECT_EQ(Line(21), s.FullHints.moves[n - 1].word);
  EXPECT_TRUE(Marked(21));
  ExpectMoveOnBoard(Selected());
  // And round again to the first.
  Key(VkTab);
  EXPECT_EQ(s.FullHints.selected, 0u);
  EXPECT_EQ(s.FullHints.top, 0u);

  // With the full hints off Tab does nothing at all.
  Char(kCtrlF);
  hp.canvas.ClearOps();
  Key(VkTab);
  Key(VkShiftTab);
  EXPECT_TRUE(hp.canvas.Ops().empty());
}

TEST_F(FullHintsTest, AClickOnAnEntrySelectsIt) {
  Char(kCtrlF);
  for (int i = 1; i <= 25; ++i) Key(VkTab);  // scrolled by five
  ASSERT_EQ(s.FullHints.top, 5u);
  Click(layout::kHintX + 20, layout::HintY(3) + 10);
  EXPECT_EQ(s.FullHints.selected, 7u);
  EXPECT_TRUE(Marked(3));
  ExpectMoveOnBoard(Selected());
  // Under the last line there is nothing to select: the click only takes
  // the drawing away.
  Click(layout::kHintX + 20, layout::kMoveCountY + 5);
  EXPECT_EQ(s.FullHints.selected, 7u);
  EXPECT_FALSE(s.FullHints.on_board);
}

// The computer's word placed, the column shows the moves of the new
// position before the placement's pause begins, the computer's word no
// longer among them; the board keeps the computer's word through the pause,
// and once the player is to move the first move is drawn on it, no Tab
// needed. After a pass and after a word of the player's alike.
TEST_F(FullHintsTest, TheHintsFollowTheComputersWordAtOnce) {
  struct Case {
    const char* name;
    std::function<void()> move;
  };
  const std::vector<Case> cases = {
      {"a pass", [&] { Key(VkSpace); }}, {"a word", [&] { PlayWord(3, 3, "В"_cp, "3343"); }},  // ВА
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame("БАЛДА"_cp);  // a new game keeps the full hints shown
    s.PauseCalibration = 2;
    if (!s.FullHints.shown) Char(kCtrlF);
    const std::vector<Move> before = s.FullHints.moves;
    hp.canvas.ClearOps();
    c.move();
    ASSERT_EQ(s.ComputerWords.Used(), 1u);
    auto holds_played = [&](const std::vector<Move>& moves) {
      return std::any_of(moves.begin(), moves.end(),
                         [&](const Move& move) { return move.word == s.ComputerWords[1]; });
    };
    EXPECT_TRUE(holds_played(before));
    EXPECT_FALSE(holds_played(s.FullHints.moves));
    ASSERT_GT(s.FullHints.moves.size(), 0u);

    // The placement's new letter, then the first probe of its pause.
    const auto& ops = hp.canvas.Ops();
    const int new_x = layout::CellX(s, s.MarkCol);
    const int new_y = layout::CellY(s, s.MarkRow);
    auto on_board = [&](const RecordingCanvas::Op& op) {
      return op.x0 <= layout::CellX(s, 6) && op.y0 <= layout::CellY(s, 6);
    };
    std::size_t placed = 0;
    while (placed < ops.size() && !(ops[placed].x0 == new_x && ops[placed].y0 == new_y &&
                                    ops[placed].brush == colors::kPurple)) {
      ++placed;
    }
    ASSERT_LT(placed, ops.size());
    std::size_t pause = placed;
    while (pause < ops.size() && ops[pause].text != "*") ++pause;
    ASSERT_LT(pause, ops.size());

    std::vector<std::string> column;
    for (std::size_t i = placed; i < pause; ++i) {
      if (ops[i].kind == RecordingCanvas::OpKind::kText && ops[i].x0 == layout::kHintX) {
        column.push_back(ops[i].text);
      }
    }
    const std::size_t lines = std::min<std::size_t>(s.FullHints.moves.size(), 21);
    ASSERT_EQ(column.size(), lines);
    for (std::size_t i = 0; i < lines; ++i) EXPECT_EQ(column[i], s.FullHints.moves[i].word);

    // From the hand-over (after the waiting lines' pause) until the
    // placement's pause is over no full hint is drawn on the board: the only
    // new letter there is the computer's.
    std::size_t handed_over = 0;
    while (handed_over < ops.size() && ops[handed_over].text != "*") ++handed_over;
    std::size_t after_pause = pause;
    while (after_pause < ops.size() && ops[after_pause].text == "*") ++after_pause;
    for (std::size_t i = handed_over; i < after_pause; ++i) {
      if (ops[i].brush != colors::kPurple || !on_board(ops[i])) continue;
      EXPECT_TRUE(ops[i].x0 == new_x && ops[i].y0 == new_y) << ops[i].x0 << ", " << ops[i].y0;
    }
    EXPECT_EQ(s.FullHints.selected, 0u);
    EXPECT_TRUE(s.FullHints.on_board);
    ExpectMoveOnBoard(Selected());
  }
}

// The moves are worked out where the position changes, never where they
// are drawn or selected: a new dictionary on disk shows only once the
// position changes.
TEST_F(FullHintsTest, MovesAreWorkedOutWhereThePositionChanges) {
  Char(kCtrlF);
  const std::vector<Move> before = s.FullHints.moves;
  WriteWords({Cp("ЛАДА"_cp), Cp("БАЛ"_cp)});

  for (int i = 0; i < 30; ++i) Key(i % 3 == 2 ? VkShiftTab : VkTab);
  Click(layout::kHintX + 20, layout::HintY(2) + 10);
  FormPaint(s, hp.platform);
  // A board changed behind the game's back is only drawn, not worked on.
  const BoardGrid board = s.Board;
  s.Board(3, 3) = "Я"_cp[0];
  DrawBoard(s, hp.canvas);
  s.Board = board;
  EXPECT_EQ(s.FullHints.moves, before);

  // The position changes: the computer answers a pass.
  Key(VkSpace);
  ASSERT_EQ(s.ComputerWords.Used(), 1u);
  MoveHints fresh;
  RefreshMoveHints(s, fresh);
  EXPECT_EQ(s.FullHints.moves, fresh.moves);
  EXPECT_NE(s.FullHints.moves, before);
  EXPECT_EQ(s.FullHints.selected, 0u);
}

// A new game with the full hints on clears the window with a navy pen; the
// column it draws again still has its white frame, and no count of moves
// while the board waits for its start word.
TEST_F(FullHintsTest, ANewGameKeepsTheFrameAndCountsNoMovesBeforeTheStartWord) {
  // White text inside the column: the count and the longest length.
  const auto captions = [&] {
    std::vector<std::string> texts;
    for (const auto& op : hp.canvas.Texts()) {
      if (op.x0 > layout::kHintFrameLeft && op.font_color == colors::kWhite) {
        texts.push_back(op.text);
      }
    }
    return texts;
  };
  Char(kCtrlF);
  hp.canvas.ClearOps();
  Char(kCtrlN);
  ASSERT_TRUE(s.FullHints.shown);
  bool cleared = false;
  bool framed = false;
  for (const auto& op : hp.canvas.Ops()) {
    if (op.kind != RecordingCanvas::OpKind::kRectangle) continue;
    if (op.x0 == 0 && op.y0 == 0) cleared = true;
    if (cleared && op.x0 == layout::kHintFrameLeft && op.y0 == layout::kHintFrameTop &&
        op.x1 == layout::kMoveHintFrameRight && op.y1 == layout::kHintFrameBottom) {
      framed = op.pen == colors::kWhite;
    }
  }
  EXPECT_TRUE(cleared);
  EXPECT_TRUE(framed) << "the column's last frame after the clear is white";
  EXPECT_EQ(captions(), std::vector<std::string>{});

  // Once the start word is in, the count is there again.
  hp.canvas.ClearOps();
  hp.edit.SetText(Cp("БАЛДА"_cp));
  Edit1KeyDown(s, hp.platform, VkReturn);
  FormPaint(s, hp.platform);
  ASSERT_FALSE(captions().empty());
  EXPECT_EQ(captions().front().substr(0, 3), std::to_string(s.FullHints.moves.size()) + " ");
}

}  // namespace
}  // namespace vorta
