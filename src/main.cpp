#include <QApplication>
#include <QIcon>

#include "form/game_form.h"
#include "platform/platform.h"
#include "platform/qt/qt_system.h"
#include "platform/qt/qt_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vorta"));
  QApplication::setDesktopFileName(QStringLiteral("vorta"));  // the installed desktop entry
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/vorta/vorta.png")));

  vorta::QtWindow window;
  vorta::QtSystem system([&window] { window.Terminate(); });
  vorta::Platform platform{window.Canvas(), window.Edit(), system};
  vorta::GameForm form(platform);
  window.SetEvents(form);

  window.Create();
  if (window.Terminated()) return 0;
  window.show();
  return QApplication::exec();
}
