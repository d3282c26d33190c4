/*
 * Runs two screen routines against a recording canvas and reads back what they drew. ProbePause is
 * measured by the number of stars it writes at the origin, DrawPanel by its recorded texts, the
 * colours of single cells and the canvas state it leaves. Each case builds a fresh platform and
 * state, so counts and drawings never add up across cases.
 */
#include "screen/panel.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/pause.h"
#include "screen_fixture.h"

namespace vorta {
namespace {

TEST(ProbePauseTest, LimitFollowsCalibrationAndDivisor) {
  struct Case {
    double divisor;  // 0: no divisor
    int probes;
  };
  // With a divisor the count is one more than the whole part of the quotient: 80 / 8 = 10 gives
  // 11, 80 / 1.5 = 53.3 gives 54. Without one it is the calibration itself, 80.
  for (const Case c : {Case{8, 11}, Case{1.5, 54}, Case{0, 80}}) {
    HeadlessPlatform hp;
    GameState s;
    s.PauseCalibration = 80;
    hp.canvas.SetFontColor(colors::kYellow);
    if (c.divisor > 0) {
      ProbePause(s, hp.canvas, c.divisor);
    } else {
      ProbePause(s, hp.canvas);
    }
    const auto probes = hp.canvas.TextsAt(0, 0);
    EXPECT_EQ(static_cast<int>(probes.size()), c.probes) << c.divisor;
    EXPECT_EQ(hp.canvas.CountTexts("*"), c.probes) << c.divisor;
    EXPECT_EQ(s.PauseCounter, c.probes) << c.divisor;
    EXPECT_EQ(probes.at(0).font_color, colors::kYellow);
  }
}

TEST(DrawPanelTest, LevelSoundLettersAndPen) {
  struct Case {
    const char* level;
    bool sound;
    Color caret;
  };
  for (const Case c : {Case{"4", true, colors::kLime}, Case{"5", false, colors::kRed}}) {
    HeadlessPlatform hp;
    GameState s;
    testing::SetUpScreenState(s);
    s.LevelText = c.level;
    s.SoundOn = c.sound;
    hp.canvas.SetFontSize(14);
    hp.canvas.SetFontColor(colors::kWhite);
    hp.canvas.SetBrushColor(colors::kNavy);
    hp.canvas.SetPenColor(colors::kNavy);

    DrawPanel(s, hp.canvas);

    const auto line = hp.canvas.TextsAt(11, 220);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].text, std::string("¦^Sound ¦^Level "_cp) + c.level + " \xA6");
    // Cells are 11 wide and the line starts at 11, so its second character, the sound caret, is at
    // 22 and the S at 33 must stay white.
    const auto* caret = hp.canvas.CellAt(22, 220);
    ASSERT_NE(caret, nullptr);
    EXPECT_EQ(caret->ch, '^');
    EXPECT_EQ(caret->font_color, c.caret) << c.level;
    EXPECT_EQ(hp.canvas.CellAt(33, 220)->font_color, colors::kWhite);

    const auto* letter = hp.canvas.CellAt(55, 308);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(static_cast<unsigned char>(letter->ch), 0xC9);  // Й
    EXPECT_EQ(hp.canvas.PenColor(), colors::kWhite);
    EXPECT_EQ(hp.canvas.FontColor(), colors::kWhite);
    EXPECT_EQ(hp.canvas.FontSize(), 14);
  }
}

}  // namespace
}  // namespace vorta
