#include <gtest/gtest.h>

#include <string>

#include "input_pins_fixture.h"
#include "screen/screen_layout.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

using testing::Cp;
using InputPins = testing::InputPinsTest;

// Button centres.
constexpr int kNewX = 50, kEscX = 115, kMiddleRowY = 186;

int Probes(const RecordingCanvas& canvas) { return static_cast<int>(canvas.TextsAt(0, 0).size()); }

// Ctrl+N and ^New both start afresh with the intro lines; they differ in
// the take-back state they leave and in the length of their pause.
TEST_F(InputPins, NewGameByKeyAndByButton) {
  const struct {
    const char* name;
    bool key;
    int take_back_after;
    int probes;  // PauseCalibration 80
  } cases[] = {{"Ctrl+N", true, 1, 80 / 8 + 1}, {"^New", false, 2, 80 / 2 + 1}};
  for (const auto& c : cases) {
    StartGame("ВОЛНА"_cp);
    s.PauseCalibration = 80;
    s.TakeBackState = 2;
    hp.canvas.ClearOps();
    if (c.key) {
      FormKeyPress(s, hp.platform, kCtrlN);
    } else {
      Click(kNewX, kMiddleRowY);
    }
    EXPECT_EQ(s.TakeBackState, c.take_back_after) << c.name;
    EXPECT_EQ(Probes(hp.canvas), c.probes) << c.name;
    EXPECT_TRUE(hp.edit.Visible()) << c.name;
    EXPECT_TRUE(hp.edit.HasFocus()) << c.name << ": the start word would go to the board";
    ExpectShown(kIntroLine1, kIntroLine2, kIntroLine3, c.name);
  }
}

// Ctrl+L and Ctrl+S reach the form as characters; each redraws the panel.
TEST_F(InputPins, CtrlLAndCtrlSTogglesRedrawThePanel) {
  const auto level_line = [&] {
    const auto texts = hp.canvas.TextsAt(11, 220);
    return texts.empty() ? std::string() : texts.back().text;
  };
  const std::string level_head(Cp("¦^Sound ¦^Level "_cp));
  for (const char* level : {"4", "5"}) {
    hp.canvas.ClearOps();
    FormKeyPress(s, hp.platform, kCtrlL);
    EXPECT_EQ(s.LevelText, level);
    EXPECT_EQ(s.WordLength, level[0] - '0');
    EXPECT_EQ(level_line(), level_head + level + " \xA6");
  }
  for (const bool sound : {true, false}) {
    hp.canvas.ClearOps();
    FormKeyPress(s, hp.platform, kCtrlS);
    EXPECT_EQ(s.SoundOn, sound);
    const auto caret = hp.canvas.TextsAt(22, 220);
    ASSERT_EQ(caret.size(), 1u) << "panel not redrawn";
    EXPECT_EQ(caret[0].font_color, sound ? colors::kLime : colors::kRed);
  }
  // Also while tracing, and the move in progress stays.
  CursorTo(3, 4);
  Char("т"_cp[0]);
  FormKeyPress(s, hp.platform, kCtrlL);
  EXPECT_EQ(s.LevelText, "4");
  EXPECT_EQ(s.LetterPlaced, 1);
}

// The third line of the placing help says whether BackSpace can still take
// the computer's move back.
TEST_F(InputPins, PlacingHelpFollowsTheTakeBackState) {
  Key(VkSpace);  // the computer moves: its move may be taken back
  ASSERT_FALSE(s.ComputerWords[1].empty());
  ExpectShown(kPlace1, kPlace2, kMayTakeBack, "after the computer's move");

  Char('\b');
  Key(VkRight);
  ExpectShown(kPlace1, kPlace2, kNoTakeBack, "after the take-back");

  FormKeyPress(s, hp.platform, kCtrlN);
  ExpectShown(kIntroLine1, kIntroLine2, kIntroLine3, "new game");
  Key(VkRight);
  ExpectShown(kPlace1, kPlace2, kMayTakeBack, "after Ctrl+N");

  Char('\b');  // nothing to take back, but used up
  Click(kNewX, kMiddleRowY);
  Key(VkRight);
  ExpectShown(kPlace1, kPlace2, kNoTakeBack, "after ^New");
}

