#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_text.h"
#include "platform/capitals.h"

namespace vorta {

// Lines a scan for words of `length` letters examines, counted from line 1
// whatever their length; 0 means the whole file.
std::size_t ScanLineLimit(int length);

// A pattern fits a line of its own length when every character is '-' or
// the line's character, byte for byte.
inline bool PatternFits(std::string_view pattern, std::string_view line) {
  if (pattern.size() != line.size()) return false;
  for (std::size_t j = 0; j < pattern.size(); ++j) {
    if (pattern[j] != '-' && pattern[j] != line[j]) return false;
  }
  return true;
}

// The lines of one word length that a scan examines, with a lookup from a
// pattern holding exactly one '-' to the lines it fits. Built once per
// dictionary snapshot and length.
class LengthIndex {
 public:
  LengthIndex(const DictionaryText& text, int length);

  int Length() const { return length_; }
  // Lines the scan examines: the line limit, or fewer in a short file.
  std::size_t LinesExamined() const { return lines_examined_; }
  // Numbers (from 0) of the examined lines of this length, ascending.
  const std::vector<std::uint32_t>& Lines() const { return lines_; }

  // The position of the pattern's only '-' when the pattern can be looked
  // up: it has the index's length and exactly one '-', and the length is
  // small enough to be keyed. npos otherwise.
  std::size_t LookUpDash(std::string_view pattern) const;
  bool CanLookUp(std::string_view pattern) const {
    return LookUpDash(pattern) != std::string_view::npos;
  }
  // Numbers of the examined lines that the pattern fits, ascending.
  // Only for a pattern that CanLookUp; `dash` is its LookUpDash.
  std::span<const std::uint32_t> LookUp(std::string_view pattern, std::size_t dash) const;
  std::span<const std::uint32_t> LookUp(std::string_view pattern) const {
    return LookUp(pattern, pattern.find('-'));
  }
  // LookUpDash and LookUp in one reading of the pattern: false when it
  // cannot be looked up, else its lines in `lines`. Inline: every pattern
  // of every cell comes through here.
  bool TryLookUp(std::string_view pattern, std::span<const std::uint32_t>& lines) const {
    if (pattern.size() != static_cast<std::size_t>(length_)) return false;
    std::uint64_t key = 0;
    bool keyed = false;
    switch (length_) {
      case 1: keyed = KeyOfPattern<1>(pattern.data(), key); break;
      case 2: keyed = KeyOfPattern<2>(pattern.data(), key); break;
      case 3: keyed = KeyOfPattern<3>(pattern.data(), key); break;
      case 4: keyed = KeyOfPattern<4>(pattern.data(), key); break;
      case 5: keyed = KeyOfPattern<5>(pattern.data(), key); break;
      case 6: keyed = KeyOfPattern<6>(pattern.data(), key); break;
      case 7: keyed = KeyOfPattern<7>(pattern.data(), key); break;
      case 8: keyed = KeyOfPattern<8>(pattern.data(), key); break;
      default: return false;  // longer than kMaxKeyedLength
    }
    if (!keyed) return false;
    lines = Find(key);
    return true;
  }

  std::size_t MemoryBytes() const;

 private:
  struct Slot {
    std::uint64_t key = 0;  // 0: free
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
  };
  static constexpr int kMaxKeyedLength = 8;

  // The letters around the '-' at `dash`, with the position, in one number;
  // never 0.
  static std::uint64_t Key(std::string_view text, std::size_t dash);
  // Key's number for a pattern of N bytes, built as the bytes go by without
  // a branch on them; whether the pattern holds exactly one '-'.
  template <std::size_t N>
  static bool KeyOfPattern(const char* pattern, std::uint64_t& key) {
    std::uint64_t letters = 0;
    std::uint64_t dash = 0;
    int dashes = 0;
    for (std::size_t j = 0; j < N; ++j) {
      const auto byte = static_cast<unsigned char>(pattern[j]);
      const bool is_dash = byte == '-';
      dashes += is_dash ? 1 : 0;
      dash = is_dash ? j : dash;
      letters = is_dash ? letters : (letters << 8) | byte;
    }
    key = ((dash + 1) << (8 * (N - 1))) | letters;
    return dashes == 1;
  }
  std::size_t SlotOf(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - slot_bits_));
  }
  std::span<const std::uint32_t> Find(std::uint64_t key) const {
    if (slots_.empty()) return {};
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = SlotOf(key); slots_[at].key != 0; at = (at + 1) & mask) {
      if (slots_[at].key == key) {
        return {matches_.data() + slots_[at].begin, slots_[at].end - slots_[at].begin};
      }
    }
    return {};
  }

  int length_;
  std::size_t lines_examined_ = 0;
  std::vector<std::uint32_t> lines_;
  // Line numbers grouped by key, each group ascending; a slot holds a range.
  std::vector<std::uint32_t> matches_;
  std::vector<Slot> slots_;
  int slot_bits_ = 0;
};

// The index of a snapshot for one length, built at the first request and
// kept with the snapshot (DictionaryText::Derived) for as long as it lives;
// an empty snapshot for null. Single-threaded.
const LengthIndex& LengthIndexFor(const std::shared_ptr<const DictionaryText>& text, int length);

// Bytes held by the indexes of the snapshot for the lengths 2 to 5, building
// them as needed.
std::size_t ScanIndexMemoryBytes(const std::shared_ptr<const DictionaryText>& text);

}  // namespace vorta
