#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorta {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, GameOptionsToolkitOptionsAndMistakes) {
  const struct {
    std::vector<std::string> args;
    Action action;
    std::string dictionary_or_error;
  } cases[] = {
      {{}, Action::kPlay, ""},
      {{"--dict", "/w/words.txt"}, Action::kPlay, "/w/words.txt"},
      {{"--dict=words.txt"}, Action::kPlay, "words.txt"},
      {{"-platform", "offscreen", "--style", "Fusion", "-reverse"}, Action::kPlay, ""},
      {{"--dict", "a", "--help"}, Action::kHelp, ""},
      {{"-h"}, Action::kHelp, ""},
      {{"--version", "--bogus"}, Action::kVersion, ""},
      {{"--bogus"}, Action::kError, "unknown option --bogus (see vorta --help)"},
      {{"words.txt"}, Action::kError, "unexpected argument words.txt (see vorta --help)"},
      {{"--dict"}, Action::kError, "option --dict needs a file"},
      {{"--dict="}, Action::kError, "option --dict needs a file"},
      {{"-platform"}, Action::kError, "option -platform needs a value"},
  };
  for (const auto& c : cases) {
    const std::string label = c.args.empty() ? "(none)" : c.args.front();
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action) << label;
    if (c.action == Action::kError) {
      EXPECT_EQ(line.error, c.dictionary_or_error) << label;
    } else if (c.action == Action::kPlay) {
      EXPECT_EQ(line.dictionary.value_or(""), c.dictionary_or_error) << label;
    }
  }
}

}  // namespace
}  // namespace vorta
