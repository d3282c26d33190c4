// vorta-screenshot: draws the real window off the screen and saves it as a
// PNG, either as the program starts or, with --demo, in the middle of a game,
// or with --hints, the same game with the full hints shown and one of them
// selected on the board (the moves come from VORTAD.TXT in the current
// folder).
//
//   vorta-screenshot OUT.png [--demo | --hints]

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "form/game_form.h"
#include "input/commands.h"
#include "platform/cp1251.h"
#include "platform/headless/fake_system.h"
#include "platform/platform.h"
#include "platform/qt/qt_window.h"
#include "screen/board_view.h"
#include "screen/move_hint_column.h"
#include "state/game_state.h"
#include "state/status_texts.h"

namespace vorta {
namespace {

std::string Cp(const char* utf8) { return Utf8ToCp1251(utf8); }

// Start word БАЛДА; the player has played ЛАК and ОДА, the computer ДАР and
// БЕК. The player has picked В in the letter panel, put it above the first
// А and clicked В and А of the word ВАЛ so far; the cursor is on Л.
void SetUpGameInProgress(GameState& s) {
  const char* rows[] = {"     ", " В О ", "БАЛДА", "ЕК  Р", "     "};
  for (int r = 2; r <= 6; ++r) s.Board.SetRow(r, "e" + Cp(rows[r - 2]) + "e");
  s.StartWord = Cp("БАЛДА");
  s.PlayerWords[1] = Cp("ЛАК");
  s.PlayerWords[2] = Cp("ОДА");
  s.ComputerWords[1] = Cp("ДАР");
  s.ComputerWords[2] = Cp("БЕК");
  s.PlayerWordCount = 2;

  // The words the computer's last search found at its best cells.
  const char* hints[] = {"БЕК", "РАК", "ЛАД", "ДАР",  "КЕБ",  "ЕДА",
                         "ВАЛ", "РОД", "БАЛ", "ВОДА", "ЛАДА", "БЕДА"};
  int n = 0;
  for (const char* hint : hints) s.HintWords[++n] = Cp(hint);
  s.HintEnd = n;
  s.HintsSorted = 0;

  s.MouseMode = true;
  s.MouseLetter = s.PanelLetter = Cp("В");
  s.PanelRow = 0;
  s.PanelCol = 7;
  s.PanelPicked = true;
  s.LetterPlaced = 1;
  s.NewRow = 3;
  s.NewCol = 3;
  s.TracedPath = "3343";
  s.TracedLetters[1] = Cp("В");
  s.TracedLetters[2] = Cp("А");
  s.TracedCount = 2;
  s.NewLetterTraced = true;
  s.CursorRow = 4;
  s.CursorCol = 4;
  s.StatusLine1 = Cp(" Щелкайте мышью последо-  ");
  s.StatusLine2 = Cp("вательно на буквах Вашего ");
  s.StatusLine3 = Cp("слова. На последней- 2раза");
}

// The same game before the player's letter: the computer has just played
// БЕК. The full hints are switched on and the fourth move is selected.
bool SetUpHintsShown(GameState& s, Canvas& canvas) {
  SetUpGameInProgress(s);
  s.Board(3, 3) = ' ';
  s.MouseMode = false;
  s.PanelPicked = false;
  s.LetterPlaced = 0;
  s.NewRow = s.NewCol = 0;
  s.TracedPath.clear();
  s.TracedLetters.ClearAll();
  s.TracedCount = 0;
  s.NewLetterTraced = false;
  s.CursorRow = 5;
  s.CursorCol = 2;
  s.TakeBackState = TakeBackAllowed;
  SetPlacingHelp(s);
  DrawBoard(s, canvas);  // rebuilds the computer's hint column
  ToggleFullHints(s, canvas);
  for (int i = 0; i < 3; ++i) StepMoveHint(s, 1);
  return !s.FullHints.moves.empty();
}

// Runs the event loop until the condition holds or a few seconds pass.
template <typename Condition>
bool ProcessUntil(Condition done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 10000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

int Run(const char* out_path, bool demo, bool hints) {
  QtWindow window;
  FakeSystem system;
  system.seconds_per_read = 0.05;  // the calibration of the first paint is quick
  Platform platform{window.Canvas(), window.Edit(), system};
  GameForm form(platform);
  window.SetEvents(form);
  window.Create();
  window.show();
  if (!ProcessUntil([&] { return form.State().IntroDone; })) {
    std::fprintf(stderr, "vorta-screenshot: the window was never painted\n");
    return 1;
  }
  if (demo || hints) {
    window.Edit().Hide();               // the start word has been accepted
    QCoreApplication::processEvents();  // and the paint that follows is done
    GameState& s = form.State();
    if (hints) {
      if (!SetUpHintsShown(s, window.Canvas())) {
        std::fprintf(stderr, "vorta-screenshot: no moves: is VORTAD.TXT in this folder?\n");
        return 1;
      }
    } else {
      SetUpGameInProgress(s);
    }
    DrawBoard(s, window.Canvas());  // rebuilds the hint column
    form.OnPaint();
    // As after the player's last action: the paint leaves the panel plain,
    // the board redraw marks the picked letter again.
    DrawBoard(s, window.Canvas());
  }
  QCoreApplication::processEvents();
  if (!window.grab().save(QString::fromLocal8Bit(out_path), "PNG")) {
    std::fprintf(stderr, "vorta-screenshot: cannot write %s\n", out_path);
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace vorta

int main(int argc, char* argv[]) {
  const char* out_path = nullptr;
  bool demo = false;
  bool hints = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--demo") == 0) {
      demo = true;
    } else if (std::strcmp(argv[i], "--hints") == 0) {
      hints = true;
    } else if (out_path == nullptr && argv[i][0] != '-') {
      out_path = argv[i];
    } else {
      out_path = nullptr;
      break;
    }
  }
  if (out_path == nullptr || (demo && hints)) {
    std::fprintf(stderr, "usage: vorta-screenshot OUT.png [--demo | --hints]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vorta"));
  return vorta::Run(out_path, demo, hints);
}
