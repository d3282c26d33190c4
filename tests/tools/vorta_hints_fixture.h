#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "state/cp1251_literal.h"
#include "test_support.h"

namespace vorta::testing {

// What one run of the built vorta-hints printed, and its exit status.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ReadAll(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a built tool (its name under tools/) in the current folder, with the
// environment settings given ("NAME=value", blank-free) before it.
inline ToolRun RunTool(const std::string& tool, const std::vector<std::string>& args,
                       const std::string& environment = {}) {
  std::string command = environment + " " VORTA_BINARY_DIR "/tools/" + tool;
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " >out.txt 2>err.txt";
  ToolRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadAll("out.txt");
  run.err = ReadAll("err.txt");
  return run;
}

inline ToolRun RunHints(const std::vector<std::string>& args, const std::string& environment = {}) {
  return RunTool("vorta-hints", args, environment);
}

// A scratch folder with a five-word VORTAD.TXT, the tool's current folder.
class VortaHintsFixture : public ::testing::Test {
 protected:
  VortaHintsFixture() {
    WriteDictionary("VORTAD.TXT",
                    {std::string("КОШКИ"_cp), std::string("ДОМ"_cp), std::string("КОТ"_cp),
                     std::string("КОШКА"_cp), std::string("ШАР"_cp)});
  }
  ScopedWorkDir dir;
};

// КОШКА in the middle row of an empty board.
inline constexpr const char* kKoshkaBoard = "...../...../КОШКА/...../.....";

}  // namespace vorta::testing
