#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_text.h"
#include "dictionary/word_list_check.h"

namespace vorta {

// Where the game looks for its word list, VORTAD.TXT: the current folder
// first, then the data folders of the desktop (the user's own, the install
// prefix next to the executable, the system's), each under vorta/.
struct DictionaryPlaces {
  std::filesystem::path executable;  // empty when unknown
  std::string xdg_data_home;         // the variables as set; empty when unset
  std::string xdg_data_dirs;
  std::string home;
};

// The places as this process sees them: /proc/self/exe and the environment.
DictionaryPlaces PlacesOfThisProcess();

// A word list that is there but cannot be read, and why.
struct UnreadableList {
  std::string file;
  std::string reason;  // "Permission denied", "Is a directory", "Empty file", ...
};

struct DictionaryChoice {
  // The file to bind: relative "VORTAD.TXT" for the current folder, also
  // when nothing was found, so that a list put there later is read; the
  // --dict name as given.
  std::string file;
  bool found = false;
  bool named = false;  // given with --dict
  // The folders looked in, in order, for the message when none was found.
  std::vector<std::string> searched;
  // The candidates passed over, in the order met.
  std::vector<UnreadableList> unreadable;
  // What the list found holds, as it was read at the choice, and its lines:
  // held while the choice lives, so that the game's first reading shares
  // them instead of reading the file again.
  WordListCheck check;
  std::shared_ptr<const DictionaryText> lines;
};

inline constexpr const char* kDictionaryName = "VORTAD.TXT";
inline constexpr const char* kOwnWordsName = "words.txt";

// The user's own data folder of the game: vorta/ under $XDG_DATA_HOME when
// that is an absolute path, else under ~/.local/share; empty with neither.
std::filesystem::path UserDataFolder(const DictionaryPlaces& places);

// The file of the player's own words, words.txt in that folder; empty when
// there is no such folder, and then the player has no own words.
std::string OwnWordsFile(const DictionaryPlaces& places);

// Why the file at `path` cannot be read as lines of text: as below, but
// whatever its lines hold; `lines` gets them when it can.
std::optional<std::string> UnreadableFileReason(const std::filesystem::path& path,
                                                std::shared_ptr<const DictionaryText>& lines);

// Why the word list at `path` cannot be used: empty when it can be read and
// holds a word; nothing when there is no such file at all. A directory, a
// broken link, anything but a regular file, a file that cannot be opened or
// read, an empty one and one without a single line of capitals А..Я (a
// binary file, another encoding) each give their reason. `check`, when
// given, gets what a usable list holds, and `lines` its lines as read.
std::optional<std::string> UnreadableReason(
    const std::filesystem::path& path, WordListCheck* check = nullptr,
    std::shared_ptr<const DictionaryText>* lines = nullptr);

// Only a list that can be read is found: an unreadable candidate is noted
// and the search goes on. An explicit file (--dict) is the only candidate.
DictionaryChoice ChooseDictionary(const std::optional<std::string>& explicit_file,
                                  const DictionaryPlaces& places);

// The one line for standard error when nothing was found, headed by the
// program's name.
std::string MissingDictionaryLine(const DictionaryChoice& choice,
                                  std::string_view program = "vorta");

// Everything start-up says on standard error about the word list, one line
// each: every candidate passed over with its reason, then, when none was
// found, the missing line (left out for a --dict file whose reason was said),
// or, for the list found, how many of its lines it passes over.
std::vector<std::string> DictionaryMessages(const DictionaryChoice& choice,
                                            std::string_view program = "vorta");

}  // namespace vorta
