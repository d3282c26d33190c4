#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "state/cp1251_literal.h"
#include "vorta_hints_fixture.h"

namespace vorta {
namespace {

using testing::RunHints;
using testing::ToolRun;

using VortaHintsTest = testing::VortaHintsFixture;

constexpr const char* kBoard = testing::kKoshkaBoard;

TEST_F(VortaHintsTest, ReportsCellsChoiceAndHintsOfEachPass) {
  const ToolRun run = RunHints({"--start", "КОШКА", "--seed", "1", kBoard});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind("{\"passes\":[{\"length\":5,\"cells\":[{\"row\":3,\"col\":2,", 0), 0u)
      << run.out;
  // The word fits two equal pairs; the start word fits too but is never played.
  EXPECT_NE(
      run.out.find(R"({"row":3,"col":5,"pairs":[["КОШК-","4243444535"],["КОШК-","4243444535"],)"
                   R"(["-КШОК","3545444342"],["-КШОК","3545444342"]],)"
                   R"("found":[["КОШКИ","4243444535"],["КОШКИ","4243444535"],)"
                   R"(["КОШКА","4243444535"],["КОШКА","4243444535"]]})"),
      std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(R"("chosen":{"word":"КОШКИ","path":"4243444535","count":4},)"
                         R"("hints":["КОШКИ"]}]})"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.back(), '\n');
}

TEST_F(VortaHintsTest, PassesGoDownUntilAWordIsChosen) {
  const ToolRun played = RunHints({"--start", "КОШКА", "--played", "КОШКИ", "--seed", "3", kBoard});
  ASSERT_EQ(played.status, 0) << played.err;
  EXPECT_NE(played.out.find(R"("chosen":null,"hints":[]},{"length":4,)"), std::string::npos);
  EXPECT_NE(played.out.find(R"("chosen":null,"hints":[]},{"length":3,)"), std::string::npos);
  EXPECT_NE(played.out.find(R"("chosen":{"word":"КОТ",)"), std::string::npos) << played.out;
  EXPECT_EQ(played.out.find(R"("length":2)"), std::string::npos);

  // Without a dictionary every pass finds nothing, down to two letters.
  const ToolRun missing = RunHints({"--dict", "missing.txt", "--level", "4", kBoard});
  ASSERT_EQ(missing.status, 0) << missing.err;
  EXPECT_EQ(missing.out.find(R"("length":5)"), std::string::npos);
  EXPECT_NE(missing.out.find(R"("length":2,)"), std::string::npos);
  EXPECT_EQ(missing.out.find(R"("found":[[)"), std::string::npos);
  EXPECT_EQ(missing.err, "vorta-hints: word list missing.txt not found\n");
}

// Without --dict the list is looked for as the game looks for it: in the
// current folder, then under vorta/ in the data folders.
TEST_F(VortaHintsTest, FindsTheListInTheDataFoldersAsTheGameDoes) {
  std::filesystem::create_directories("share/vorta");
  std::filesystem::rename("VORTAD.TXT", "share/vorta/VORTAD.TXT");
  const std::string data_dirs = (std::filesystem::current_path() / "share").string();
  const auto run = [&](const std::string& dirs) {
    return RunHints({"--start", "КОШКА", "--seed", "1", kBoard}, "XDG_DATA_DIRS=" + dirs);
  };
  const ToolRun found = run(data_dirs);
  ASSERT_EQ(found.status, 0);
  EXPECT_EQ(found.err, "");
  EXPECT_NE(found.out.find(R"("chosen":{"word":"КОШКИ")"), std::string::npos) << found.out;

  const ToolRun none = run("/nonexistent");
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.err.rfind("vorta-hints: word list VORTAD.TXT not found in .", 0), 0u) << none.err;
}

TEST_F(VortaHintsTest, BadInputIsOneLineOnStderrAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"...../...../КОШКА/...../...."},  {"...../...../КОШКА/...../......"},
      {"...../...../КОШКа/...../....."}, {"...../...../КОШКЁ/...../....."},
      {"...../...../KOSHK/...../....."}, {"--frobnicate", kBoard},
      {"--level", "3", kBoard},          {kBoard, "--dict"},
      {"--seed", "x1", kBoard},          {},
  };
  for (const auto& args : cases) {
    const ToolRun run = RunHints(args);
    const std::string shown = args.empty() ? "(none)" : args[0];
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    ASSERT_FALSE(run.err.empty()) << shown;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

}  // namespace
}  // namespace vorta
