#include "platform/web/web_storage.h"

#include <emscripten.h>

#include <cstdlib>

namespace vorta::web_storage {
namespace {

// A copy the caller frees.
EM_JS(char*, vorta_storage_own_words_file, (),
      { return allocateUTF8(Module["page"].storage.ownWordsFile()); });
EM_JS(void, vorta_storage_own_words_written, (), { Module["page"].storage.written(); });

}  // namespace

std::string OwnWordsFile() {
  char* file = vorta_storage_own_words_file();
  std::string text(file);
  std::free(file);
  return text;
}

void OwnWordsWritten() { vorta_storage_own_words_written(); }

}  // namespace vorta::web_storage