// A refused word's message survives the hand-over and the first display of
// the next input; the second display of that input replaces it.
TEST_F(InputPins, PlayedWordMessageStaysUntilTheNextInput) {
  s.PlayerWords[1] = Cp("ЛТ"_cp);
  s.PlayerWordCount = 1;
  CursorTo(3, 4);
  Char("т"_cp[0]);
  EnterAt(4, 4);
  EnterAt(3, 4);
  Key(VkReturn);  // ЛТ again: refused
  const std::string refused = Cp(" уже было !               "_cp);
  ASSERT_EQ(s.StatusLine2, refused);
  EXPECT_EQ(Shown(2), refused);

  hp.canvas.ClearOps();
  Key(VkRight);
  const auto middle = hp.canvas.TextsAt(33, 462);
  ASSERT_GE(middle.size(), 2u);
  EXPECT_EQ(middle.front().text, refused);  // the first display
  ExpectShown(kPlace1, kPlace2, s.TakeBackState == 1 ? kMayTakeBack : kNoTakeBack);
}

// What the screen shows in a board cell once `ops` have been drawn.
RecordingCanvas::Op LastDrawOfCell(const GameState& s, const std::vector<RecordingCanvas::Op>& ops,
                                   int row, int col) {
  RecordingCanvas::Op last{};
  for (const auto& op : ops) {
    if (op.kind != RecordingCanvas::OpKind::kText || op.y0 != layout::CellY(s, row)) continue;
    const int first = (op.x0 - layout::CellX(s, 0)) / layout::kCellWidth;
    if (col < first || col >= first + static_cast<int>(op.text.size())) continue;
    last = op;
    last.text = op.text.substr(col - first, 1);
  }
  return last;
}

// A refused word's letter and path leave the screen before the refusal's
// pause, by key and by mouse, while its message stays.
TEST_F(InputPins, RefusedLetterAndPathAreGoneDuringTheRefusalsPause) {
  for (const bool mouse : {false, true}) {
    StartGame("ВОЛНА"_cp);
    s.PlayerWords[1] = Cp("ЛТ"_cp);
    s.PlayerWordCount = 1;
    CursorTo(3, 4);
    Char("т"_cp[0]);
    if (mouse) {
      ClickCell(4, 4);
      ClickCell(3, 4);
      hp.canvas.ClearOps();
      ClickCell(3, 4);
    } else {
      EnterAt(4, 4);
      EnterAt(3, 4);
      hp.canvas.ClearOps();
      Key(VkReturn);
    }
    ASSERT_EQ(s.StatusLine2, " уже было !               "_cp);
    // Everything drawn up to the first probe of the refusal's pause.
    const auto& all = hp.canvas.Ops();
    std::vector<RecordingCanvas::Op> before_pause;
    bool refused = false;
    for (const auto& op : all) {
      if (op.kind == RecordingCanvas::OpKind::kText && op.y0 == 462 && op.x0 == 33 &&
          op.text == s.StatusLine2) {
        refused = true;
      }
      if (refused && op.x0 == 0 && op.y0 == 0 && op.text == "*") break;
      before_pause.push_back(op);
    }
    ASSERT_TRUE(refused);
    const auto letter = LastDrawOfCell(s, before_pause, 3, 4);
    EXPECT_EQ(letter.text, " ") << "mouse " << mouse;
    const auto path = LastDrawOfCell(s, before_pause, 4, 4);
    EXPECT_EQ(path.text, "Л"_cp) << "mouse " << mouse;
    EXPECT_NE(path.brush, colors::kMaroon) << "mouse " << mouse;
    EXPECT_EQ(Shown(2), s.StatusLine2) << "mouse " << mouse;
  }
}

// After the computer's move the cursor sits on its new letter, drawn yellow
// on black: the board redraw writes the marked cell back as the new one.
TEST_F(InputPins, CursorSitsOnTheComputersLetterYellowOnBlack) {
  CursorTo(2, 2);
  Key(VkSpace);
  ASSERT_FALSE(s.ComputerWords[1].empty());
  ASSERT_TRUE(BoardGrid::IsInner(s.MarkRow, s.MarkCol));
  EXPECT_EQ(s.CursorRow, s.MarkRow);
  EXPECT_EQ(s.CursorCol, s.MarkCol);
  const auto* cell =
      hp.canvas.CellAt(layout::CellX(s, s.CursorCol), layout::CellY(s, s.CursorRow));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->ch, s.Board(s.MarkRow, s.MarkCol));
  EXPECT_NE(cell->ch, ' ');
  EXPECT_EQ(cell->font_color, colors::kYellow);
  EXPECT_EQ(cell->brush, colors::kBlack);
}

