/*
 * Passes the own words and the kept game between the program and the page's storage object, as
 * zero-terminated UTF-8 text.
 */
#include "platform/web/web_storage.h"

#include <emscripten.h>

#include <cstdlib>

namespace vorta::web_storage {
namespace {

// A copy the caller frees.
EM_JS(char*, vorta_storage_own_words_file, (),
      { return allocateUTF8(Module["page"].storage.ownWordsFile()); });
EM_JS(void, vorta_storage_own_words_written, (), { Module["page"].storage.written(); });
EM_JS(char*, vorta_storage_kept_game, (), { return allocateUTF8(Module["page"].storage.keptGame()); });
EM_JS(void, vorta_storage_keep_game, (const char* text),
      { Module["page"].storage.keepGame(UTF8ToString(text)); });

// Takes over the buffer: allocateUTF8 got it from malloc, so it is freed here once and the pointer
// is dead afterwards.
std::string TakeCopy(char* text) {
  std::string copy(text);
  std::free(text);
  return copy;
}

}  // namespace

std::string OwnWordsFile() { return TakeCopy(vorta_storage_own_words_file()); }

void OwnWordsWritten() { vorta_storage_own_words_written(); }

std::string KeptGame() { return TakeCopy(vorta_storage_kept_game()); }

// The page reads up to the first zero byte, so text after one is not kept.
void KeepGame(const std::string& text) { vorta_storage_keep_game(text.c_str()); }

}  // namespace vorta::web_storage
