#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/cp1251_literal.h"
#include "vorta_hints_fixture.h"

namespace vorta {
namespace {

using testing::RunHints;
using testing::ToolRun;

// КОШКА on the board: КОШКИ is the longest move, КОТ the one beside it. The
// marks allow КОТ alone, a beginner's word.
class VortaHintsChooseTest : public testing::VortaHintsFixture {
 protected:
  VortaHintsChooseTest() { testing::WriteDictionary("VORTAD.PLAY", {std::string("КОТ *"_cp)}); }
};

TEST_F(VortaHintsChooseTest, EachLevelsMoveAsOneMoveOfMoves) {
  const struct {
    const char* level;
    std::string move;
  } cases[] = {
      {"classic", R"({"word":"КОШКИ","row":3,"col":5,"letter":"И","path":"4243444535"})"},
      {"strong", R"({"word":"КОТ","row":3,"col":3,"letter":"Т","path":"424333"})"},
      {"beginner", R"({"word":"КОТ","row":3,"col":3,"letter":"Т","path":"424333"})"},
      {"master", R"({"word":"КОТ","row":3,"col":3,"letter":"Т","path":"424333"})"},
  };
  for (const auto& c : cases) {
    // Seed 1 draws the first of two equal moves, Т above the О.
    const ToolRun run =
        RunHints({"--choose", c.level, "--start", "КОШКА", "--seed", "1", testing::kKoshkaBoard});
    ASSERT_EQ(run.status, 0) << c.level << ": " << run.err;
    EXPECT_EQ(run.out, c.move + "\n") << c.level;
  }
  // КОТ lies on no such board: a position no game reaches, taken as it is.
  const ToolRun none = RunHints(
      {"--choose=strong", "--played", "КОТ", "--any-position", testing::kKoshkaBoard});
  ASSERT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.out, "null\n");
}

TEST_F(VortaHintsChooseTest, WithoutMarksOnlyTheClassicComputerChooses) {
  std::remove("VORTAD.PLAY");
  const ToolRun classic = RunHints({"--choose", "classic", testing::kKoshkaBoard});
  EXPECT_EQ(classic.status, 0) << classic.err;
  const ToolRun master = RunHints({"--choose", "master", testing::kKoshkaBoard});
  EXPECT_EQ(master.status, 3);
  EXPECT_EQ(master.out, "");
  EXPECT_NE(master.err.find("VORTAD.PLAY"), std::string::npos) << master.err;
  EXPECT_NE(master.err.find("cannot play"), std::string::npos) << master.err;

  const std::vector<std::vector<std::string>> bad = {
      {"--choose", "expert", testing::kKoshkaBoard},
      {"--choose", "strong", "--moves", testing::kKoshkaBoard},
  };
  for (const auto& args : bad) {
    const ToolRun run = RunHints(args);
    EXPECT_EQ(run.status, 2) << args[1];
    EXPECT_NE(run.err.find("(see vorta-hints --help)"), std::string::npos) << run.err;
  }
  EXPECT_NE(RunHints({"--choose", "x", testing::kKoshkaBoard})
                .err.find("beginner, classic, strong, master"),
            std::string::npos);
}

}  // namespace
}  // namespace vorta
