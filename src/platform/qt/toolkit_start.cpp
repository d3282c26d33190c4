#include "platform/qt/toolkit_start.h"

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vorta {
namespace {

// Qt takes its options with one dash or two.
std::string_view Bare(std::string_view arg) {
  if (arg.starts_with("--")) arg.remove_prefix(1);
  return arg;
}

// The value of the last `-name VALUE` among the arguments, as Qt reads it.
std::string LastValueOf(const std::vector<std::string>& args, std::string_view name) {
  std::string value;
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (Bare(args[i]) == name) value = args[++i];
  }
  return value;
}

// xcb shows the window on an X display, the wayland plug-ins on a Wayland
// one; the others (offscreen, vnc, linuxfb, eglfs, ...) need neither.
bool ShowsOnADisplay(std::string_view plugin) {
  return plugin == "xcb" || plugin.starts_with("wayland");
}

// A list of plug-ins, each tried in turn, each with its options after ':'.
bool AllShowOnADisplay(std::string_view platforms) {
  while (!platforms.empty()) {
    const std::size_t end = platforms.find(';');
    std::string_view entry = platforms.substr(0, end);
    entry = entry.substr(0, entry.find(':'));
    if (!entry.empty() && !ShowsOnADisplay(entry)) return false;
    if (end == std::string_view::npos) break;
    platforms.remove_prefix(end + 1);
  }
  return true;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// What the handler of Qt's messages during the start needs: Qt calls it
// with no context of ours.
struct StartUp {
  std::string platform;  // for the messages
  int failure_status = EXIT_FAILURE;
  QtMessageHandler handler_before = nullptr;
};

StartUp& TheStartUp() {
  static StartUp start_up;
  return start_up;
}

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const StartUp& start_up = TheStartUp();
  if (type != QtFatalMsg) {
    if (start_up.handler_before != nullptr) start_up.handler_before(type, context, message);
    return;
  }
  const std::string plugin =
      start_up.platform.empty() ? "(Qt's default)" : "\"" + start_up.platform + "\"";
  std::fprintf(stderr,
               "vorta: cannot open the window: the toolkit's platform plug-in %s did not start\n",
               plugin.c_str());
  for (const QString& line : message.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    std::fprintf(stderr, "vorta: Qt: %s\n", qPrintable(line));
  }
  std::fflush(stderr);
  // Qt is half started: nothing of it is to be torn down.
  std::_Exit(start_up.failure_status);
}

}  // namespace

DisplayEnvironment DisplayEnvironmentOfThisProcess() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")};
}

std::string AskedPlatform(const std::vector<std::string>& args, const DisplayEnvironment& env) {
  const std::string given = LastValueOf(args, "-platform");
  return given.empty() ? env.qpa_platform : given;
}

std::string MissingDisplay(const std::vector<std::string>& args, const DisplayEnvironment& env) {
  if (!AllShowOnADisplay(AskedPlatform(args, env))) return "";
  if (!env.display.empty() || !env.wayland_display.empty() ||
      !LastValueOf(args, "-display").empty()) {
    return "";
  }
  return "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set "
         "(--help, --list-words and --remove-word need none)";
}

std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv, int failure_status) {
  StartUp& start_up = TheStartUp();
  start_up.platform = AskedPlatform(std::vector<std::string>(argv + 1, argv + argc),
                                    DisplayEnvironmentOfThisProcess());
  start_up.failure_status = failure_status;
  start_up.handler_before = qInstallMessageHandler(OnStartMessage);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(start_up.handler_before);
  return application;
}

}  // namespace vorta
