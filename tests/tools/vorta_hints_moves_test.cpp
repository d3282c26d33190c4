/*
 * Runs the built vorta-hints with --moves on a board holding only КОШКА and compares standard
 * output, standard error and exit status with fixed expectations. Each test gets its own scratch
 * folder with a five-word list, so the full set of moves is small enough to write out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/cp1251_literal.h"
#include "vorta_hints_fixture.h"

namespace vorta {
namespace {

using testing::RunHints;
using testing::ToolRun;

using VortaHintsMovesTest = testing::VortaHintsFixture;

constexpr const char* kBoard = testing::kKoshkaBoard;

TEST_F(VortaHintsMovesTest, ListsEveryMoveLongestFirstBesideTheComputersChoice) {
  // ДОМ and ШАР would need two new letters; the start word is no move.
  const ToolRun run = RunHints({"--moves", "--start", "КОШКА", "--seed", "1", kBoard});
  ASSERT_EQ(run.status, 0) << run.err;
  // A path is row and column digits for each letter, and the inner board starts at 2: 4243444535
  // runs along row 4 from column 2 to 5, then up to row 3, column 5, where the new И goes.
  EXPECT_EQ(run.out,
            R"({"moves":[{"word":"КОШКИ","row":3,"col":5,"letter":"И","path":"4243444535"},)"
            R"({"word":"КОШКИ","row":5,"col":5,"letter":"И","path":"4243444555"},)"
            R"({"word":"КОТ","row":3,"col":3,"letter":"Т","path":"424333"},)"
            R"({"word":"КОТ","row":5,"col":3,"letter":"Т","path":"424353"}],)"
            R"("longest":5,"computer":{"word":"КОШКИ","length":5}})"
            "\n");

  const ToolRun played =
      RunHints({"--any-position", "--moves", "--start", "КОШКА", "--played", "КОШКИ", "--seed",
                "3", kBoard});
  ASSERT_EQ(played.status, 0) << played.err;
  // With КОШКИ played, only the two placings of КОТ remain, so the longest length drops from 5 to
  // 3.
  EXPECT_NE(played.out.find(R"("longest":3,"computer":{"word":"КОТ","length":3}})"),
            std::string::npos)
      << played.out;
  EXPECT_EQ(played.out.find("КОШКИ"), std::string::npos);

  const ToolRun missing = RunHints({"--moves", "--dict", "missing.txt", kBoard});
  EXPECT_EQ(missing.status, 3) << missing.err;
  EXPECT_EQ(missing.out, "");
}

TEST_F(VortaHintsMovesTest, TextIsATableForPeople) {
  const ToolRun run = RunHints({"--moves", "--text", "--start", "КОШКА", "--seed", "1", kBoard});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("КОШКИ  5   5   И      42 43 44 45 55\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("4 moves, longest 5 letters\ncomputer: КОШКИ (5 letters)\n"),
            std::string::npos)
      << run.out;
}

TEST_F(VortaHintsMovesTest, BadInputIsOneLineOnStderrAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--moves", "...../...../КОШКа/...../....."},
      {"--moves", "--level", "3", kBoard},
      {"--moves"},
      {"--text", kBoard},
  };
  for (const auto& args : cases) {
    const ToolRun run = RunHints(args);
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_EQ(run.out, "") << args.back();
    // Must stop the test here: for an empty text both find and size() - 1 give npos, and the
    // comparison below would pass.
    ASSERT_FALSE(run.err.empty()) << args.back();
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

}  // namespace
}  // namespace vorta
