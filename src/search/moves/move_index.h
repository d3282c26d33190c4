#pragma once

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

// A line that can be played as a move: capitals А..Я only, within the
// lengths a player can trace.
bool IsMoveWord(std::string_view line);

// A trie of the dictionary's move words, each word once, for walking along
// board paths. A node's children lie side by side, so a node is its set of
// child letters and the place of its first child: 8 bytes.
class MoveIndex {
 public:
  explicit MoveIndex(const DictionaryText& text);

  static constexpr std::uint32_t kRoot = 0;
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  // The child of `node` by letter 0..31, or kNone.
  std::uint32_t Child(std::uint32_t node, int letter) const {
    const Node& n = nodes_[node];
    const std::uint32_t bit = std::uint32_t{1} << letter;
    if ((n.letters & bit) == 0) return kNone;
    return (n.first & kFirstMask) +
           static_cast<std::uint32_t>(__builtin_popcount(n.letters & (bit - 1)));
  }
  // The letters 0..31 that continue a word from `node`, as bits.
  std::uint32_t Letters(std::uint32_t node) const { return nodes_[node].letters; }
  // The first child; the others follow in letter order.
  std::uint32_t FirstChild(std::uint32_t node) const { return nodes_[node].first & kFirstMask; }
  // True when the path to `node` spells a word.
  bool EndsWord(std::uint32_t node) const { return (nodes_[node].first & kWordBit) != 0; }

  std::size_t NodeCount() const { return nodes_.size(); }
  std::size_t WordCount() const { return words_; }
  std::size_t MemoryBytes() const;

 private:
  struct Node {
    std::uint32_t letters = 0;
    std::uint32_t first = 0;  // first child, with the word bit on top
  };
  static constexpr std::uint32_t kWordBit = 0x80000000u;
  static constexpr std::uint32_t kFirstMask = 0x7FFFFFFFu;

  void Build(std::uint32_t node, const std::vector<std::string_view>& words, std::size_t begin,
             std::size_t end, std::size_t depth);

  std::vector<Node> nodes_;
  std::size_t words_ = 0;
};

// The index of a dictionary snapshot, built at the first request and kept
// with the snapshot (DictionaryText::Derived) for as long as it lives; an
// empty snapshot for null. Single-threaded.
const MoveIndex& MoveIndexFor(const std::shared_ptr<const DictionaryText>& text);

}  // namespace vorta
