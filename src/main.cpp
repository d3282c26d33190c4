/*
 * Starts the game and ties its parts together. The command line is settled first, and requests
 * that need no window are answered and end there. Then the dictionary and the player's own words
 * are found, the toolkit and window are started, and the form's state is filled from the options.
 * A given position, the kept game or two-player mode is set up before the window shows, and the
 * event loop runs until the program is left.
 */
#include <QApplication>
#include <QIcon>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/dictionary_location.h"
#include "app/kept_game_file.h"
#include "app/own_words_options.h"
#include "app/play_marks_location.h"
#include "app/position_text.h"
#include "dictionary/user_words.h"
#include "form/game_form.h"
#include "game/position.h"
#include "input/commands.h"
#include "platform/platform.h"
#include "platform/qt/qt_system.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/signal_close.h"
#include "platform/qt/toolkit_start.h"
#include "platform/qt/window_size_file.h"
#include "search/opponent/level_move.h"
#include "state/level.h"

int main(int argc, char* argv[]) {
  // Before the toolkit starts: every option is checked, and --help, --version
  // and the own words' options need no display.
  const std::vector<std::string> args(argv + 1, argv + argc);
  const vorta::CommandLine command_line = vorta::ParseCommandLine(args);
  const vorta::DictionaryPlaces places = vorta::PlacesOfThisProcess();
  const std::string own_words_file = vorta::OwnWordsFile(places);
  // Only kPlay goes on past this switch; the other actions return their exit status from here.
  switch (command_line.action) {
    case vorta::CommandLine::Action::kHelp: std::cout << vorta::GameUsage(); return 0;
    case vorta::CommandLine::Action::kVersion: std::cout << "vorta " VORTA_VERSION "\n"; return 0;
    case vorta::CommandLine::Action::kListWords:
      return vorta::ListOwnWords(own_words_file, std::cout, std::cerr);
    case vorta::CommandLine::Action::kRemoveWord:
      return vorta::RemoveOwnWord(own_words_file, command_line.remove_word, std::cerr);
    case vorta::CommandLine::Action::kError:
      std::cerr << "vorta: " << command_line.error << "\n";
      return vorta::kExitUsage;
    case vorta::CommandLine::Action::kPlay: break;
  }
  // Without --start the middle row is the start word.
  std::string start_word = command_line.start_word;
  // A bad position is refused here, while no window exists yet; the same word and position go to
  // OpenPosition later.
  if (!command_line.position.empty()) {
    const std::string fault =
        vorta::CheckGivenPosition(command_line.position, start_word, command_line.played);
    if (!fault.empty()) {
      std::cerr << "vorta: " << fault << "\n";
      return vorta::kExitUsage;
    }
  }
  const vorta::DictionaryChoice dictionary =
      vorta::ChooseDictionary(command_line.dictionary, places);
  for (const std::string& line : vorta::DictionaryMessages(dictionary)) std::cerr << line << "\n";
  const std::string marks_file = vorta::PlayMarksFileBeside(dictionary.file);
  // The marks file is named after the dictionary file, so its problems are worth a message only
  // when a dictionary was found.
  if (dictionary.found) {
    if (const std::string problem = vorta::PlayMarksProblem(marks_file); !problem.empty()) {
      std::cerr << vorta::PlayMarksMessage(marks_file, problem) << "\n";
    }
  }
  // No file is no own words, and nothing to say; no place for one is said.
  if (own_words_file.empty()) {
    std::cerr << "vorta: neither XDG_DATA_HOME nor HOME is set: no own words (Ctrl+A does "
                 "nothing)\n";
  }
  vorta::UserWords own_words;
  vorta::ReadOwnWords(own_words_file, own_words, std::cerr);

  // Asked only now, so that the options answered above work without a display, and before
  // StartToolkit, so that the user gets this message and the usage exit status.
  if (const std::string missing =
          vorta::MissingDisplay(args, vorta::DisplayEnvironmentOfThisProcess());
      !missing.empty()) {
    std::cerr << "vorta: " << missing << "\n";
    return vorta::kExitUsage;
  }
  // Qt needs the application object before any widget and until the last one is gone. Declared
  // ahead of `window`, it is destroyed after it.
  const std::unique_ptr<QApplication> app = vorta::StartToolkit(argc, argv, vorta::kExitUsage);
  QApplication::setApplicationName(QStringLiteral("Vorta"));
  QApplication::setApplicationVersion(QStringLiteral(VORTA_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("vorta"));  // the installed desktop entry
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/vorta/vorta.png")));

  vorta::QtWindow window;
  const QString size_file = vorta::WindowSizeFilePath();
  const std::optional<QSize> kept_size = vorta::LoadWindowSize(size_file, window.Bounds());
  if (kept_size) window.StartAtSize(*kept_size);
  // The window and the system call each other through these hooks. They capture by reference, so
  // both objects must stay in scope while the event loop runs.
  vorta::QtSystem system([&window] { window.Terminate(); });
  // A loop that waits by polling the clock draws nothing, so the clock itself gives the window its
  // chance to repaint and take a close request. KeepAlive limits how often that happens.
  system.SetClockHook([&window] { window.Canvas().KeepAlive(); });
  window.SetOnLeaving([&system] { system.Leave(); });
  vorta::CloseOnSignals(window);
  vorta::Platform platform{window.Canvas(), window.Edit(), system};
  vorta::GameForm form(platform);
  // The state is filled before SetEvents hands the form to the window, so that events find the
  // dictionary and options in place. `own_words` is moved from here and must not be read
  // afterwards.
  form.State().DictionaryName = dictionary.file;
  form.State().DictionaryMissing = !dictionary.found;
  form.State().OwnWords = std::move(own_words);
  form.State().MarksFile.Assign(marks_file);
  form.State().StrictDictionary = command_line.strict;
  form.State().ScoreShown = command_line.score;
  window.SetEvents(form);

  window.Create();
  // The program may already have been ended during Create; the event loop must not be entered
  // then.
  if (window.Terminated()) return 0;
  // An opponent that cannot play does not stop the start: Opponent keeps the value it had and a
  // message says so.
  if (vorta::LevelCanPlay(form.State(), command_line.opponent)) {
    form.State().Opponent = command_line.opponent;
  } else {
    std::cerr << "vorta: --opponent " << vorta::OpponentName(command_line.opponent)
              << " cannot play without marked words: the game's own computer plays\n";
  }
  // The game is written after every change; a failure is said once, until
  // another comes.
  const std::string kept_file = vorta::KeptGameFileOfThisProcess();
  const vorta::KeptGameAtStart kept = vorta::LookAtKeptGame(kept_file);
  for (const std::string& line : kept.messages) std::cerr << "vorta: " << line << "\n";
  const bool position_given = !command_line.position.empty();
  // With a position given, the notice is held back if there is a kept game text.
  if (const std::string notice = vorta::KeptGameNotice(kept, kept_file, command_line.resume);
      !notice.empty() && !(position_given && !kept.text.empty())) {
    std::cerr << "vorta: " << notice << "\n";
  }
  std::string keep_failure;
  if (!kept_file.empty()) {
    form.KeepGameWith(
        [&kept_file, &keep_failure](const std::string& text) {
          // An empty result means success and also resets `keep_failure`. If writing fails twice,
          // works once and fails again for the same reason, the message appears twice: at the
          // first failure and at the last.
          const std::string failure = vorta::WriteKeptGame(kept_file, text);
          if (!failure.empty() && failure != keep_failure) {
            std::cerr << "vorta: the game is not kept: " << failure << "\n";
          }
          keep_failure = failure;
        },
        kept.text);
  }
  // A given position, the kept game or two-player mode is set up before the
  // window shows, so the first paint already has it.
  if (position_given) {
    // The position passed the earlier check, but opening it can still fail; the program then ends
    // before the window is shown.
    const std::string fault = vorta::OpenPosition(form.State(), platform, command_line.position,
                                                  start_word, command_line.played);
    if (!fault.empty()) {
      std::cerr << "vorta: " << fault << "\n";
      return vorta::kExitUsage;
    }
    // Keeps the opened position at once instead of waiting for the first change.
    form.KeepGame();
  } else if (command_line.resume && !kept.text.empty()) {
    // The choices exclude one another in this order: position, kept game, two players. A kept game
    // that cannot be resumed costs only a message, and the program goes on without trying
    // two-player mode.
    if (const std::string fault = form.ResumeGame(kept.game); !fault.empty()) {
      std::cerr << "vorta: the kept game is not taken up: " << fault << "\n";
    }
  } else if (command_line.two_players) {
    vorta::SwitchTwoPlayers(form.State(), platform);
  }
  window.ShowWithinScreen();
  const int status = QApplication::exec();
  // Gone from the screen before anything is torn down.
  window.hide();
  // Kept only when the player chose another size.
  if (window.ChosenSize() != window.OpenedAt()) {
    // Comparing with the size at opening keeps a size the player never changed from being written
    // to the file.
    vorta::SaveWindowSize(size_file, window.ChosenSize());
  }
  return status;
}
