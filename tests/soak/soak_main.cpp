// vorta_soak: many whole games played by the scripted player, every
// invariant checked after every event.
//
//   vorta_soak [--games N] [--seed S] [--minutes M] [--dictionary PATH]
//              [--keep-going]
//
// The dictionary defaults to the shipped data/VORTAD.TXT. --minutes stops
// starting games after that long; --keep-going goes on in a fresh program
// run after a fault. Exit code 0 when every check held.

#include <cstdlib>
#include <iostream>
#include <string>

#include "soak/soak_run.h"

int main(int argc, char** argv) {
  vorta::testing::SoakOptions options;
  options.games = 100;
  options.dictionary = std::filesystem::path(VORTA_SOURCE_DIR) / "data" / "VORTAD.TXT";
  options.log = &std::cout;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--games" && has_value) {
      options.games = std::atoi(argv[++i]);
    } else if (arg == "--seed" && has_value) {
      options.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--minutes" && has_value) {
      options.max_seconds = 60 * std::atof(argv[++i]);
    } else if (arg == "--dictionary" && has_value) {
      options.dictionary = argv[++i];
    } else if (arg == "--keep-going") {
      options.keep_going = true;
    } else {
      std::cerr << "usage: vorta_soak [--games N] [--seed S] [--minutes M] "
                   "[--dictionary PATH] [--keep-going]\n";
      return 2;
    }
  }
  const auto result = vorta::testing::RunSoak(options);
  std::cout << vorta::testing::Summary(result) << std::endl;
  return result.faults.empty() ? 0 : 1;
}
