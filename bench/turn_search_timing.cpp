// Times one computer turn's search (every pass, no drawing) on the recorded
// positions with the standard clock alone, so that the same code runs as a
// native program and, built by the preset web, as WebAssembly under Node.js:
//   build/bench/vorta_search_timing
//   node build-web/bench/vorta_search_timing.js
// Each position: the median of five rounds, a round being as many turns as
// fill a quarter of a second.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/std_system.h"
#include "recorded_game.h"
#include "search/dictionary/dictionary_scan.h"
#include "search/dictionary/search_pass.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 5;
constexpr auto kRoundTime = std::chrono::milliseconds(250);

double MicrosecondsPerTurn(const vorta::GameState& position) {
  std::vector<double> rounds;
  for (int round = 0; round < kRounds; ++round) {
    vorta::StdSystem system(vorta::bench::kSeed);
    int turns = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point now = start;
    while (turns == 0 || now - start < kRoundTime) {
      vorta::GameState s = position;
      vorta::RunTurnSearch(s, system, 5, vorta::ScanDictionary);
      ++turns;
      now = Clock::now();
    }
    rounds.push_back(std::chrono::duration<double, std::micro>(now - start).count() / turns);
  }
  std::sort(rounds.begin(), rounds.end());
  return rounds[kRounds / 2];
}

}  // namespace

int main() {
  const std::vector<vorta::bench::RecordedPosition> positions =
      vorta::bench::RecordGame(vorta::bench::DictionaryPath());
  double total = 0;
  for (const auto& position : positions) {
    const double us = MicrosecondsPerTurn(position.state);
    total += us;
    std::printf("%-8s %10.0f us per turn\n", position.name.c_str(), us);
  }
  std::printf("%-8s %10.0f us\n", "all", total);
  return 0;
}
