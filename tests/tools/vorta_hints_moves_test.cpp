#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "state/cp1251_literal.h"
#include "test_support.h"

namespace vorta {
namespace {

using testing::ScopedWorkDir;
using testing::WriteDictionary;

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ToolRun RunHints(const std::vector<std::string>& args) {
  std::string command = VORTA_BINARY_DIR "/tools/vorta-hints";
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " >out.txt 2>err.txt";
  ToolRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadAll("out.txt");
  run.err = ReadAll("err.txt");
  return run;
}

class VortaHintsMovesTest : public ::testing::Test {
 protected:
  VortaHintsMovesTest() {
    WriteDictionary("VORTAD.TXT",
                    {std::string("КОШКИ"_cp), std::string("ДОМ"_cp), std::string("КОТ"_cp),
                     std::string("КОШКА"_cp), std::string("ШАР"_cp)});
  }
  ScopedWorkDir dir;
};

constexpr const char* kBoard = "...../...../КОШКА/...../.....";

TEST_F(VortaHintsMovesTest, ListsEveryMoveLongestFirstBesideTheComputersChoice) {
  // ДОМ and ШАР would need two new letters; the start word is no move.
  const ToolRun run = RunHints({"--moves", "--start", "КОШКА", "--seed", "1", kBoard});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            R"({"moves":[{"word":"КОШКИ","row":3,"col":5,"letter":"И","path":"4243444535"},)"
            R"({"word":"КОШКИ","row":5,"col":5,"letter":"И","path":"4243444555"},)"
            R"({"word":"КОТ","row":3,"col":3,"letter":"Т","path":"424333"},)"
            R"({"word":"КОТ","row":5,"col":3,"letter":"Т","path":"424353"}],)"
            R"("longest":5,"computer":{"word":"КОШКИ","length":5}})"
            "\n");

  const ToolRun played =
      RunHints({"--moves", "--start", "КОШКА", "--played", "КОШКИ", "--seed", "3", kBoard});
  ASSERT_EQ(played.status, 0) << played.err;
  EXPECT_NE(played.out.find(R"("longest":3,"computer":{"word":"КОТ","length":3}})"),
            std::string::npos)
      << played.out;
  EXPECT_EQ(played.out.find("КОШКИ"), std::string::npos);

  const ToolRun missing = RunHints({"--moves", "--dict", "missing.txt", kBoard});
  ASSERT_EQ(missing.status, 0) << missing.err;
  EXPECT_EQ(missing.out, "{\"moves\":[],\"longest\":0,\"computer\":null}\n");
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
    ASSERT_FALSE(run.err.empty()) << args.back();
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

}  // namespace
}  // namespace vorta
