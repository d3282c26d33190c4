#pragma once

#include <functional>

#include "platform/std_system.h"

namespace vorta {

// The standard clock and generator, beeps through Web Audio (in the page,
// once the player has touched it, as browsers ask), and an end of the program
// that goes through the window (see WebWindow::Terminate).
class WebSystem : public StdSystem {
 public:
  explicit WebSystem(std::function<void()> terminate);

  void Beep() override;
  void Terminate() override;

 private:
  std::function<void()> terminate_;
};

}  // namespace vorta
