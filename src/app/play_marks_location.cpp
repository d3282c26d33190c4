/*
 * Names the marks file that belongs to a word list, checks that it can be read, and words the
 * message listing the levels that need it.
 */
#include "app/play_marks_location.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "app/dictionary_location.h"
#include "state/level.h"

namespace vorta {

std::string PlayMarksFileBeside(const std::string& list_file) {
  return std::filesystem::path(list_file).replace_extension(".PLAY").string();
}

std::string PlayMarksProblem(const std::string& marks_file,
                             std::shared_ptr<const DictionaryText>* lines) {
  // Its lines are words with a mark: not a word list.
  std::shared_ptr<const DictionaryText> read;
  const std::optional<std::string> reason = UnreadableFileReason(marks_file, read);
  // An empty reason means the file was read; only then does the caller's pointer change.
  if (reason && reason->empty() && lines != nullptr) *lines = std::move(read);
  // UnreadableFileReason gives nothing for a missing file, which is normal in a search but a
  // problem here, so it is turned into the system's own text for ENOENT.
  return reason ? *reason : std::string(std::strerror(ENOENT));
}

std::string PlayMarksMessage(const std::string& marks_file, std::string_view problem,
                             std::string_view program) {
  std::string levels;
  for (const OpponentLevel level : kOpponents) {
    if (!NeedsPlayMarks(level)) continue;
    if (!levels.empty()) levels += ", ";
    levels += OpponentName(level);
  }
  return std::string(program) + ": cannot read the marks of the playable words " + marks_file +
         ": " + std::string(problem) + "; the levels " + levels + " cannot play";
}

}  // namespace vorta
