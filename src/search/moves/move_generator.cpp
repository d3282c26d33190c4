#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <utility>

#include "search/moves/moves.h"

namespace vorta {
namespace {

constexpr int kCells = 25;
constexpr std::int8_t kOpen = -1;     // an empty cell: room for the new letter
constexpr std::int8_t kBlocked = -2;  // a byte that is no letter of any word

constexpr int RowOf(int cell) { return cell / 5 + 2; }
constexpr int ColOf(int cell) { return cell % 5 + 2; }

// A move as a number that sorts as MoveOrder does: longer words first, then
// the word (its end node: a level of the trie is in word order), the cell
// (cells count as the row and column digits do) and the letter.
std::uint64_t MoveKey(int length, std::uint32_t node, int cell, int letter) {
  return static_cast<std::uint64_t>(kMaxMoveLength - length) << 42 |
         static_cast<std::uint64_t>(node) << 10 | static_cast<std::uint64_t>(cell) << 5 |
         static_cast<std::uint64_t>(letter);
}
std::uint32_t NodeOf(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 10); }

// One way to trace a move.
struct Found {
  std::uint64_t key;
  std::array<std::uint8_t, kMaxMoveLength> cells;
  std::uint8_t length;
  std::uint8_t open_cell;
  std::uint8_t letter;
};

// The cells next to each cell, as bits: taken lowest first, they come up,
// left, right, down, the order in which paths come out least first.
constexpr std::array<std::uint32_t, kCells> kNeighbours = [] {
  std::array<std::uint32_t, kCells> of{};
  for (int cell = 0; cell < kCells; ++cell) {
    const int r = cell / 5;
    const int c = cell % 5;
    if (r > 0) of[cell] |= std::uint32_t{1} << (cell - 5);
    if (c > 0) of[cell] |= std::uint32_t{1} << (cell - 1);
    if (c < 4) of[cell] |= std::uint32_t{1} << (cell + 1);
    if (r < 4) of[cell] |= std::uint32_t{1} << (cell + 5);
  }
  return of;
}();

// Walks the trie along every board path from every cell. Start cells and
// steps go in increasing cell order, so the paths of one move come out in
// increasing order: the first is its least.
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
        if (child != MoveIndex::kNone) StepOn(cell, child, 0, 0);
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
      for (std::uint32_t next = kNeighbours[cell]; next != 0; next &= next - 1) {
        const int n = std::countr_zero(next);
        if (cells_[n] >= 0) around_[cell] |= std::uint32_t{1} << cells_[n];
        if (cells_[n] == kOpen) open_near_ |= std::uint32_t{1} << cell;
      }
    }
  }

  // Takes `cell` into the path after `depth` cells, the trie at `node`
  // numbered `id`: records the move the path makes, if it makes one, and
  // says whether the board can continue it. On a crowded board most steps
  // lead nowhere, and this rules them out before they cost a call.
  bool Take(int cell, std::uint32_t id, MoveIndex::Node node, int depth) {
    path_[depth++] = static_cast<std::uint8_t>(cell);
    if (open_cell_ >= 0 && depth >= kMinMoveLength && node.EndsWord()) Record(id, depth);
    if (depth == kMaxMoveLength || node.Letters() == 0) return false;
    return (node.Letters() & around_[cell]) != 0 ||
           (open_cell_ < 0 && (open_near_ >> cell & 1) != 0);
  }

  void StepOn(int cell, std::uint32_t id, int depth, std::uint32_t visited) {
    const MoveIndex::Node node = index_.At(id);
    if (Take(cell, id, node, depth)) {
      Extend(cell, node, depth + 1, visited | std::uint32_t{1} << cell);
    }
  }

  // Steps from `cell`, the last of `depth`, onto every neighbour off the
  // path. Kept out of line so that the steps around it, most of which end
  // at once, are made in line instead.
  [[gnu::noinline]] void Extend(int cell, MoveIndex::Node node, int depth, std::uint32_t visited) {
    for (std::uint32_t next = kNeighbours[cell] & ~visited; next != 0; next &= next - 1) {
      const int n = std::countr_zero(next);
      const std::int8_t v = cells_[n];
      if (v >= 0) {
        const std::uint32_t child = node.Child(v);
        if (child != MoveIndex::kNone) StepOn(n, child, depth, visited);
      } else if (v == kOpen && open_cell_ < 0) {
        EnterOpen(n, node, depth, visited);
      }
    }
  }

  // Puts every letter that continues a word from `node` into the open cell.
  void EnterOpen(int cell, MoveIndex::Node node, int depth, std::uint32_t visited) {
    std::uint32_t letters = node.Letters();
    std::uint32_t child = node.FirstChild();
    open_cell_ = cell;
    for (; letters != 0; letters &= letters - 1, ++child) {
      letter_ = static_cast<std::uint8_t>(std::countr_zero(letters));
      StepOn(cell, child, depth, visited);
    }
    open_cell_ = -1;
  }

  void Record(std::uint32_t id, int depth) {
    Found found{MoveKey(depth, id, open_cell_, letter_),
                {},
                static_cast<std::uint8_t>(depth),
                static_cast<std::uint8_t>(open_cell_),
                letter_};
    std::copy(path_.begin(), path_.begin() + depth, found.cells.begin());
    out_.push_back(found);
  }

  const MoveIndex& index_;
  std::vector<Found>& out_;
  std::array<std::int8_t, kCells> cells_{};
  std::array<std::uint32_t, kCells> around_{};  // letters next to a cell, as bits
  std::uint32_t open_near_ = 0;                 // cells an open cell touches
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

