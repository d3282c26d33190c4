/*
 * Builds, for one word length, a hash table that takes a pattern with one '-' straight to the
 * dictionary lines it fits. The constructor picks the lines, keys each one once per letter
 * position, sorts the keys and stores ranges of line numbers in an open-addressed table. The keys
 * made here must equal those KeyOfPattern makes in the header, number for number, or a lookup
 * finds nothing. LengthIndexFor builds an index at the first request and leaves it with the
 * snapshot for later calls.
 */
#include "search/dictionary/scan_index.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace vorta {

std::size_t ScanLineLimit(int length) {
  switch (length) {
    case 5: return 2241;
    case 4: return 1001;
    case 2: return 121;
    default: return 0;  // three letters: the whole file
  }
}

// The position plus one leads, so a key is never 0, the mark of a free slot. Bytes C0 C1 C2 with
// the dash at 1 give 0x02C0C2.
std::uint64_t LengthIndex::Key(std::string_view text, std::size_t dash) {
  std::uint64_t key = static_cast<std::uint64_t>(dash) + 1;
  for (std::size_t j = 0; j < text.size(); ++j) {
    if (j == dash) continue;
    key = (key << 8) | static_cast<unsigned char>(text[j]);
  }
  return key;
}

LengthIndex::LengthIndex(const DictionaryText& text, int length) : length_(length) {
  const std::size_t limit = ScanLineLimit(length);
  lines_examined_ = limit == 0 ? text.LineCount() : std::min(limit, text.LineCount());
  const auto size = static_cast<std::size_t>(length);
  for (std::size_t i = 0; i < lines_examined_; ++i) {
    const std::string_view line = text.Line(i);
    if (line.size() == size && IsCapitalWord(line)) {
      lines_.push_back(static_cast<std::uint32_t>(i));
    }
  }
  lines_.shrink_to_fit();
  // A key has room for the position and seven letters in 64 bits. For longer words the table stays
  // empty, and TryLookUp returns false, so the caller compares the lines one by one.
  if (length < 1 || length > kMaxKeyedLength || lines_.empty()) return;

  // Every line stands under each of its positions as the place of the '-'.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> entries;
  entries.reserve(lines_.size() * size);
  for (const std::uint32_t line : lines_) {
    for (std::size_t dash = 0; dash < size; ++dash) {
      entries.emplace_back(Key(text.Line(line), dash), line);
    }
  }
  // Sorting brings equal keys together and puts the line numbers within a key in ascending order.
  std::sort(entries.begin(), entries.end());

  std::size_t keys = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i == 0 || entries[i].first != entries[i - 1].first) ++keys;
  }
  // At least 16 slots and at most half of them used: 9 keys need 18, so 32 are taken. The free
  // slots are what ends the probing loops here and in Find.
  slot_bits_ = 4;
  while ((std::size_t{1} << slot_bits_) < 2 * keys) ++slot_bits_;
  slots_.assign(std::size_t{1} << slot_bits_, Slot{});
  const std::size_t mask = slots_.size() - 1;

  matches_.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size();) {
    const std::uint64_t key = entries[i].first;
    const auto begin = static_cast<std::uint32_t>(matches_.size());
    for (; i < entries.size() && entries[i].first == key; ++i) {
      matches_.push_back(entries[i].second);
    }
    // Each key comes here once, so the first free slot from its home onwards is its place.
    std::size_t at = SlotOf(key);
    while (slots_[at].key != 0) at = (at + 1) & mask;
    slots_[at] = Slot{key, begin, static_cast<std::uint32_t>(matches_.size())};
  }
}

std::size_t LengthIndex::LookUpDash(std::string_view pattern) const {
  constexpr std::size_t kNone = std::string_view::npos;
  if (length_ > kMaxKeyedLength || pattern.size() != static_cast<std::size_t>(length_)) {
    return kNone;
  }
  std::size_t dash = kNone;
  for (std::size_t j = 0; j < pattern.size(); ++j) {
    if (pattern[j] != '-') continue;
    if (dash != kNone) return kNone;
    dash = j;
  }
  return dash;
}

std::span<const std::uint32_t> LengthIndex::LookUp(std::string_view pattern,
                                                   std::size_t dash) const {
  return Find(Key(pattern, dash));
}

std::size_t LengthIndex::MemoryBytes() const {
  return sizeof(*this) + (lines_.capacity() + matches_.capacity()) * sizeof(std::uint32_t) +
         slots_.capacity() * sizeof(Slot);
}

namespace {

// The indexes of one snapshot by length, kept with the snapshot. The
// lengths of words come first: every cell of a pass asks.
struct ScanIndexes {
  static constexpr int kDirect = 16;
  std::array<std::unique_ptr<LengthIndex>, kDirect> direct;
  std::map<int, std::unique_ptr<LengthIndex>> others;

  std::unique_ptr<LengthIndex>& Slot(int length) {
    // Lengths 0 to 15 index the array, others go to the map. The pointer is null until the caller
    // fills it through the reference.
    return length >= 0 && length < kDirect ? direct[static_cast<std::size_t>(length)]
                                           : others[length];
  }
};

}  // namespace

const LengthIndex& LengthIndexFor(const std::shared_ptr<const DictionaryText>& text, int length) {
  const DictionaryText& snapshot = text ? *text : *DictionaryText::Empty();
  std::unique_ptr<LengthIndex>& index = snapshot.Derived<ScanIndexes>().Slot(length);
  if (!index) index = std::make_unique<LengthIndex>(snapshot, length);
  return *index;
}

std::size_t ScanIndexMemoryBytes(const std::shared_ptr<const DictionaryText>& text) {
  std::size_t bytes = 0;
  for (int length = 2; length <= 5; ++length) {
    bytes += LengthIndexFor(text, length).MemoryBytes();
  }
  return bytes;
}

}  // namespace vorta
