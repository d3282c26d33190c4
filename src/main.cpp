#include <QApplication>
#include <QIcon>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/dictionary_location.h"
#include "form/game_form.h"
#include "platform/platform.h"
#include "platform/qt/qt_system.h"
#include "platform/qt/qt_window.h"

int main(int argc, char* argv[]) {
  // Before the toolkit starts: --help and --version need no display.
  const vorta::CommandLine command_line =
      vorta::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (command_line.action) {
    case vorta::CommandLine::Action::kHelp: std::cout << vorta::GameUsage(); return 0;
    case vorta::CommandLine::Action::kVersion: std::cout << "vorta " VORTA_VERSION "\n"; return 0;
    case vorta::CommandLine::Action::kError:
      std::cerr << "vorta: " << command_line.error << "\n";
      return vorta::kExitUsage;
    case vorta::CommandLine::Action::kPlay: break;
  }
  const vorta::DictionaryChoice dictionary =
      vorta::ChooseDictionary(command_line.dictionary, vorta::PlacesOfThisProcess());
  if (!dictionary.found) std::cerr << vorta::MissingDictionaryLine(dictionary) << "\n";

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vorta"));
  QApplication::setApplicationVersion(QStringLiteral(VORTA_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("vorta"));  // the installed desktop entry
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/vorta/vorta.png")));

  vorta::QtWindow window;
  vorta::QtSystem system([&window] { window.Terminate(); });
  system.SetClockHook([&window] { window.Canvas().KeepAlive(); });
  vorta::Platform platform{window.Canvas(), window.Edit(), system};
  vorta::GameForm form(platform);
  form.State().DictionaryName = dictionary.file;
  form.State().DictionaryMissing = !dictionary.found;
  window.SetEvents(form);

  window.Create();
  if (window.Terminated()) return 0;
  window.show();
  return QApplication::exec();
}
