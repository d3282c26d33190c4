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

  void Beep() override;
  void Terminate() override;

 private:
  std::function<void()> terminate_;
  // Started at the first beep: sound is off until the player turns it on.
  std::unique_ptr<PulseBeeper> beeper_;
};

}  // namespace vorta
