#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>

#include "search/moves/moves.h"

namespace vorta {
namespace {

constexpr int kCells = 25;
constexpr std::int8_t kOpen = -1;     // an empty cell: room for the new letter
constexpr std::int8_t kBlocked = -2;  // a byte that is no letter of any word

int RowOf(int cell) { return cell / 5 + 2; }
int ColOf(int cell) { return cell % 5 + 2; }

// A move as a number that sorts as MoveOrder does: longer words first, then
// the word (its end node: a level of the trie is in word order), the cell
// (cells count as the row and column digits do) and the letter.
std::uint64_t MoveKey(int length, std::uint32_t node, int cell, int letter) {
  return static_cast<std::uint64_t>(kMaxMoveLength - length) << 42 |
         static_cast<std::uint64_t>(node) << 10 | static_cast<std::uint64_t>(cell) << 5 |
         static_cast<std::uint64_t>(letter);
}
std::uint32_t NodeOf(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 10); }

// One move with the path it was first found by.
struct Found {
  std::uint64_t key;
  std::array<std::uint8_t, kMaxMoveLength> cells;
  std::uint8_t length;
  std::uint8_t open_cell;
  std::uint8_t letter;
};

// The keys met so far: open addressing, grown at half full.
class KeySet {
 public:
  // False when the key was there already.
  bool Insert(std::uint64_t key) {
    if (2 * (size_ + 1) > slots_.size()) Grow();
    if (!Place(key)) return false;
    ++size_;
    return true;
  }

 private:
  static constexpr std::uint64_t kEmptySlot = ~std::uint64_t{0};
  static constexpr int kFirstBits = 10;

  bool Place(std::uint64_t key) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = (key * 0x9E3779B97F4A7C15u) >> (64 - bits_);; i = (i + 1) & mask) {
      if (slots_[i] == key) return false;
      if (slots_[i] == kEmptySlot) {
        slots_[i] = key;
        return true;
      }
    }
  }

  void Grow() {
    std::vector<std::uint64_t> old(std::size_t{1} << (bits_ + 1), kEmptySlot);
    old.swap(slots_);
    ++bits_;
    for (const std::uint64_t key : old) {
      if (key != kEmptySlot) Place(key);
    }
  }

  int bits_ = kFirstBits - 1;
  std::vector<std::uint64_t> slots_;
  std::size_t size_ = 0;
};

// Neighbours in the order that makes paths come out least first: up,
// left, right, down.
struct Neighbours {
  std::array<std::array<std::int8_t, 5>, kCells> of{};
  Neighbours() {
    for (int cell = 0; cell < kCells; ++cell) {
      const int r = cell / 5;
      const int c = cell % 5;
      int n = 0;
      if (r > 0) of[cell][n++] = static_cast<std::int8_t>(cell - 5);
      if (c > 0) of[cell][n++] = static_cast<std::int8_t>(cell - 1);
      if (c < 4) of[cell][n++] = static_cast<std::int8_t>(cell + 1);
      if (r < 4) of[cell][n++] = static_cast<std::int8_t>(cell + 5);
      of[cell][n] = -1;
    }
  }
};

// Walks the trie along every board path from every cell. Start cells and
// steps go in increasing cell order, so the paths of one word come out in
// increasing order: the first that makes a move is its least.
class Walker {
 public:
  Walker(const MoveIndex& index, const BoardGrid& board, std::vector<Found>& out)
      : index_(index), out_(out) {
    for (int cell = 0; cell < kCells; ++cell) {
      const char c = board(RowOf(cell), ColOf(cell));
      const int letter = LetterIndex(c);
      cells_[cell] = c == kEmpty   ? kOpen
                     : letter >= 0 ? static_cast<std::int8_t>(letter)
                                   : kBlocked;
    }
    MapNeighbourhood();
  }

  void Run() {
    const MoveIndex::Node root = index_.At(MoveIndex::kRoot);
    for (int cell = 0; cell < kCells; ++cell) {
      const std::int8_t v = cells_[cell];
      if (v >= 0) {
        const std::uint32_t child = root.Child(v);
        if (child != MoveIndex::kNone) Enter(cell, child, index_.At(child), 0, 0);
      } else if (v == kOpen && around_[cell] != 0) {
        EnterOpen(cell, root, 0, 0);
      }
    }
  }

 private:
  // What the board offers next to each cell, whatever the path: the
  // letters there, and whether an open cell touches a cell.
  void MapNeighbourhood() {
    for (int cell = 0; cell < kCells; ++cell) {
      for (const std::int8_t n : kNeighbours.of[cell]) {
        if (n < 0) break;
        if (cells_[n] >= 0) around_[cell] |= std::uint32_t{1} << cells_[n];
        if (cells_[n] == kOpen) open_near_ |= std::uint32_t{1} << cell;
      }
    }
  }

  // Whether stepping on `cell` at `node`, the path then `depth` cells long,
  // can lead to a move: most steps on a crowded board lead nowhere, and
  // this rules them out before the step costs a call.
  bool Leads(int cell, MoveIndex::Node node, int depth) const {
    const bool open_used = open_cell_ >= 0;
    if (open_used && depth >= kMinMoveLength && node.EndsWord()) return true;
    if (depth == kMaxMoveLength) return false;
    if (!open_used && node.Letters() != 0 && (open_near_ >> cell & 1) != 0) return true;
    return (node.Letters() & around_[cell]) != 0;
  }

