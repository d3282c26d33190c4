#include <gtest/gtest.h>

#include "soak/soak_run.h"

namespace vorta::testing {
namespace {

// A few whole games on the shipped dictionary, every invariant checked after
// every event. The long run is the vorta_soak program.
TEST(SelfPlaySoak, ShortRun) {
  SoakOptions options;
  options.games = 20;
  options.seed = 7;
  options.dictionary = std::filesystem::path(VORTA_SOURCE_DIR) / "data" / "VORTAD.TXT";
  ASSERT_TRUE(std::filesystem::exists(options.dictionary)) << options.dictionary;

  const SoakResult result = RunSoak(options);
  for (const auto& fault : result.faults) ADD_FAILURE() << fault;
  EXPECT_EQ(result.stats.games, 20u) << Summary(result);
  EXPECT_GT(result.stats.computer_words, 0u) << Summary(result);
}

}  // namespace
}  // namespace vorta::testing
