#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

struct DictionaryChoice {
  // The file to bind: relative "VORTAD.TXT" for the current folder, also
  // when nothing was found, so that a list put there later is read.
  std::string file;
  bool found = false;
  bool named = false;  // given with --dict
  // The folders looked in, in order, for the message when none was found.
  std::vector<std::string> searched;
};

inline constexpr const char* kDictionaryName = "VORTAD.TXT";

// An explicit file (--dict) is taken as it is, found or not.
DictionaryChoice ChooseDictionary(const std::optional<std::string>& explicit_file,
                                  const DictionaryPlaces& places);

// The one line for standard error when nothing was found, headed by the
// program's name.
std::string MissingDictionaryLine(const DictionaryChoice& choice,
                                  std::string_view program = "vorta");

}  // namespace vorta
