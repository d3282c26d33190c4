#pragma once

#include <cstdint>
#include <optional>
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

 private:
  std::optional<std::uint64_t> fixed_seed_;
  std::mt19937_64 generator_;
};

}  // namespace vorta
