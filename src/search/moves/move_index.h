#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_text.h"

namespace vorta {

// The longest word a player can enter: the traced letters hold ten.
inline constexpr int kMaxMoveLength = 10;
inline constexpr int kMinMoveLength = 2;

// Letters А..Я, Windows-1251 0xC0..0xDF, as 0..31; -1 for any other byte,
// the small letters 0xE0..0xFF among them: the index shifts by the letter.
inline int LetterIndex(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0xC0 && byte <= 0xDF ? byte - 0xC0 : -1;
}

// How many letters a set of letter bits holds. The x86-64 baseline has no
// population count instruction, and there the compiler would call a library
// routine for it: a few shifts and adds cost less. Builds that have the
// instruction (WebAssembly, ARM64, x86 with -mpopcnt) use it.
inline int LetterCount(std::uint32_t bits) {
#if defined(__POPCNT__) || defined(__wasm__) || defined(__aarch64__)
  return std::popcount(bits);
#else
  bits -= (bits >> 1) & 0x55555555u;
  bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
  return static_cast<int>((((bits + (bits >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
#endif
}

// A line that can be played as a move: capitals А..Я only, within the
// lengths a player can trace.
bool IsMoveWord(std::string_view line);

// A trie of the dictionary's move words, each word once, for walking along
// board paths. A node is its set of child letters and the place of its first
// child, the others following in letter order: 8 bytes. The nodes lie level
// by level, each level in the order of the prefixes its nodes spell, so two
// words of one length compare as the numbers of their end nodes do.
class MoveIndex {
 public:
  explicit MoveIndex(const DictionaryText& text);

  static constexpr std::uint32_t kRoot = 0;
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  // One node, read once and asked several times along a walk.
  class Node {
   public:
    // The letters 0..31 that continue a word from here, as bits.
    std::uint32_t Letters() const { return letters_; }
    // The first child; the others follow in letter order.
    std::uint32_t FirstChild() const { return first_ & kFirstMask; }
    // True when the path here spells a word.
    bool EndsWord() const { return (first_ & kWordBit) != 0; }
    // The child by letter 0..31, or kNone.
    std::uint32_t Child(int letter) const {
      const std::uint32_t bit = std::uint32_t{1} << letter;
      if ((letters_ & bit) == 0) return kNone;
      return FirstChild() + static_cast<std::uint32_t>(LetterCount(letters_ & (bit - 1)));
    }

   private:
    friend class MoveIndex;
    // No initialisers: a vector of nodes is made zero in one sweep.
    std::uint32_t letters_;
    std::uint32_t first_;  // first child, with the word bit on top
  };

  Node At(std::uint32_t node) const { return nodes_[node]; }
  std::uint32_t Child(std::uint32_t node, int letter) const { return nodes_[node].Child(letter); }
  std::uint32_t Letters(std::uint32_t node) const { return nodes_[node].Letters(); }
  bool EndsWord(std::uint32_t node) const { return nodes_[node].EndsWord(); }

  std::size_t NodeCount() const { return nodes_.size(); }
  std::size_t WordCount() const { return words_; }
  std::size_t MemoryBytes() const;

 private:
  static constexpr std::uint32_t kWordBit = 0x80000000u;
  static constexpr std::uint32_t kFirstMask = 0x7FFFFFFFu;

  void Build(const std::vector<std::uint64_t>& words);

  std::vector<Node> nodes_;
  std::size_t words_ = 0;
};

// The index of a dictionary snapshot, built at the first request and kept
// with the snapshot (DictionaryText::Derived) for as long as it lives; an
// empty snapshot for null. Single-threaded.
const MoveIndex& MoveIndexFor(const std::shared_ptr<const DictionaryText>& text);

}  // namespace vorta
