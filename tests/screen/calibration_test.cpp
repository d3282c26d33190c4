#include "screen/calibration.h"

#include <gtest/gtest.h>

#include <string>

#include "screen_fixture.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

struct CalibrationCase {
  double start_time;  // seconds of the day at the first clock read
  int start_digit;
  int end_digit;
  int probes;  // with the clock moving a quarter second per read
};

class CalibrationTest : public ::testing::TestWithParam<CalibrationCase> {};

TEST_P(CalibrationTest, CountsProbesBetweenStartAndEndDigit) {
  const CalibrationCase& c = GetParam();
  HeadlessPlatform hp;
  GameState s;
  testing::SetUpScreenState(s);
  hp.system.now = c.start_time;
  hp.system.seconds_per_read = 0.25;

  CalibratePause(s, hp.platform);

  EXPECT_EQ(s.StartSecond, c.start_digit);
  EXPECT_EQ(s.ClockSecond, c.end_digit);
  EXPECT_EQ(hp.canvas.CountTexts("*"), c.probes);
  EXPECT_EQ(hp.canvas.TextsAt(0, 0).size(), static_cast<std::size_t>(c.probes));
  EXPECT_EQ(s.PauseCalibration, static_cast<int>(c.probes * 2.5));

  // The wait message comes before the first probe, the intro lines after.
  const auto texts = hp.canvas.Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[1].text, " Пожалуйста подождите...  "_cp);
  EXPECT_EQ(texts[3].text, "*");
  EXPECT_EQ(s.StatusLine1, kIntroLine1);
  EXPECT_EQ(s.StatusLine2, kIntroLine2);
  EXPECT_EQ(s.StatusLine3, kIntroLine3);
  EXPECT_EQ(texts.back().text, kIntroLine3);
}

INSTANTIATE_TEST_SUITE_P(StartDigits, CalibrationTest,
                         ::testing::Values(
                             // 8 and 9 are waited out; 10.25 .. 14.0 is measured.
                             CalibrationCase{18.0, 0, 4, 16},
                             // A start at 6 ends at 9: 36.25 .. 39.0.
                             CalibrationCase{36.0, 6, 9, 12}, CalibrationCase{42.5, 2, 6, 14}));

}  // namespace
}  // namespace vorta
