/*
 * Supplies random numbers from a 64-bit Mersenne Twister, the seconds of the local clock, the
 * terminal bell, process exit and error lines. The constructor seeds the generator with or without
 * a fixed seed, so Random() can be used before Randomize() is called.
 */
#include "platform/std_system.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace vorta {

StdSystem::StdSystem(std::optional<std::uint64_t> fixed_seed) : fixed_seed_(fixed_seed) {
  if (fixed_seed_) {
    generator_.seed(*fixed_seed_);
  } else {
    Randomize();
  }
}

void StdSystem::Randomize() {
  if (fixed_seed_) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  generator_.seed(static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

double StdSystem::Random() {
  // 53 random bits: uniform in [0, 1), never 1.
  return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

void StdSystem::SkipRandom(int count) {
  // One generator step per Random().
  if (count > 0) generator_.discard(static_cast<unsigned long long>(count));
}

int StdSystem::SecondOfTime() {
  // The hook runs before the clock is read, so the time it takes is already in the result.
  if (clock_hook_) clock_hook_();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_sec % 60;  // a leap second reads as 0
}

void StdSystem::Beep() {
  std::fputc('\a', stderr);
  std::fflush(stderr);
}

void StdSystem::Terminate() { std::exit(0); }

void StdSystem::ReportError(std::string_view line) {
  // A string_view need not end in a zero byte, hence the explicit length.
  std::fprintf(stderr, "vorta: %.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

}  // namespace vorta
