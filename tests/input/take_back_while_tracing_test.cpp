#include <gtest/gtest.h>

#include "input_pins_fixture.h"

namespace vorta {
namespace {

using TakeBackWhileTracing = testing::InputPinsTest;

// The take-back drops the move being entered; the lines must not go on
// asking for the letters of a word that is gone.
TEST_F(TakeBackWhileTracing, ShowsThePlacingInstructions) {
  const struct {
    const char* name;
    bool mouse;
  } cases[] = {{"keyboard", false}, {"mouse", true}};
  for (const auto& c : cases) {
    StartGame("ВОЛНА"_cp);
    Key(VkSpace);  // the computer moves
    ASSERT_FALSE(s.ComputerWords[1].empty()) << c.name;
    if (c.mouse) {
      Click(60, 300);   // Б in the panel
      ClickCell(3, 2);  // above В
      ClickCell(3, 2);  // traced
      ASSERT_EQ(s.StatusLine1, kMouse1) << c.name;
      Click(160, 140);  // the BackSpace button
    } else {
      CursorTo(3, 2);
      Char("б"_cp[0]);
      EnterAt(3, 2);
      ASSERT_EQ(s.StatusLine1, kEnter1) << c.name;
      Char('\b');
    }
    ASSERT_EQ(s.TakeBackState, 2) << c.name;
    ASSERT_EQ(s.LetterPlaced, 0) << c.name;
    ExpectShown(kPlace1, kPlace2, kNoTakeBack, c.name);
  }
}

// Taken back while placing, a message on screen stays as it was.
TEST_F(TakeBackWhileTracing, WhilePlacingLeavesTheLines) {
  Key(VkSpace);
  ASSERT_FALSE(s.ComputerWords[1].empty());
  s.StatusLine1 = std::string(26, 'x');
  Char('\b');
  EXPECT_EQ(s.StatusLine1, std::string(26, 'x'));
}

}  // namespace
}  // namespace vorta
