#pragma once

#include <string_view>

namespace vorta {

// Clock, randomness, sound and process end.
class System {
 public:
  virtual ~System() = default;
  // Seeds the random generator from the clock.
  virtual void Randomize() = 0;
  // Uniform in [0, 1).
  virtual double Random() = 0;
  // Draws `count` numbers and forgets them: leaves the generator as that
  // many Random() calls do.
  virtual void SkipRandom(int count) {
    for (int i = 0; i < count; ++i) (void)Random();
  }
  // Seconds (0..59) of the current time of day.
  virtual int SecondOfTime() = 0;
  virtual void Beep() = 0;
  // Ends the process with exit code 0. The caller returns at once afterwards
  // and draws nothing more: a headless implementation only records the call.
  virtual void Terminate() = 0;
  // One line for the user beside the window, on standard error, headed by
  // the program's name: what the status box can only hint at.
  virtual void ReportError(std::string_view line) = 0;
};

}  // namespace vorta
