/*
 * Finds the word list the game will read and words the messages about it. ChooseDictionary passes
 * each candidate path through Usable to UnreadableReason, and the first usable one ends the
 * search. UnreadableReason builds on UnreadableFileReason, and both answer in three ways: nothing
 * when no such file exists, an empty string when the file is good, and a text saying why it is
 * not. The DictionaryChoice collects the folders searched, the candidates passed over and the
 * lines of the list found, and DictionaryMessages later turns it into lines of text. The
 * environment is read in PlacesOfThisProcess; the search itself works from the DictionaryPlaces it
 * is given.
 */
#include "app/dictionary_location.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_text.h"
#include "platform/cp1251.h"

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
    // Without a further colon find returns npos, which min cuts to the list's length. For "/a:/b"
    // the entries end at 2 and 5, and start then becomes 6, past the size of 5, which ends the
    // loop. An empty list gives one empty path, which is not absolute and so is dropped.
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
    // Paths are compared in normal form, so one folder spelt in two ways is searched and reported
    // once. An executable /usr/bin/vorta gives /usr/share/vorta, the same folder as the system
    // default.
    const fs::path normal = folder.lexically_normal();
    if (std::find(folders.begin(), folders.end(), normal) == folders.end()) {
      folders.push_back(normal);
    }
  };
  if (const fs::path own = UserDataFolder(places); !own.empty()) add(own);
  // The prefix the program is installed under: <prefix>/bin or games/vorta.
  if (!places.executable.empty()) {
    add(places.executable.parent_path().parent_path() / "share/vorta");
  }
  std::vector<fs::path> system = SplitPaths(places.xdg_data_dirs);
  // The defaults also step in when the variable is set but holds no absolute entry.
  if (system.empty()) system = {"/usr/local/share", "/usr/share"};
  for (const fs::path& folder : system) add(folder / "vorta");
  return folders;
}

// Takes the candidate when it can be read, else notes why not.
bool Usable(const fs::path& path, DictionaryChoice& choice) {
  // The check and the lines go straight into the choice; UnreadableReason fills them only for a
  // usable list, so a rejected candidate leaves nothing behind in them.
  const std::optional<std::string> reason = UnreadableReason(path, &choice.check, &choice.lines);
  // A candidate that does not exist is no problem to report, so it is not added to the unreadable
  // ones.
  if (!reason) return false;
  if (reason->empty()) return true;
  choice.unreadable.push_back({path.string(), *reason});
  return false;
}

}  // namespace

fs::path UserDataFolder(const DictionaryPlaces& places) {
  // An unset variable arrives as an empty string, which is not an absolute path, so it takes the
  // same way as a relative one.
  const fs::path data_home = places.xdg_data_home;
  if (data_home.is_absolute()) return data_home / "vorta";
  if (!places.home.empty()) return fs::path(places.home) / ".local/share/vorta";
  return {};
}

std::string OwnWordsFile(const DictionaryPlaces& places) {
  const fs::path folder = UserDataFolder(places);
  return folder.empty() ? std::string() : (folder / kOwnWordsName).lexically_normal().string();
}

std::optional<std::string> UnreadableFileReason(const fs::path& path,
                                                std::shared_ptr<const DictionaryText>& lines) {
  struct stat entry {};
  // lstat looks at the name itself, so a link whose target is gone still counts as something
  // there; stat alone would report it as missing.
  if (::lstat(path.c_str(), &entry) != 0) {
    // No such name (or a file where a folder was expected): nothing there.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    return std::string(std::strerror(errno));
  }
  struct stat target {};
  // Only ENOENT from following the link means a broken one. Other failures, such as a loop of
  // links, go on to the read below, which supplies the reason.
  if (S_ISLNK(entry.st_mode) && ::stat(path.c_str(), &target) != 0 && errno == ENOENT) {
    return std::string("Broken symbolic link");
  }
  std::string reason;
  lines = TextFile::ReadShared(path.string(), reason);
  if (!lines) return reason;
  // Nothing before its end mark, if any.
  if (lines->LineCount() == 0) return std::string("Empty file");
  return std::string();
}

