#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "soak/scripted_player.h"

namespace vorta::testing {

struct SoakOptions {
  int games = 5;
  std::uint64_t seed = 1;
  // Copied into a temporary folder as VORTAD.TXT.
  std::filesystem::path dictionary;
  // Stops starting new games after this long; 0: no limit.
  double max_seconds = 0;
  // After a fault, record it and go on in a fresh program run instead of
  // stopping.
  bool keep_going = false;
  // Progress lines, if wanted.
  std::ostream* log = nullptr;
};

struct SoakResult {
  SoakStats stats;
  std::vector<std::string> faults;
  double seconds = 0;
};

// Whole games one after another in one program run, each started with a new
// game (Ctrl+N or ^New) and a start word, played to their end by the
// scripted player, with every invariant checked after every event.
SoakResult RunSoak(const SoakOptions& options);

std::string Summary(const SoakResult& result);

}  // namespace vorta::testing
