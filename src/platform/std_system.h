#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <random>

#include "platform/system.h"

namespace vorta {

// Clock and random generator of the standard library. A fixed seed makes the
// generator repeatable: Randomize() then leaves it alone.
class StdSystem : public System {
 public:
  explicit StdSystem(std::optional<std::uint64_t> fixed_seed = std::nullopt);

  void Randomize() override;
  double Random() override;
  void SkipRandom(int count) override;
  int SecondOfTime() override;
  // Rings the terminal bell; the window overrides it.
  void Beep() override;
  void Terminate() override;
  void ReportError(std::string_view line) override;

  // Called at every read of the clock: the game waits for a second to turn
  // by reading it in a loop, and a window must stay alive meanwhile.
  void SetClockHook(std::function<void()> hook) { clock_hook_ = std::move(hook); }

 private:
  std::function<void()> clock_hook_;
  std::optional<std::uint64_t> fixed_seed_;
  std::mt19937_64 generator_;
};

}  // namespace vorta
