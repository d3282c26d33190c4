#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/take_back.h"
#include "screen/board_view.h"
#include "screen/screen_layout.h"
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

// The computer's column keeps to the 22 lines inside its frame. With more
// words the last line says how many more there are; a word taken back
// keeps the foot, the count just above it. Up to 22 lines it is drawn as
// ever, the empty entry after the words included.
struct FitCase {
  int words;
  bool taken_back;
  int word_lines;  // the sorted words drawn from the top
  int more;        // the number on the count line; 0 for none
};

class HintColumnFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(HintColumnFitTest, DrawsOnlyWhatFitsInsideTheFrame) {
  const FitCase& c = GetParam();
  HeadlessPlatform hp;
  GameState s;
  testing::SetUpScreenState(s);
  auto word = [](int i) {  // descending with i, so the sort keeps the order
    return std::string{static_cast<char>(0xDF - i / 32), static_cast<char>(0xDF - i % 32)};
  };
  for (int i = 1; i <= c.words; ++i) s.HintWords[i] = word(i);
  s.HintEnd = c.words;
  s.HintsSorted = 0;
  DrawBoard(s, hp.canvas);
  ASSERT_EQ(s.HintShown, c.words + 1);
  const std::string_view taken = "ЖУК"_cp;
  if (c.taken_back) {
    s.ComputerWords[1] = taken;
    s.SavedBoard = s.Board;
    s.TakeBackState = TakeBackAllowed;
    TakeBack(s, hp.canvas);
    ASSERT_EQ(s.HintWords[c.words + 1], taken);
  }

  // The column as the last drawing left it, line by line.
  std::vector<std::string> lines;
  for (const auto& op : hp.canvas.Texts()) {
    if (op.x0 != layout::kHintX) continue;
    const int line = (op.y0 - layout::kHintOffset) / layout::kHintPitch;
    if (op.text.empty()) continue;
    EXPECT_LE(op.y0 + 22, layout::kHintFrameBottom - 1) << "line " << line;
    if (line > static_cast<int>(lines.size())) lines.resize(line);
    lines[line - 1] = op.text;
  }
  std::vector<std::string> expected;
  for (int i = 1; i <= c.word_lines; ++i) expected.push_back(word(i));
  if (c.more > 0) expected.push_back(std::string("ещё "_cp) + std::to_string(c.more));
  if (c.taken_back) expected.push_back(std::string(taken));
  EXPECT_EQ(lines, expected);

  if (c.more > 0) {
    const int count_line = c.word_lines + 1;
    const auto count = hp.canvas.TextsAt(layout::kHintX, layout::HintY(count_line));
    ASSERT_FALSE(count.empty());
    EXPECT_EQ(count.back().font_color, colors::kWhite);
  } else {
    // All fit: entries 1..HintShown drawn, each at its line.
    EXPECT_EQ(hp.canvas.TextsAt(layout::kHintX, layout::HintY(s.HintShown)).size(),
              c.taken_back ? 2u : 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HintColumnFitTest,
                         ::testing::Values(FitCase{22, false, 22, 0}, FitCase{21, true, 21, 0},
                                           FitCase{23, false, 21, 2}, FitCase{22, true, 20, 2},
                                           FitCase{30, false, 21, 9}, FitCase{30, true, 20, 10}),
                         [](const auto& info) {
                           return std::to_string(info.param.words) +
                                  (info.param.taken_back ? "TakenBack" : "");
                         });

}  // namespace
}  // namespace vorta
