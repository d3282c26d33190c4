#pragma once

namespace vorta {

// Clock, randomness, sound and process end.
class System {
 public:
  virtual ~System() = default;
  // Seeds the random generator from the clock.
  virtual void Randomize() = 0;
  // Uniform in [0, 1).
  virtual double Random() = 0;
  // Seconds (0..59) of the current time of day.
  virtual int SecondOfTime() = 0;
  virtual void Beep() = 0;
  // Ends the process with exit code 0. The caller returns at once afterwards
  // and draws nothing more: a headless implementation only records the call.
  virtual void Terminate() = 0;
};

}  // namespace vorta
