#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "input/keyboard.h"
#include "turns/computer_turn.h"
#include "turns/word_judge.h"

namespace vorta {
namespace {

using testing::Cp;

// Notes, for every beep, how many canvas operations came before it.
class OrderedBeeps : public FakeSystem {
 public:
  explicit OrderedBeeps(const RecordingCanvas& canvas) : canvas_(canvas) {}
  void Beep() override {
    FakeSystem::Beep();
    at.push_back(canvas_.Ops().size());
  }
  std::vector<std::size_t> at;

 private:
  const RecordingCanvas& canvas_;
};

class TurnPins : public testing::GameFixture {
 protected:
  // ВОЛК is the only word: with level 5 the five-letter pass finds nothing
  // and the four-letter pass plays it.
  void SetUp() override {
    WriteWords({Cp("ВОЛК"_cp)});
    StartGame("ВОЛНА"_cp);
  }

  // The player's word ЛТ, its Т placed at (3, 4) above the Л.
  void SubmitLT() {
    s.Board(3, 4) = "Т"_cp[0];
    s.TracedLetters[1] = Cp("Л"_cp);
    s.TracedLetters[2] = Cp("Т"_cp);
    s.TracedCount = 2;
    s.NewRow = 3;
    s.NewCol = 4;
    s.LetterPlaced = 1;
    s.Command = CmdSubmit;
  }
};

TEST_F(TurnPins, BeepsOnlyWithSoundOnTwoBeforeAndSixAfterThePlacement) {
  // Sound off: neither a refusal nor a move beeps.
  s.PlayerWords[1] = Cp("ЛТ"_cp);
  s.PlayerWordCount = 1;
  SubmitLT();
  ComputerTurn(s, hp.platform);
  ASSERT_FALSE(s.WordAccepted);
  s.Command = CmdSpace;
  ComputerTurn(s, hp.platform);
  ASSERT_EQ(s.ComputerWords[1], Cp("ВОЛК"_cp));
  EXPECT_EQ(hp.system.beeps, 0);

  // Sound on: around the placement of the letter.
  StartGame("ВОЛНА"_cp);
  OrderedBeeps beeps(hp.canvas);
  Platform platform{hp.canvas, hp.edit, beeps};
  s.SoundOn = true;
  s.Command = CmdSpace;
  hp.canvas.ClearOps();
  ComputerTurn(s, platform);
  ASSERT_EQ(s.ComputerWords[1], Cp("ВОЛК"_cp));
  const auto& ops = hp.canvas.Ops();
  std::size_t placed = 0;     // the new letter drawn yellow on purple
  std::size_t pause_end = 0;  // the last probe of the pause that follows
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (!placed && ops[i].text == "К"_cp && ops[i].brush == colors::kPurple) placed = i;
    if (ops[i].text == "*") pause_end = i;
  }
  ASSERT_NE(placed, 0u);
  ASSERT_EQ(beeps.at.size(), 8u);
  for (int i = 0; i < 2; ++i) EXPECT_LE(beeps.at[i], placed) << "beep " << i;
  for (int i = 2; i < 8; ++i) EXPECT_GT(beeps.at[i], pause_end) << "beep " << i;
}

// Each pass clears the progress line and then, for cell i of 25, draws the
// marks 1..i, mark k at (11k + 7, 396) in red on green; the full bar ends
// the pass. The judge clears the line before the first pass.
TEST_F(TurnPins, ProgressLineMarksAndClearing) {
  SubmitLT();
  hp.canvas.ClearOps();
  ComputerTurn(s, hp.platform);
  ASSERT_TRUE(s.WordAccepted);
  ASSERT_EQ(s.ComputerWords[1], Cp("ВОЛК"_cp));

  struct Drawn {
    int x;
    std::string text;
    Color font, brush;
    bool operator==(const Drawn&) const = default;
  };
  const Drawn clear{29, std::string(26, ' '), colors::kWhite, colors::kBlack};
  std::string bar;
  for (int i = 0; i < 26; ++i) bar += Cp("Ш"_cp);
  std::vector<Drawn> expected{clear};  // the judge
  for (int pass = 0; pass < 2; ++pass) {
    expected.push_back(clear);
    for (int cell = 1; cell <= 25; ++cell) {
      for (int k = 1; k <= cell; ++k) {
        expected.push_back({11 * k + 7, Cp("Ш"_cp), colors::kRed, colors::kGreen});
      }
    }
    expected.push_back({29, bar, colors::kRed, colors::kGreen});
  }
  std::vector<Drawn> drawn;
  for (const auto& op : hp.canvas.Texts()) {
    if (op.y0 != 396) continue;
    // The colour of blanks does not show.
    const bool blank = op.text.find_first_not_of(' ') == std::string::npos;
    drawn.push_back({op.x0, op.text, blank ? colors::kWhite : op.font_color, op.brush});
  }
  ASSERT_EQ(drawn.size(), expected.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    ASSERT_EQ(drawn[i], expected[i]) << "operation " << i << " at x " << drawn[i].x;
  }
}

// Like the full board, the no-move ending closes the dictionary.
TEST_F(TurnPins, NoMoveEndingClosesTheDictionary) {
  WriteWords({Cp("ЩЩЩЩЩ"_cp)});
  s.Command = CmdSpace;
  ComputerTurn(s, hp.platform);
  ASSERT_TRUE(s.GameOver);
  ASSERT_GE(hp.canvas.CountTexts(" у меня нет хода.        "_cp), 1);
  EXPECT_FALSE(s.DictFile.IsOpen());
}

// While the computer moves the cursor follows its letter, and the player's
// next move starts there.
TEST_F(TurnPins, CursorStandsOnTheComputersLetterAfterItsMove) {
  const BoardGrid before = s.Board;
  FormKeyDown(s, hp.platform, VkSpace);
  ASSERT_EQ(s.ComputerWords[1], Cp("ВОЛК"_cp));
  int row = 0, col = 0;
  for (int r = 2; r <= 6; ++r) {
    for (int c = 2; c <= 6; ++c) {
      if (s.Board(r, c) != before(r, c)) row = r, col = c;
    }
  }
  ASSERT_NE(row, 0);
  EXPECT_EQ(s.CursorRow, row);
  EXPECT_EQ(s.CursorCol, col);
  const auto* cell = hp.canvas.CellAt(11 * (col + 3), 22 * (row - 1));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->font_color, colors::kYellow);
}

}  // namespace
}  // namespace vorta
