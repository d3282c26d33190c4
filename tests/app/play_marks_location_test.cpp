/*
 * Checks which marks file belongs to a word list, what reason is given when it cannot be used, and
 * how that reason is worded for the player.
 */
#include "app/play_marks_location.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace vorta {
namespace {

TEST(PlayMarksLocationTest, BesideTheListAndWhatIsSaidOfIt) {
  EXPECT_EQ(PlayMarksFileBeside("VORTAD.TXT"), "VORTAD.PLAY");
  EXPECT_EQ(PlayMarksFileBeside("/usr/share/vorta/VORTAD.TXT"), "/usr/share/vorta/VORTAD.PLAY");
  // With no extension to replace, .PLAY is added to the whole name.
  EXPECT_EQ(PlayMarksFileBeside("my/words"), "my/words.PLAY");

  testing::ScopedWorkDir dir;
  EXPECT_EQ(PlayMarksProblem("VORTAD.PLAY"), "No such file or directory");
  testing::WriteFile("VORTAD.PLAY", "");
  EXPECT_EQ(PlayMarksProblem("VORTAD.PLAY"), "Empty file");
  testing::WriteFile("VORTAD.PLAY", "KOT\r\n");
  EXPECT_EQ(PlayMarksProblem("VORTAD.PLAY"), "");
  // The path and reason are passed in, so no such file is needed here.
  EXPECT_EQ(PlayMarksMessage("x/VORTAD.PLAY", "Empty file"),
            "vorta: cannot read the marks of the playable words x/VORTAD.PLAY: Empty file; the "
            "levels beginner, strong, master cannot play");
}

}  // namespace
}  // namespace vorta
