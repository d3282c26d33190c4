#pragma once

#include <functional>

#include "platform/std_system.h"

namespace vorta {

// The standard clock and generator, the toolkit's beep, and an end of the
// program that goes through the window (see QtWindow::Terminate).
class QtSystem : public StdSystem {
 public:
  explicit QtSystem(std::function<void()> terminate) : terminate_(std::move(terminate)) {}

  void Beep() override;
  void Terminate() override;

 private:
  std::function<void()> terminate_;
};

}  // namespace vorta
