#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vorta {
namespace {

// The toolkit's own options, with one or two leading dashes.
constexpr std::array<std::string_view, 12> kToolkitWithValue = {
    "platform",   "platformpluginpath", "platformtheme", "plugin",       "display",     "style",
    "stylesheet", "qwindowgeometry",    "geometry",      "qwindowtitle", "qwindowicon", "session"};
constexpr std::array<std::string_view, 3> kToolkitFlags = {"reverse", "widgetcount", "nograb"};

std::string_view Bare(std::string_view arg) {
  if (arg.starts_with("--")) return arg.substr(2);
  if (arg.starts_with("-")) return arg.substr(1);
  return arg;
}

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  const auto fail = [&line](std::string message) {
    line.action = CommandLine::Action::kError;
    line.error = std::move(message);
    return line;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      line.action = CommandLine::Action::kHelp;
      return line;
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::kVersion;
      return line;
    }
    if (arg == "--dict") {
      if (i + 1 >= args.size()) return fail("option --dict needs a file");
      line.dictionary = args[++i];
      continue;
    }
    if (arg.starts_with("--dict=")) {
      line.dictionary = arg.substr(7);
      if (line.dictionary->empty()) return fail("option --dict needs a file");
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      const std::string_view name = Bare(arg);
      if (OneOf(kToolkitFlags, name)) continue;
      if (OneOf(kToolkitWithValue, name)) {
        if (i + 1 >= args.size()) return fail("option " + arg + " needs a value");
        ++i;
        continue;
      }
      return fail("unknown option " + arg + " (see vorta --help)");
    }
    return fail("unexpected argument " + arg + " (see vorta --help)");
  }
  return line;
}

std::string GameUsage() {
  return "usage: vorta [--dict FILE] [--help] [--version]\n"
         "Plays the Russian word game Vorta on a 5x5 letter grid.\n"
         "\n"
         "  --dict FILE  read the word list from FILE (Windows-1251, one word a line)\n"
         "  --help       show this help and exit\n"
         "  --version    show the version and exit\n"
         "\n"
         "Without --dict the word list VORTAD.TXT is looked for in the current\n"
         "folder, then under vorta/ in $XDG_DATA_HOME, in the share folder of the\n"
         "installation and in $XDG_DATA_DIRS.\n"
         "\n"
         "In the game, Ctrl+F switches the hint column between the computer's\n"
         "hints and every move the position allows. See vorta(6).\n";
}

}  // namespace vorta
