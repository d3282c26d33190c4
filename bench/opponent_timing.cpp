// Times the master's move (its look-ahead included) on the positions of the
// level benchmark with the standard clock alone, so that the same code runs
// as a native program and, built by the preset web, as WebAssembly under
// Node.js:
//   build/bench/vorta_opponent_timing
//   node build-web/bench/vorta_opponent_timing.js
// Each position: the median of five rounds, a round being as many moves as
// fill a quarter of a second.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "opponent_positions.h"
#include "platform/std_system.h"
#include "recorded_game.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 5;
constexpr auto kRoundTime = std::chrono::milliseconds(250);

double MillisecondsPerMove(const vorta::PlayableWords& words,
                           const vorta::OpponentPosition& position) {
  std::vector<double> rounds;
  for (int round = 0; round < kRounds; ++round) {
    vorta::StdSystem system(vorta::bench::kSeed);
    int moves = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point now = start;
    while (moves == 0 || now - start < kRoundTime) {
      (void)vorta::ChooseOpponentMove(vorta::OpponentLevel::kMaster, words, position, system);
      ++moves;
      now = Clock::now();
    }
    rounds.push_back(std::chrono::duration<double, std::milli>(now - start).count() / moves);
  }
  std::sort(rounds.begin(), rounds.end());
  return rounds[kRounds / 2];
}

}  // namespace

int main() {
  const std::string dictionary = vorta::bench::DictionaryPath();
  const auto words = vorta::bench::BenchPlayableWords(dictionary);
  double worst = 0;
  for (const auto& position : vorta::bench::LevelPositions(dictionary)) {
    const double ms = MillisecondsPerMove(*words, position.position);
    worst = std::max(worst, ms);
    std::printf("%-8s %8.2f ms per master's move\n", position.name.c_str(), ms);
  }
  std::printf("%-8s %8.2f ms\n", "worst", worst);
  return 0;
}
