#include "app/dictionary_location.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace vorta {
namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::vector<fs::path> SplitPaths(const std::string& list) {
  std::vector<fs::path> paths;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    // Relative entries are invalid in the XDG lists and are ignored.
    const fs::path path = list.substr(start, end - start);
    if (path.is_absolute()) paths.push_back(path);
    start = end + 1;
  }
  return paths;
}

// The data folders in the order they are searched, without repeats.
std::vector<fs::path> DataFolders(const DictionaryPlaces& places) {
  std::vector<fs::path> folders;
  const auto add = [&folders](const fs::path& folder) {
    const fs::path normal = folder.lexically_normal();
    if (std::find(folders.begin(), folders.end(), normal) == folders.end()) {
      folders.push_back(normal);
    }
  };
  const fs::path data_home = places.xdg_data_home;
  if (data_home.is_absolute()) {
    add(data_home / "vorta");
  } else if (!places.home.empty()) {
    add(fs::path(places.home) / ".local/share/vorta");
  }
  // The prefix the program is installed under: <prefix>/bin or games/vorta.
  if (!places.executable.empty()) {
    add(places.executable.parent_path().parent_path() / "share/vorta");
  }
  std::vector<fs::path> system = SplitPaths(places.xdg_data_dirs);
  if (system.empty()) system = {"/usr/local/share", "/usr/share"};
  for (const fs::path& folder : system) add(folder / "vorta");
  return folders;
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

DictionaryPlaces PlacesOfThisProcess() {
  DictionaryPlaces places;
  std::error_code error;
  places.executable = fs::read_symlink("/proc/self/exe", error);
  if (error) places.executable.clear();
  places.xdg_data_home = Env("XDG_DATA_HOME");
  places.xdg_data_dirs = Env("XDG_DATA_DIRS");
  places.home = Env("HOME");
  return places;
}

DictionaryChoice ChooseDictionary(const std::optional<std::string>& explicit_file,
                                  const DictionaryPlaces& places) {
  DictionaryChoice choice;
  if (explicit_file) {
    choice.file = *explicit_file;
    choice.found = IsFile(*explicit_file);
    choice.named = true;
    return choice;
  }
  choice.file = kDictionaryName;
  choice.searched.push_back(".");
  if (IsFile(kDictionaryName)) {
    choice.found = true;
    return choice;
  }
  for (const fs::path& folder : DataFolders(places)) {
    choice.searched.push_back(folder.string());
    if (IsFile(folder / kDictionaryName)) {
      choice.file = (folder / kDictionaryName).string();
      choice.found = true;
      return choice;
    }
  }
  return choice;
}

std::string MissingDictionaryLine(const DictionaryChoice& choice, std::string_view program) {
  const std::string head = std::string(program) + ": word list ";
  if (choice.named) return head + choice.file + " not found";
  std::string line;
  {
    line = head + std::string(kDictionaryName) + " not found in ";
    for (std::size_t i = 0; i < choice.searched.size(); ++i) {
      if (i > 0) line += ", ";
      line += choice.searched[i];
    }
  }
  return line + "; give one with --dict FILE";
}

}  // namespace vorta
