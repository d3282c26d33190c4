#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "screen/board_view.h"
#include "screen_fixture.h"

namespace vorta {
namespace {

using Words = std::vector<std::string_view>;

struct RebuildCase {
  const char* name;
  Words hints;
  int hint_end;
  Words shown;  // entries 1..HintShown - 1; entry HintShown is empty
};

class HintRebuildTest : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(HintRebuildTest, ShowsDistinctUnplayedWordsInDescendingOrder) {
  const RebuildCase& c = GetParam();
  HeadlessPlatform hp;
  GameState s;
  testing::SetUpScreenState(s);
  s.PlayerWords[1] = "КОТ"_cp;
  s.ComputerWords[1] = "СОН"_cp;
  for (std::size_t i = 0; i < c.hints.size(); ++i) s.HintWords[i + 1] = c.hints[i];
  s.HintEnd = c.hint_end;
  s.HintsSorted = 0;

  DrawBoard(s, hp.canvas);

  const int shown = static_cast<int>(c.shown.size()) + 1;
  EXPECT_EQ(s.HintShown, shown);
  EXPECT_EQ(s.HintsSorted, 1);
  for (int i = 1; i <= shown; ++i) {
    const std::string expected(i < shown ? c.shown[i - 1] : "");
    EXPECT_EQ(s.HintWords[i], expected) << "entry " << i;
    const auto drawn = hp.canvas.TextsAt(492, 20 * i + 8);
    ASSERT_EQ(drawn.size(), 1u) << "entry " << i;
    EXPECT_EQ(drawn[0].text, expected);
    EXPECT_EQ(drawn[0].font_color, colors::kAqua);
    EXPECT_EQ(drawn[0].brush, colors::kNavy);
  }
  EXPECT_TRUE(s.HintWords[shown + 1].empty());
  EXPECT_TRUE(hp.canvas.TextsAt(492, 20 * (shown + 1) + 8).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintRebuildTest,
    ::testing::Values(
        RebuildCase{"Duplicate", {"ТОК"_cp, "ДОМ"_cp, "ТОК"_cp}, 3, {"ТОК"_cp, "ДОМ"_cp}},
        RebuildCase{"Empty", {}, 1, {}}, RebuildCase{"EmptyFromTurn", {}, 0, {}},
        RebuildCase{"PlayedStartAndSingleLetters",
                    {"КОТ"_cp, "ЛЕС"_cp, "СОН"_cp, "БАЛДА"_cp, "Я"_cp, "ДА"_cp},
                    6,
                    {"ЛЕС"_cp, "ДА"_cp}},
        RebuildCase{"Descending",
                    {"АРКА"_cp, "ЯМА"_cp, "КОТЕЛ"_cp, "БОР"_cp, "КОРТ"_cp},
                    5,
                    {"ЯМА"_cp, "КОТЕЛ"_cp, "КОРТ"_cp, "БОР"_cp, "АРКА"_cp}},
        RebuildCase{
            "GapInsideTheRange", {"ЛУК"_cp, ""_cp, "ЭХО"_cp, "ЛУК"_cp}, 4, {"ЭХО"_cp, "ЛУК"_cp}}),
    [](const auto& info) { return std::string(info.param.name); });

// A pass may find more than the nominal 400 hints; all of them are sorted.
TEST(HintRebuildLongList, SortsBeyondNominalCapacity) {
  HeadlessPlatform hp;
  GameState s;
  testing::SetUpScreenState(s);
  constexpr int kCount = 450;
  auto word = [](int i) {
    return std::string{static_cast<char>(0xC0 + i / 32), static_cast<char>(0xC0 + i % 32)};
  };
  for (int i = 1; i <= kCount; ++i) s.HintWords[i] = word(i);
  s.HintEnd = kCount;
  s.HintsSorted = 0;

  DrawBoard(s, hp.canvas);

  ASSERT_EQ(s.HintShown, kCount + 1);
  for (int i = 1; i <= kCount; ++i) ASSERT_EQ(s.HintWords[i], word(kCount + 1 - i)) << i;
  EXPECT_TRUE(s.HintWords[kCount + 1].empty());
  EXPECT_TRUE(s.HintWords[kCount + 2].empty());
}

}  // namespace
}  // namespace vorta
