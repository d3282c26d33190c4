#include "screen/move_hint_column.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_metrics.h"
#include "screen/board_view.h"
#include "screen/screen_layout.h"
#include "screen_fixture.h"

namespace vorta {
namespace {

// Full hints of the given words, one move each, as if worked out.
void SetMoves(GameState& s, const std::vector<std::string>& words) {
  s.FullHints.moves.clear();
  for (const auto& word : words) s.FullHints.moves.push_back({word, 3, 2, word[0], "32"});
  s.FullHints.shown = true;
}

// Three rounds of two to ten letters: more than the column holds.
std::vector<std::string> WordsOfEveryLength() {
  const std::string_view letters = "АБВГДЕЖЗИК"_cp;
  std::vector<std::string> words;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t n = 2; n <= letters.size(); ++n) {
      words.push_back(std::string(letters.substr(0, n)));
    }
  }
  return words;
}

bool InsideTheFrame(const RecordingCanvas::Op& op) {
  const CellSize cell = CellSizeForPoints(op.font_size);
  return op.x0 > layout::kHintFrameLeft &&
         op.x0 + static_cast<int>(op.text.size()) * cell.width <= layout::kHintFrameRight &&
         op.y0 > layout::kHintFrameTop && op.y0 + cell.height < layout::kHintFrameBottom;
}

// Every full hint, of two to ten letters, ends inside the hint frame, above
// its bottom border; those that fit at the screen's font keep the computer's
// hints' place and size. Below them the frame says how many moves there are
// and how long the longest is.
TEST(MoveHintColumnTest, WordsOfEveryLengthStayInsideTheFrame) {
  GameState s;
  testing::SetUpScreenState(s);
  HeadlessPlatform hp;
  SetMoves(s, WordsOfEveryLength());
  const std::string ten = WordsOfEveryLength()[8];
  s.FullHints.moves.insert(s.FullHints.moves.begin(), Move{ten, 3, 2, 'x', "32"});

  DrawMoveHintColumn(s, hp.canvas);

  int words = 0;
  std::vector<std::string> captions;
  for (const auto& op : hp.canvas.Texts()) {
    if (op.x0 < layout::kHintFrameLeft) continue;
    EXPECT_TRUE(InsideTheFrame(op)) << op.text.size() << " letters at " << op.x0 << ", " << op.y0;
    if (op.font_color == colors::kWhite) {
      captions.push_back(op.text);
      continue;
    }
    ++words;
    if (op.text.size() <= 7) {
      EXPECT_EQ(op.x0, layout::kHintX);
      EXPECT_EQ(op.font_size, layout::kFontSize);
    }
  }
  EXPECT_EQ(words, 21);
  EXPECT_EQ(captions,
            (std::vector<std::string>{std::string("28 ходов"_cp), std::string("до 10 букв"_cp)}));
}

// Long full hints end short of the border of the full hints' frame, which
// reaches past the computer's: seven letters at the computer's hints' place
// and font, eight to eleven at the label's size from just inside the frame,
// longer ones cut to ten letters and a mark.
TEST(MoveHintColumnTest, LongWordsEndShortOfTheBorder) {
  GameState s;
  testing::SetUpScreenState(s);
  HeadlessPlatform hp;
  const std::string letters(25, "Ж"_cp[0]);
  std::vector<std::string> words;
  for (const std::size_t n : {7, 8, 10, 11, 12, 25}) words.push_back(letters.substr(0, n));
  SetMoves(s, words);

  DrawMoveHintColumn(s, hp.canvas);

  const auto& frame = hp.canvas.Ops().front();
  ASSERT_EQ(frame.kind, RecordingCanvas::OpKind::kRectangle);
  EXPECT_EQ(frame.x0, layout::kHintFrameLeft);
  EXPECT_EQ(frame.x1, layout::kMoveHintFrameRight);
  const std::string cut = letters.substr(0, 10) + '\x85';
  struct Line {
    int x;
    int font_size;
    std::string text;
  };
  const std::vector<Line> expected = {
      {layout::kHintX, 14, words[0]},     {layout::kHintLongX, 11, words[1]},
      {layout::kHintLongX, 11, words[2]}, {layout::kHintLongX, 11, words[3]},
      {layout::kHintLongX, 11, cut},      {layout::kHintLongX, 11, cut},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto drawn = hp.canvas.TextsAt(expected[i].x, layout::HintY(static_cast<int>(i) + 1));
    ASSERT_EQ(drawn.size(), 1u) << "line " << i + 1;
    EXPECT_EQ(drawn[0].text, expected[i].text) << "line " << i + 1;
    EXPECT_EQ(drawn[0].font_size, expected[i].font_size) << "line " << i + 1;
  }
  // Two pixels at least of navy before the border line, at every window
  // size: the drawing scales as a whole.
  for (const auto& op : hp.canvas.Texts()) {
    const int width = CellSizeForPoints(op.font_size).width;
    EXPECT_GT(op.x0, layout::kHintFrameLeft) << op.text.size() << " letters";
    EXPECT_LE(op.x0 + static_cast<int>(op.text.size()) * width, layout::kMoveHintFrameRight - 3)
        << op.text.size() << " letters";
  }
}

