// The game as a web page. The page has written the word list into the
// program's file system, in its current folder, before this runs; when it
// could not be loaded the game starts without one, as the desktop program
// does, and the page says so.

#include <iostream>
#include <optional>
#include <string>

#include "app/dictionary_location.h"
#include "app/own_words_options.h"
#include "dictionary/user_words.h"
#include "form/game_form.h"
#include "platform/platform.h"
#include "platform/web/web_system.h"
#include "platform/web/web_window.h"

int main() {
  const vorta::DictionaryChoice dictionary =
      vorta::ChooseDictionary(std::nullopt, vorta::PlacesOfThisProcess());
  for (const std::string& line : vorta::DictionaryMessages(dictionary)) std::cerr << line << "\n";

  vorta::WebWindow window;
  vorta::WebSystem system([&window] { window.Terminate(); });
  system.SetClockHook([&window] { window.Canvas().KeepAlive(); });
  vorta::Platform platform{window.Canvas(), window.Edit(), system};
  vorta::GameForm form(platform);
  form.State().DictionaryName = dictionary.file;
  form.State().DictionaryMissing = !dictionary.found;
  form.State().InBrowser = true;
  // The page keeps this folder in the browser's storage.
  vorta::ReadOwnWords("/own/vorta/words.txt", form.State().OwnWords, std::cerr);
  window.SetEvents(form);

  window.Create();
  window.Run();
  return 0;
}