// Each cell's row and column digits, as a path writes them.
constexpr std::array<std::array<char, 2>, kCells> kCellDigits = [] {
  std::array<std::array<char, 2>, kCells> digits{};
  for (int cell = 0; cell < kCells; ++cell) {
    digits[cell] = {static_cast<char>('0' + RowOf(cell)), static_cast<char>('0' + ColOf(cell))};
  }
  return digits;
}();

// Writes the move traced into `move`, made in place: moving a made one
// would copy its strings again. `cells` holds the board's bytes.
void WriteMove(const Found& found, const std::array<char, kCells>& cells, Move& move) {
  move.row = RowOf(found.open_cell);
  move.col = ColOf(found.open_cell);
  move.letter = static_cast<char>(0xC0 + found.letter);
  move.word.resize(found.length);
  move.path.resize(2 * std::size_t{found.length});
  for (std::size_t i = 0; i < found.length; ++i) {
    const int cell = found.cells[i];
    move.word[i] = cell == found.open_cell ? move.letter : cells[cell];
    move.path[2 * i] = kCellDigits[cell][0];
    move.path[2 * i + 1] = kCellDigits[cell][1];
  }
}

}  // namespace

// Longer words come first. The path takes no part, so moves that differ in nothing else count as
// equal and end up side by side, as the duplicate removal in MergeMoves needs.
bool MoveOrder(const Move& a, const Move& b) {
  if (a.word.size() != b.word.size()) return a.word.size() > b.word.size();
  if (a.word != b.word) return a.word < b.word;  // char_traits<char>: unsigned bytes
  if (a.row != b.row) return a.row < b.row;
  if (a.col != b.col) return a.col < b.col;
  return static_cast<unsigned char>(a.letter) < static_cast<unsigned char>(b.letter);
}

void MergeMoves(std::vector<Move>& moves, std::vector<Move> more) {
  if (more.empty()) return;
  // Kept as a count, because the insertion may move the storage and make an earlier iterator
  // invalid.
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
  found.reserve(512);  // a crowded board's traces
  Walker(index, board, found).Run();

  // The traces in move order, those of one move in the order they were met.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
  order.reserve(found.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    order.emplace_back(found[i].key, static_cast<std::uint32_t>(i));
  }
  std::sort(order.begin(), order.end());

  std::array<char, kCells> cells{};
  for (int cell = 0; cell < kCells; ++cell) cells[cell] = board(RowOf(cell), ColOf(cell));
  const std::vector<std::uint32_t> played_nodes = PlayedNodes(index, played);
  std::vector<Move> moves;
  moves.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto [key, at] = order[i];
    if (i > 0 && key == order[i - 1].first) continue;  // the move by a greater path
    if (std::find(played_nodes.begin(), played_nodes.end(), NodeOf(key)) != played_nodes.end()) {
      continue;
    }
    WriteMove(found[at], cells, moves.emplace_back());
  }
  return moves;
}

}  // namespace vorta
