#pragma once

#include <functional>
#include <memory>

#include "platform/std_system.h"

namespace vorta {

class PulseBeeper;

// The standard clock and generator, beeps through the sound server, and an
// end of the program that goes through the window (see QtWindow::Terminate).
class QtSystem : public StdSystem {
 public:
  explicit QtSystem(std::function<void()> terminate);
  ~QtSystem() override;

  int SecondOfTime() override;
  void Beep() override;
  void Terminate() override;

  // The program is leaving in the middle of a handler: beeps asked for are
  // dropped and no more are played, and the clock runs a second a read, so
  // that a wait on it ends at once.
  void Leave();

 private:
  std::function<void()> terminate_;
  // Started at the first beep: sound is off until the player turns it on.
  std::unique_ptr<PulseBeeper> beeper_;
  bool leaving_ = false;
  int hurried_second_ = 0;
};

}  // namespace vorta
