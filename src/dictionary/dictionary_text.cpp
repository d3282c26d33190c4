#include "dictionary/dictionary_text.h"

#include <array>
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
  // Lines end at CR LF, LF or CR. A line's bytes are skipped through a table
  // of the bytes that may end one: the list is read at every start, and two
  // comparisons a byte cost more than the rest of the reading together. The
  // string's terminating NUL stops the last line; a NUL within the text is a
  // byte of its line.
  static constexpr auto kMayEnd = [] {
    std::array<bool, 256> may_end{};
    may_end['\r'] = may_end['\n'] = may_end['\0'] = true;
    return may_end;
  }();
  const std::size_t size = bytes.size();
  const auto* const data = reinterpret_cast<const unsigned char*>(bytes.c_str());
  // About eleven bytes a line in a word list.
  text->starts_.reserve(size / 8 + 1);
  text->lengths_.reserve(size / 8 + 1);
  std::size_t pos = 0;
  while (pos < size) {
    std::size_t stop = pos;
    do {
      while (!kMayEnd[data[stop]]) ++stop;
    } while (stop < size && data[stop] == '\0' && ++stop);
    text->starts_.push_back(static_cast<std::uint32_t>(pos));
    text->lengths_.push_back(static_cast<std::uint32_t>(stop - pos));
    pos = stop;
    if (pos < size && data[pos] == '\r') {
      ++pos;
      if (pos < size && data[pos] == '\n') ++pos;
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
