#include "search/moves/move_index.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/capitals.h"

namespace vorta {
namespace {

// A move word as a number: its letters from the top, each as 1..32 in six
// bits, zeros after its end. Numbers compare as the words do, a word before
// the longer ones it begins.
constexpr int kLetterBits = 6;
constexpr std::uint64_t kLetterMask = (std::uint64_t{1} << kLetterBits) - 1;

constexpr int ShiftOf(int depth) { return (kMaxMoveLength - 1 - depth) * kLetterBits; }

// The key of a move word (IsMoveWord); 0 for any other line.
std::uint64_t MoveWordKey(std::string_view line) {
  if (line.size() < kMinMoveLength || line.size() > kMaxMoveLength) return 0;
  std::uint64_t key = 0;
  for (const char c : line) {
    const unsigned letter = static_cast<unsigned char>(c) - 0xC0u;  // as LetterIndex
    if (letter > 31) return 0;
    key = key << kLetterBits | (letter + 1);
  }
  return key << ShiftOf(static_cast<int>(line.size()) - 1);
}

// The letter at `depth` as 1..32.
int LetterAt(std::uint64_t key, int depth) {
  return static_cast<int>((key >> ShiftOf(depth)) & kLetterMask);
}

int LengthOf(std::uint64_t key) { return kMaxMoveLength - std::countr_zero(key) / kLetterBits; }

// The letters two different keys share from the start.
int SharedLength(std::uint64_t a, std::uint64_t b) {
  constexpr int kUnused = 64 - kMaxMoveLength * kLetterBits;
  return (std::countl_zero(a ^ b) - kUnused) / kLetterBits;
}

// The list comes sorted by length and then by word, a few ascending runs of
// keys: merging neighbouring runs until one is left costs little for it and
// no more than a merge sort for any other order.
void SortKeys(std::vector<std::uint64_t>& keys) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (keys[i] < keys[i - 1]) ends.push_back(i);
  }
  if (ends.empty()) return;
  ends.push_back(keys.size());
  std::vector<std::uint64_t> merged(keys.size());
  while (ends.size() > 1) {
    std::vector<std::size_t> merged_ends;
    std::size_t begin = 0;
    for (std::size_t run = 0; run < ends.size(); run += 2) {
      const std::size_t middle = ends[run];
      const std::size_t end = run + 1 < ends.size() ? ends[run + 1] : middle;
      std::merge(keys.begin() + static_cast<std::ptrdiff_t>(begin),
                 keys.begin() + static_cast<std::ptrdiff_t>(middle),
                 keys.begin() + static_cast<std::ptrdiff_t>(middle),
                 keys.begin() + static_cast<std::ptrdiff_t>(end),
                 merged.begin() + static_cast<std::ptrdiff_t>(begin));
      merged_ends.push_back(end);
      begin = end;
    }
    keys.swap(merged);
    ends.swap(merged_ends);
  }
}

}  // namespace

bool IsMoveWord(std::string_view line) {
  return line.size() >= kMinMoveLength && line.size() <= kMaxMoveLength && IsCapitalWord(line);
}

MoveIndex::MoveIndex(const DictionaryText& text) {
  std::vector<std::uint64_t> words;
  words.reserve(text.LineCount());
  for (std::size_t i = 0; i < text.LineCount(); ++i) {
    const std::uint64_t key = MoveWordKey(text.Line(i));
    if (key != 0) words.push_back(key);
  }
  SortKeys(words);
  words.erase(std::unique(words.begin(), words.end()), words.end());
  words_ = words.size();
  Build(words);
}

// In one pass over the sorted, distinct words: each makes a node for every
// letter past the prefix it shares with the word before, and these come in
// the order of their prefixes at every depth. So counting them by depth first
// places every level, and a node's children, made one after another, lie side
// by side in letter order.
void MoveIndex::Build(const std::vector<std::uint64_t>& words) {
  // The depths where a word makes nodes form one range: counted by the
  // change at both its ends.
  std::array<std::int32_t, kMaxMoveLength + 2> change{};
  std::uint64_t before = 0;
  for (const std::uint64_t word : words) {
    ++change[SharedLength(word, before) + 1];
    --change[LengthOf(word) + 1];
    before = word;
  }
  std::array<std::uint32_t, kMaxMoveLength + 1> level_first{};
  std::uint32_t count = 1;  // the root
  std::int32_t at_depth = 0;
  for (int depth = 1; depth <= kMaxMoveLength; ++depth) {
    at_depth += change[depth];
    level_first[depth] = count;
    count += static_cast<std::uint32_t>(at_depth);
  }
  nodes_.resize(count);

  std::array<std::uint32_t, kMaxMoveLength + 1> path{kRoot};  // the nodes of the last word
  before = 0;
  for (const std::uint64_t word : words) {
    const int length = LengthOf(word);
    for (int depth = SharedLength(word, before) + 1; depth <= length; ++depth) {
      const std::uint32_t id = level_first[depth]++;
      Node& parent = nodes_[path[depth - 1]];
      if (parent.letters_ == 0) parent.first_ |= id;
      parent.letters_ |= std::uint32_t{1} << (LetterAt(word, depth - 1) - 1);
      path[depth] = id;
    }
    nodes_[path[length]].first_ |= kWordBit;
    before = word;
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
