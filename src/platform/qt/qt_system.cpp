#include "platform/qt/qt_system.h"

#include <QApplication>

#ifdef VORTA_HAVE_PULSE
#include "platform/qt/pulse_beeper.h"
#endif

namespace vorta {

#ifndef VORTA_HAVE_PULSE
class PulseBeeper {};
#endif

QtSystem::QtSystem(std::function<void()> terminate) : terminate_(std::move(terminate)) {}

QtSystem::~QtSystem() = default;

void QtSystem::Beep() {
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