std::optional<std::string> UnreadableReason(const fs::path& path, WordListCheck* check,
                                            std::shared_ptr<const DictionaryText>* lines) {
  std::shared_ptr<const DictionaryText> text;
  const std::optional<std::string> unreadable = UnreadableFileReason(path, text);
  // Both a missing file and one with a reason are passed on as they are; only the empty string, a
  // file read well, goes on to the word check.
  if (!unreadable || !unreadable->empty()) return unreadable;
  const WordListCheck found = CheckWordList(*text);
  if (found.words == 0) {
    const std::string cause = LikelyCause(found);
    return "No line of capitals А..Я in Windows-1251" + (cause.empty() ? "" : " (" + cause + ")");
  }
  // The outputs are written after the last check that can fail, so callers keep their old values
  // on any other result.
  if (check != nullptr) *check = found;
  if (lines != nullptr) *lines = text;
  return std::string();
}

DictionaryPlaces PlacesOfThisProcess() {
  DictionaryPlaces places;
  std::error_code error;
  // The error_code form does not throw. On failure the path is left empty, and DataFolders then
  // leaves out the install prefix.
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
    choice.named = true;
    choice.found = Usable(*explicit_file, choice);
    return choice;
  }
  choice.file = kDictionaryName;
  choice.searched.push_back(".");
  if (Usable(kDictionaryName, choice)) {
    choice.found = true;
    return choice;
  }
  for (const fs::path& folder : DataFolders(places)) {
    choice.searched.push_back(folder.string());
    if (Usable(folder / kDictionaryName, choice)) {
      choice.file = (folder / kDictionaryName).string();
      choice.found = true;
      return choice;
    }
  }
  return choice;
}

std::string MissingDictionaryLine(const DictionaryChoice& choice, std::string_view program) {
  const std::string head = std::string(program) + ": word list ";
  if (choice.named) return head + ShownForTerminal(choice.file) + " not found";
  std::string line;
  {
    line = head + std::string(kDictionaryName) + " not found in ";
    for (std::size_t i = 0; i < choice.searched.size(); ++i) {
      if (i > 0) line += ", ";
      line += ShownForTerminal(choice.searched[i]);
    }
  }
  return line + "; give one with --dict FILE";
}

namespace {

std::string PassedOverLine(const WordListCheck& check, const std::string& file,
                           std::string_view program) {
  const bool one = check.passed_over == 1;
  std::string line = std::string(program) + ": " + ShownForTerminal(file) + ": " +
                     std::to_string(check.passed_over) + " of " + std::to_string(check.lines) +
                     (one ? " lines is" : " lines are") +
                     " not capitals А..Я in Windows-1251 and " + (one ? "is" : "are") +
                     " passed over (the first: line " + std::to_string(check.first_passed_over);
  const std::string cause = LikelyCause(check);
  return line + (cause.empty() ? "" : "; " + cause) + ")";
}

}  // namespace

std::vector<std::string> DictionaryMessages(const DictionaryChoice& choice,
                                            std::string_view program) {
  std::vector<std::string> lines;
  for (const UnreadableList& list : choice.unreadable) {
    lines.push_back(std::string(program) + ": cannot read " + ShownForTerminal(list.file) + ": " +
                    list.reason);
  }
  if (choice.found && choice.check.passed_over > 0) {
    lines.push_back(PassedOverLine(choice.check, choice.file, program));
  }
  // A named file with a noted reason has already had its line in the loop above. A named file that
  // does not exist has no such note, so it still gets the missing line.
  if (!choice.found && !(choice.named && !choice.unreadable.empty())) {
    lines.push_back(MissingDictionaryLine(choice, program));
  }
  return lines;
}

}  // namespace vorta
