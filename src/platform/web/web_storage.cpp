#include "platform/web/web_storage.h"

#include <emscripten.h>

#include <cstdlib>

namespace vorta::web_storage {
namespace {

EM_JS(char*, vorta_storage_own_words_file, (), {
  const file = Module["page"].storage.ownWordsFile();
  const size = lengthBytesUTF8(file) + 1;
  const buffer = _malloc(size);
  stringToUTF8(file, buffer, size);
  return buffer;
});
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
