#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

namespace vorta {

// What of the environment decides where Qt opens the window.
struct DisplayEnvironment {
  std::string qpa_platform{};     // QT_QPA_PLATFORM
  std::string display{};          // DISPLAY
  std::string wayland_display{};  // WAYLAND_DISPLAY
};

DisplayEnvironment DisplayEnvironmentOfThisProcess();

// The platform plug-ins Qt is asked for: the last -platform NAME of the
// arguments, else QT_QPA_PLATFORM; empty for Qt's default.
std::string AskedPlatform(const std::vector<std::string>& args, const DisplayEnvironment& env);

// Said before the toolkit starts, which would abort without a display: why
// the window cannot open, when every plug-in asked for (or Qt's default)
// shows it on a display and none is named by DISPLAY, WAYLAND_DISPLAY or
// -display. Empty when the window can be tried.
std::string MissingDisplay(const std::vector<std::string>& args, const DisplayEnvironment& env);

// Starts the toolkit. Where Qt cannot (a platform plug-in that is not there
// or does not load, a display that does not answer) it would end the
// process with an abort; instead its reason is said on standard error and
// the process exits with `failure_status`.
std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv, int failure_status);

}  // namespace vorta