// A cut word is whole on the board: the selected move shows every letter
// along its path.
TEST(MoveHintColumnTest, ACutWordIsWholeOnTheBoard) {
  GameState s;
  testing::SetUpScreenState(s);
  HeadlessPlatform hp;
  const std::string word("ЖШЩЮМЖШЩЮМЖШ"_cp);
  std::string path;
  for (int c = 2; c <= 6; ++c) path += "4" + std::to_string(c);
  for (int c = 6; c >= 2; --c) path += "5" + std::to_string(c);
  path += "6263";
  SetMoves(s, {word});
  s.FullHints.moves[0] = Move{word, 6, 3, word.back(), path};
  s.FullHints.on_board = true;
  s.InputEnabled = true;

  DrawBoard(s, hp.canvas);

  for (std::size_t i = 0; i < word.size(); ++i) {
    const int r = path[2 * i] - '0';
    const int c = path[2 * i + 1] - '0';
    const auto* cell = hp.canvas.CellAt(layout::CellX(s, c), layout::CellY(s, r));
    ASSERT_NE(cell, nullptr) << r << c;
    EXPECT_EQ(cell->ch, word[i]) << r << c;
    EXPECT_EQ(cell->brush, r == 6 && c == 3 ? colors::kPurple : colors::kMaroon) << r << c;
  }
}

// The selection is marked yellow on purple, and the column scrolls to keep
// it in view: it shows the 21 entries from its top one.
TEST(MoveHintColumnTest, TheSelectedEntryIsMarkedAndKeptInView) {
  GameState s;
  testing::SetUpScreenState(s);
  HeadlessPlatform hp;
  std::vector<std::string> words;
  for (int i = 0; i < 40; ++i) {
    words.push_back(std::string(1, static_cast<char>(0xC0 + i % 32)) +
                    std::string(1, static_cast<char>(0xC0 + i / 32)));
  }
  SetMoves(s, words);
  hp.canvas.SetBrushColor(colors::kNavy);  // as every redraw leaves it

  struct Case {
    std::size_t select;
    std::size_t top;  // the entry on the first line afterwards
  };
  // Down past the last line, back up past the first, then one past the end.
  for (const Case& c : {Case{20, 0}, Case{21, 1}, Case{35, 15}, Case{16, 15}, Case{3, 3},
                        Case{39, 19}, Case{99, 19}}) {
    SelectMoveHint(s, c.select);
    const std::size_t selected = std::min<std::size_t>(c.select, 39);
    EXPECT_EQ(s.FullHints.selected, selected);
    EXPECT_EQ(s.FullHints.top, c.top) << "select " << c.select;
    hp.canvas.ClearOps();
    DrawMoveHintColumn(s, hp.canvas);
    const int line = static_cast<int>(selected - c.top) + 1;
    for (int i = 1; i <= 21; ++i) {
      const auto* cell = hp.canvas.CellAt(layout::kHintX, layout::HintY(i));
      ASSERT_NE(cell, nullptr) << "line " << i;
      EXPECT_EQ(cell->ch, words[c.top + i - 1][0]) << "line " << i;
      EXPECT_EQ(cell->brush, i == line ? colors::kPurple : colors::kNavy) << "line " << i;
      EXPECT_EQ(cell->font_color, i == line ? colors::kYellow : colors::kAqua) << "line " << i;
    }
    // A click on a line finds the entry it shows; none past the last line.
    EXPECT_EQ(MoveHintAt(s, layout::kHintX, layout::HintY(line) + 5), selected);
    EXPECT_EQ(MoveHintAt(s, layout::kHintX, layout::HintY(22) + 5), std::nullopt);
  }
}

// The number of moves, its noun agreeing; no length line without moves.
TEST(MoveHintColumnTest, TheCountReadsAsRussian) {
  GameState s;
  testing::SetUpScreenState(s);
  HeadlessPlatform hp;
  struct Case {
    std::size_t moves;
    std::string_view caption;
  };
  for (const Case& c : {Case{0, "0 ходов"_cp}, Case{1, "1 ход"_cp}, Case{3, "3 хода"_cp},
                        Case{5, "5 ходов"_cp}, Case{12, "12 ходов"_cp}, Case{21, "21 ход"_cp},
                        Case{114, "114 ходов"_cp}, Case{122, "122 хода"_cp}}) {
    SetMoves(s, std::vector<std::string>(c.moves, std::string("ДОМ"_cp)));
    hp.canvas.ClearOps();
    DrawMoveHintColumn(s, hp.canvas);
    std::vector<std::string> captions;
    for (const auto& op : hp.canvas.Texts()) {
      if (op.font_color == colors::kWhite && op.x0 > layout::kHintFrameLeft) {
        captions.push_back(op.text);
      }
    }
    std::vector<std::string> expected{std::string(c.caption)};
    if (c.moves > 0) expected.push_back(std::string("до 3 букв"_cp));
    EXPECT_EQ(captions, expected) << c.moves;
  }
}

}  // namespace
}  // namespace vorta
