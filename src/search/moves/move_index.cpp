/*
 * Packs the dictionary's playable words into a trie in one flat array, which the move search walks
 * letter by letter. The constructor filters, sorts and deduplicates the words, and Build then
 * splits the sorted range by its next letter, level by level. The finished index is kept with its
 * dictionary snapshot and shared by later requests.
 */
#include "search/moves/move_index.h"

#include <algorithm>

namespace vorta {

bool IsMoveWord(std::string_view line) {
  if (line.size() < kMinMoveLength || line.size() > kMaxMoveLength) return false;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0xC0 || byte > 0xDF) return false;
  }
  return true;
}

MoveIndex::MoveIndex(const DictionaryText& text) {
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < text.LineCount(); ++i) {
    const std::string_view line = text.Line(i);
    if (IsMoveWord(line)) words.push_back(line);
  }
  std::sort(words.begin(), words.end(), [](std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
  });
  // Build steps over one ending word per node. A duplicate left in would be read past its last
  // letter.
  words.erase(std::unique(words.begin(), words.end()), words.end());
  words_ = words.size();
  nodes_.emplace_back();
  Build(kRoot, words, 0, words.size(), 0);
  nodes_.shrink_to_fit();
}

// The words begin..end share their first `depth` letters, the path to `node`.
void MoveIndex::Build(std::uint32_t node, const std::vector<std::string_view>& words,
                      std::size_t begin, std::size_t end, std::size_t depth) {
  if (begin < end && words[begin].size() == depth) {
    // One field holds both the word flag and the number of the first child, so both are put in
    // with |=.
    nodes_[node].first |= kWordBit;
    ++begin;  // sorted: the word that ends here comes first
  }
  if (begin == end) return;
  std::uint32_t letters = 0;
  for (std::size_t i = begin; i < end; ++i) {
    letters |= std::uint32_t{1} << LetterIndex(words[i][depth]);
  }
  // All children get their places before any of them is built, so siblings stay adjacent and are
  // found by counting from the first. The resize may move the array, which is why nodes are named
  // by number and not by reference.
  const auto first = static_cast<std::uint32_t>(nodes_.size());
  nodes_[node].letters = letters;
  nodes_[node].first |= first;
  nodes_.resize(nodes_.size() + static_cast<std::size_t>(__builtin_popcount(letters)));
  std::uint32_t child = first;
  for (std::size_t i = begin; i < end; ++child) {
    const char letter = words[i][depth];
    std::size_t j = i;
    while (j < end && words[j][depth] == letter) ++j;
    Build(child, words, i, j, depth + 1);
    i = j;
  }
}

std::size_t MoveIndex::MemoryBytes() const {
  return sizeof(*this) + nodes_.capacity() * sizeof(Node);
}

namespace {

// The index of one snapshot, kept with the snapshot.
struct MoveIndexSlot {
  std::unique_ptr<MoveIndex> index;
};

}  // namespace

const MoveIndex& MoveIndexFor(const std::shared_ptr<const DictionaryText>& text) {
  const DictionaryText& snapshot = text ? *text : *DictionaryText::Empty();
  // A reference into the snapshot's own slot, so the index made below is found there next time.
  std::unique_ptr<MoveIndex>& index = snapshot.Derived<MoveIndexSlot>().index;
  if (!index) index = std::make_unique<MoveIndex>(snapshot);
  return *index;
}

}  // namespace vorta
