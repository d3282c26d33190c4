#pragma once

#include <sanitizer/common_interface_defs.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vorta::fuzzing {

namespace detail {
inline std::filesystem::path& Made() {
  static std::filesystem::path made;
  return made;
}
}  // namespace detail

// Removes the work folder; run at exit, on a sanitizer's report and before
// a harness aborts on a broken check.
inline void RemoveWorkDir() {
  std::filesystem::path& made = detail::Made();
  if (made.empty()) return;
  std::error_code ignored;
  std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
  std::filesystem::remove_all(made, ignored);
  made.clear();
}

// The folder of one fuzzing process, made current at the first input (the
// game reads VORTAD.TXT in the current folder). Made lazily: with -jobs the
// parent process runs no input, and its job logs stay where it was started.
inline const std::filesystem::path& WorkDir() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorta-fuzz-XXXXXX").string();
    const std::filesystem::path made = mkdtemp(pattern.data());
    std::filesystem::current_path(made);
    detail::Made() = made;
    std::atexit(RemoveWorkDir);
    __sanitizer_set_death_callback(RemoveWorkDir);
    return made;
  }();
  return dir;
}

}  // namespace vorta::fuzzing
