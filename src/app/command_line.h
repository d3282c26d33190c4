#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorta {

// The game's own options. Those of the toolkit (-platform NAME, -style NAME,
// -reverse, ...) pass through to it untouched.
struct CommandLine {
  enum class Action { kPlay, kHelp, kVersion, kError };
  Action action = Action::kPlay;
  std::optional<std::string> dictionary;
  std::string error;  // for kError: one line, without the program name
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text of --help, ending in a newline.
std::string GameUsage();

inline constexpr int kExitUsage = 2;

}  // namespace vorta