  // Puts every letter that continues a word from `node` into the open cell;
  // `depth` cells lie before it.
  void EnterOpen(int cell, MoveIndex::Node node, int depth, std::uint32_t visited) {
    std::uint32_t letters = node.Letters();
    std::uint32_t child = node.FirstChild();
    open_cell_ = cell;
    for (; letters != 0; letters &= letters - 1, ++child) {
      const MoveIndex::Node next = index_.At(child);
      if (!Leads(cell, next, depth + 1)) continue;
      letter_ = static_cast<std::uint8_t>(std::countr_zero(letters));
      Enter(cell, child, next, depth, visited);
    }
    open_cell_ = -1;
  }

  // Steps onto `cell` with the trie at `node`, numbered `id`, after `depth`
  // cells.
  void Enter(int cell, std::uint32_t id, MoveIndex::Node node, int depth, std::uint32_t visited) {
    path_[depth++] = static_cast<std::uint8_t>(cell);
    visited |= 1u << cell;
    if (open_cell_ >= 0 && depth >= kMinMoveLength && node.EndsWord()) Record(id, depth);
    if (depth == kMaxMoveLength || node.Letters() == 0) return;
    for (const std::int8_t n : kNeighbours.of[cell]) {
      if (n < 0) break;
      if (visited & (1u << n)) continue;
      const std::int8_t v = cells_[n];
      if (v >= 0) {
        const std::uint32_t child = node.Child(v);
        if (child == MoveIndex::kNone) continue;
        const MoveIndex::Node next = index_.At(child);
        if (Leads(n, next, depth + 1)) Enter(n, child, next, depth, visited);
      } else if (v == kOpen && open_cell_ < 0) {
        EnterOpen(n, node, depth, visited);
      }
    }
  }

  void Record(std::uint32_t id, int depth) {
    const std::uint64_t key = MoveKey(depth, id, open_cell_, letter_);
    if (!seen_.Insert(key)) return;
    Found found{key, {}, static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(open_cell_),
                letter_};
    std::copy(path_.begin(), path_.begin() + depth, found.cells.begin());
    out_.push_back(found);
  }

  static inline const Neighbours kNeighbours{};
  const MoveIndex& index_;
  std::vector<Found>& out_;
  KeySet seen_;
  std::array<std::int8_t, kCells> cells_{};
  std::array<std::uint32_t, kCells> around_{};  // letters next to a cell, as bits
  std::uint32_t open_near_ = 0;                  // cells an open cell touches
  std::array<std::uint8_t, kMaxMoveLength> path_{};
  int open_cell_ = -1;
  std::uint8_t letter_ = 0;
};

// The end nodes of the played words that are in the index.
std::vector<std::uint32_t> PlayedNodes(const MoveIndex& index,
                                       const std::vector<std::string>& played) {
  std::vector<std::uint32_t> nodes;
  for (const std::string& word : played) {
    if (!IsMoveWord(word)) continue;
    std::uint32_t node = MoveIndex::kRoot;
    for (const char c : word) {
      node = index.Child(node, LetterIndex(c));
      if (node == MoveIndex::kNone) break;
    }
    if (node != MoveIndex::kNone && index.EndsWord(node)) nodes.push_back(node);
  }
  return nodes;
}

Move MoveOf(const Found& found, const BoardGrid& board) {
  Move move;
  move.row = RowOf(found.open_cell);
  move.col = ColOf(found.open_cell);
  move.letter = static_cast<char>(0xC0 + found.letter);
  move.word.resize(found.length);
  move.path.resize(2 * std::size_t{found.length});
  for (std::size_t i = 0; i < found.length; ++i) {
    const int cell = found.cells[i];
    move.word[i] = cell == found.open_cell ? move.letter : board(RowOf(cell), ColOf(cell));
    move.path[2 * i] = static_cast<char>('0' + RowOf(cell));
    move.path[2 * i + 1] = static_cast<char>('0' + ColOf(cell));
  }
  return move;
}

}  // namespace

bool MoveOrder(const Move& a, const Move& b) {
  if (a.word.size() != b.word.size()) return a.word.size() > b.word.size();
  if (a.word != b.word) return a.word < b.word;  // char_traits<char>: unsigned bytes
  if (a.row != b.row) return a.row < b.row;
  if (a.col != b.col) return a.col < b.col;
  return static_cast<unsigned char>(a.letter) < static_cast<unsigned char>(b.letter);
}

void MergeMoves(std::vector<Move>& moves, std::vector<Move> more) {
  if (more.empty()) return;
  const std::size_t middle = moves.size();
  moves.insert(moves.end(), std::make_move_iterator(more.begin()),
               std::make_move_iterator(more.end()));
  std::inplace_merge(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(middle),
                     moves.end(), MoveOrder);
  // Each index gives a move with its least path: the same move twice is the
  // same path twice.
  moves.erase(std::unique(moves.begin(), moves.end(),
                          [](const Move& a, const Move& b) {
                            return a.word == b.word && a.row == b.row && a.col == b.col &&
                                   a.letter == b.letter;
                          }),
              moves.end());
}

std::vector<Move> GenerateMoves(const MoveIndex& index, const BoardGrid& board,
                                const std::vector<std::string>& played) {
  std::vector<Found> found;
  Walker(index, board, found).Run();
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return a.key < b.key; });

  const std::vector<std::uint32_t> played_nodes = PlayedNodes(index, played);
  std::vector<Move> moves;
  moves.reserve(found.size());
  for (const Found& f : found) {
    if (std::find(played_nodes.begin(), played_nodes.end(), NodeOf(f.key)) != played_nodes.end()) {
      continue;
    }
    moves.push_back(MoveOf(f, board));
  }
  return moves;
}

}  // namespace vorta
