#include "platform/qt/qt_system.h"

#include <QApplication>

namespace vorta {

void QtSystem::Beep() { QApplication::beep(); }

void QtSystem::Terminate() {
  if (terminate_) {
    terminate_();
  } else {
    StdSystem::Terminate();
  }
}

}  // namespace vorta