// The mouse mode of a word finished with clicks lasts until a command key:
// a letter typed next brings up the mouse lines, an arrow the keyboard ones.
TEST_F(InputPins, LetterTypedAfterAMouseWordGetsTheMouseLines) {
  const struct {
    const char* name;
    bool arrow_first;
    std::string_view line1;
  } cases[] = {{"letter at once", false, kMouse1}, {"arrow first", true, kEnter1}};
  for (const auto& c : cases) {
    StartGame("ВОЛНА"_cp);
    CursorTo(3, 4);
    Char("т"_cp[0]);
    ClickCell(4, 4);
    ClickCell(3, 4);
    ClickCell(3, 4);  // ЛТ submitted with the mouse
    ASSERT_EQ(s.PlayerWords[1], Cp("ЛТ"_cp)) << c.name;
    ASSERT_FALSE(s.ComputerWords[1].empty()) << c.name;
    // An empty cell next to a letter, for the next letter.
    int r = 0, col = 0;
    for (int i = 2; i <= 6 && !r; ++i) {
      for (int j = 2; j <= 6 && !r; ++j) {
        if (s.Board(i, j) == ' ' && s.Board.TouchesLetter(i, j)) r = i, col = j;
      }
    }
    ASSERT_NE(r, 0);
    if (c.arrow_first) Key(VkLeft);
    CursorTo(r, col);
    Char("ф"_cp[0]);
    ASSERT_EQ(s.LetterPlaced, 1) << c.name;
    EXPECT_EQ(s.StatusLine1, c.line1) << c.name;
    EXPECT_EQ(Shown(1), c.line1) << c.name;
  }
}

// The Esc button while tracing withdraws the letter like the Esc key.
TEST_F(InputPins, EscButtonWhileTracingWithdrawsTheLetter) {
  CursorTo(3, 4);
  Char("т"_cp[0]);
  EnterAt(4, 4);
  Click(kEscX, kMiddleRowY);
  EXPECT_FALSE(hp.system.terminated);
  EXPECT_EQ(s.LetterPlaced, 0);
  EXPECT_EQ(s.Board(3, 4), ' ');
  EXPECT_TRUE(s.TracedPath.empty());
  EXPECT_EQ(s.CursorRow, 4);
  EXPECT_EQ(s.CursorCol, 4);
  ExpectShown(kPlace1, kPlace2, kMayTakeBack);
  Click(kEscX, kMiddleRowY);  // placing now: the program ends
  EXPECT_TRUE(hp.system.terminated);
}

// Ten cells is the longest word: it can still be finished, and an eleventh
// step is refused on the way.
TEST_F(InputPins, TenLetterWordIsFinished) {
  for (int r : {2, 3, 5, 6}) SetInnerRow(r, "ААААА"_cp);
  s.Board(2, 2) = ' ';
  CursorTo(2, 2);
  Char("б"_cp[0]);
  const std::pair<int, int> snake[] = {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6},
                                       {3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}};
  for (auto [r, c] : snake) EnterAt(r, c);
  EnterAt(4, 2);  // the eleventh: refused
  ASSERT_EQ(s.TracedCount, 10);
  EnterAt(3, 2);  // the last cell again: finished
  const std::string word = Cp("Б"_cp) + std::string(9, "А"_cp[0]);
  EXPECT_EQ(s.PlayerWords[1], word);
  EXPECT_GE(hp.canvas.CountTexts(Cp(" Слова "_cp) + word + std::string(9, ' ')), 1);
}

// Probe outputs of each input that pauses, PauseCalibration 80: a step 11
// (divisor 8), the judge 11 on acceptance and 62 on refusal (1.3), the
// computer's move 54 (1.5), no move 80.
TEST_F(InputPins, PauseLengthAtEveryCaller) {
  const struct {
    const char* name;
    bool played_before;
    bool pass;
    bool dictionary;
    int probes;
  } cases[] = {
      {"pass, the computer moves", false, true, true, 11 + 54},
      {"pass, no move", false, true, false, 11 + 80},
      {"word accepted, the computer moves", false, false, true, 11 + 11 + 54},
      {"word refused", true, false, true, 11 + 62},
  };
  for (const auto& c : cases) {
    if (c.dictionary) {
      WriteWords({Cp("ВОЛК"_cp), Cp("ЛОТ"_cp), Cp("ТОН"_cp)});
    } else {
      WriteWords({Cp("ЩЩЩЩЩ"_cp)});
    }
    StartGame("ВОЛНА"_cp);
    s.PauseCalibration = 80;
    if (c.played_before) {
      s.PlayerWords[1] = Cp("ЛТ"_cp);
      s.PlayerWordCount = 1;
    }
    if (!c.pass) {
      CursorTo(3, 4);
      Char("т"_cp[0]);
      EnterAt(4, 4);
      EnterAt(3, 4);
    }
    hp.canvas.ClearOps();
    Key(c.pass ? VkSpace : VkReturn);
    EXPECT_EQ(Probes(hp.canvas), c.probes) << c.name;
    EXPECT_EQ(s.ComputerWords[1].empty(), !c.dictionary || c.played_before) << c.name;
  }
}

}  // namespace
}  // namespace vorta
