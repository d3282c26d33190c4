/*
 * Adapts the standard system to the toolkit: sound starts at the first beep, ending goes through
 * the given callback if there is one, and Leave silences beeps and speeds up the clock.
 */
#include "platform/qt/qt_system.h"

#include <QApplication>

#ifdef VORTA_HAVE_PULSE
#include "platform/qt/pulse_beeper.h"
#endif

namespace vorta {

#ifndef VORTA_HAVE_PULSE
// Completes the type, which unique_ptr needs to destroy beeper_.
class PulseBeeper {};
#endif

QtSystem::QtSystem(std::function<void()> terminate) : terminate_(std::move(terminate)) {}

QtSystem::~QtSystem() = default;

int QtSystem::SecondOfTime() {
  if (!leaving_) return StdSystem::SecondOfTime();
  // Wraps as a real clock does: 58, 59, 0.
  hurried_second_ = (hurried_second_ + 1) % 60;
  return hurried_second_;
}

void QtSystem::Leave() {
  leaving_ = true;
  beeper_.reset();
}

void QtSystem::Beep() {
  if (leaving_) return;
#ifdef VORTA_HAVE_PULSE
  if (!beeper_) beeper_ = std::make_unique<PulseBeeper>();
  beeper_->Beep();
#else
  QApplication::beep();
#endif
}

void QtSystem::Terminate() {
  if (terminate_) {
    terminate_();
  } else {
    StdSystem::Terminate();
  }
}

}  // namespace vorta
