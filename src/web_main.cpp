// The game as a web page. The page has written the word list into the
// program's file system, in its current folder, before this runs; when it
// could not be loaded the game starts without one, as the desktop program
// does, and the page says so.

#include <cctype>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "app/dictionary_location.h"
#include "app/own_words_options.h"
#include "app/play_marks_location.h"
#include "dictionary/user_words.h"
#include "form/game_form.h"
#include "platform/platform.h"
#include "platform/web/web_storage.h"
#include "platform/web/web_system.h"
#include "platform/web/web_window.h"
#include "state/letter_table.h"

namespace {

// The start-word box shows each Latin key as the Russian letter the game
// reads from it (its place in the ЙЦУКЕН layout), small for a small Latin
// letter and for the unshifted punctuation keys, as typed in that layout.
void ShowLatinKeysAsLetters(vorta::WebEditBox& edit) {
  constexpr char kSmallOffset = 0x20;  // а..я after А..Я in Windows-1251
  std::string latin;
  std::string russian;
  for (int c = 0x21; c < 0x7F; ++c) {
    const char capital = vorta::LetterTable(static_cast<char>(c));
    if (capital == 0) continue;
    latin += static_cast<char>(c);
    russian += std::isupper(c) ? capital : static_cast<char>(capital + kSmallOffset);
  }
  edit.ShowTypedAs(latin, russian);
}

}  // namespace

int main() {
  const vorta::DictionaryChoice dictionary =
      vorta::ChooseDictionary(std::nullopt, vorta::PlacesOfThisProcess());
  for (const std::string& line : vorta::DictionaryMessages(dictionary)) std::cerr << line << "\n";

  vorta::WebWindow window;
  ShowLatinKeysAsLetters(window.Edit());
  vorta::WebSystem system([&window] { window.Terminate(); });
  system.SetClockHook([&window] { window.Canvas().KeepAlive(); });
  vorta::Platform platform{window.Canvas(), window.Edit(), system};
  vorta::GameForm form(platform);
  form.State().DictionaryName = dictionary.file;
  form.State().DictionaryMissing = !dictionary.found;
  form.State().InBrowser = true;
  // The page writes the marks beside the list, as it writes the list.
  form.State().MarksFile.Assign(vorta::PlayMarksFileBeside(dictionary.file));
  vorta::UserWords& own_words = form.State().OwnWords;
  vorta::ReadOwnWords(vorta::web_storage::OwnWordsFile(), own_words, std::cerr);
  // The own words change only when the program writes them (Ctrl+A): the
  // page then saves them to the browser's storage.
  std::uint64_t own_words_seen = own_words.Version();
  window.SetAfterEvent([&] {
    if (own_words.Version() == own_words_seen) return;
    own_words_seen = own_words.Version();
    vorta::web_storage::OwnWordsWritten();
  });
  // The game is kept in the browser after every change, whole.
  form.KeepGameWith([](const std::string& text) { vorta::web_storage::KeepGame(text); },
                    vorta::web_storage::KeptGame());
  window.SetViewSource([&form](bool busy) { return form.ViewJson(busy); });
  window.SetEvents(form);

  window.Create();
  window.Run();
  return 0;
}
