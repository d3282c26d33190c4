#include "dictionary/dictionary_text.h"

#include <limits>

namespace vorta {

std::shared_ptr<const DictionaryText> DictionaryText::Parse(std::string bytes) {
  auto text = std::make_shared<DictionaryText>();
  const std::size_t end_mark = bytes.find('\x1A');
  if (end_mark != std::string::npos) bytes.resize(end_mark);
  // Offsets are 32-bit; a larger file is read up to 4 GiB, which no word
  // list comes near.
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
    bytes.resize(std::numeric_limits<std::uint32_t>::max());
  }
  std::size_t pos = 0;
  const std::size_t size = bytes.size();
  while (pos < size) {
    std::size_t stop = pos;
    while (stop < size && bytes[stop] != '\r' && bytes[stop] != '\n') ++stop;
    text->starts_.push_back(static_cast<std::uint32_t>(pos));
    text->lengths_.push_back(static_cast<std::uint32_t>(stop - pos));
    pos = stop;
    if (pos < size && bytes[pos] == '\r') {
      ++pos;
      if (pos < size && bytes[pos] == '\n') ++pos;
    } else if (pos < size) {
      ++pos;
    }
  }
  text->starts_.shrink_to_fit();
  text->lengths_.shrink_to_fit();
  text->bytes_ = std::move(bytes);
  text->bytes_.shrink_to_fit();
  return text;
}

std::shared_ptr<const DictionaryText> DictionaryText::Empty() {
  static const auto empty = Parse(std::string());
  return empty;
}

std::size_t DictionaryText::MemoryBytes() const {
  return sizeof(*this) + bytes_.capacity() +
         (starts_.capacity() + lengths_.capacity()) * sizeof(std::uint32_t);
}

}  // namespace vorta
