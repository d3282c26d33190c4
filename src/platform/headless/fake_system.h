#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system.h"

namespace vorta {

// A clock that moves only when it is read, a seedable or scripted random
// generator, and counters for beeps and the process end.
class FakeSystem : public System {
 public:
  explicit FakeSystem(std::uint64_t seed = 1) : generator_(seed) {}

  // The clock, in seconds of the time of day; every read advances it by
  // `seconds_per_read`.
  double now = 0.0;
  double seconds_per_read = 0.0;
  // Values handed out by Random() before the seeded generator takes over.
  std::deque<double> scripted_random;

  int beeps = 0;
  int randomize_calls = 0;
  int clock_reads = 0;
  bool terminated = false;
  std::vector<std::string> errors;

  void Randomize() override { ++randomize_calls; }
  double Random() override {
    if (!scripted_random.empty()) {
      const double r = scripted_random.front();
      scripted_random.pop_front();
      return r;
    }
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
  }
  int SecondOfTime() override {
    ++clock_reads;
    const int second = static_cast<int>(now) % 60;
    now += seconds_per_read;
    return second;
  }
  void Beep() override { ++beeps; }
  void Terminate() override { terminated = true; }
  void ReportError(std::string_view line) override { errors.emplace_back(line); }

 private:
  std::mt19937_64 generator_;
};

}  // namespace vorta
