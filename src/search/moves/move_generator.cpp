/*
 * Finds the moves open to a player: words traced through neighbouring cells, with exactly one
 * empty cell filled by a new letter. Walker follows the board and the word trie together, depth
 * first, and drops a path as soon as no word continues it. It collects raw traces, which
 * GenerateMoves sorts, reduces to one per word, cell and letter, and turns into moves without the
 * played words. MergeMoves joins two such lists and relies on both being sorted by MoveOrder.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "search/moves/moves.h"

namespace vorta {
namespace {

constexpr int kCells = 25;
constexpr std::int8_t kOpen = -1;     // an empty cell: room for the new letter
constexpr std::int8_t kBlocked = -2;  // a byte that is no letter of any word

// Cells count 0 to 24 row by row, while the playing field starts at row 2 and column 2 of the
// grid: cell 7 is row 3, column 4.
int RowOf(int cell) { return cell / 5 + 2; }
int ColOf(int cell) { return cell % 5 + 2; }

// One way to trace a word: the trie node it ends at stands for the word.
struct Trace {
  // Each word ends at a node of its own, so comparing nodes tells words apart without building
  // them.
  std::uint32_t node;
  std::uint8_t open_cell;
  std::uint8_t letter;
  std::uint8_t length;
  std::array<std::uint8_t, kMaxMoveLength> cells;
};

// Neighbours in the order that makes paths come out least first: up,
// left, right, down.
struct Neighbours {
  // Up to four neighbours and a closing -1, hence five places. Cell 0 holds 1, 5, -1.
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

class Walker {
 public:
  Walker(const MoveIndex& index, const BoardGrid& board, std::vector<Trace>& out)
      : index_(index), out_(out) {
    for (int cell = 0; cell < kCells; ++cell) {
      const char c = board(RowOf(cell), ColOf(cell));
      const int letter = LetterIndex(c);
      cells_[cell] = c == kEmpty   ? kOpen
                     : letter >= 0 ? static_cast<std::int8_t>(letter)
                                   : kBlocked;
    }
  }

  void Run() {
    for (int cell = 0; cell < kCells; ++cell) {
      const std::int8_t v = cells_[cell];
      if (v >= 0) {
        const std::uint32_t child = index_.Child(MoveIndex::kRoot, v);
        if (child != MoveIndex::kNone) Enter(cell, child);
      } else if (v == kOpen && Touches(cell)) {
        // A path has room for one new letter, so its next cell must already hold a letter. An
        // empty cell without such a neighbour can't start a word of two letters or more.
        EnterOpen(cell, MoveIndex::kRoot);
      }
    }
  }

 private:
  bool Touches(int cell) const {
    for (const std::int8_t n : kNeighbours.of[cell]) {
      if (n < 0) break;
      if (cells_[n] >= 0) return true;
    }
    return false;
  }

  // Puts every letter that continues a word from `node` into the open cell.
  void EnterOpen(int cell, std::uint32_t node) {
    // Bit k stands for letter k, and the children lie side by side in the same order. With bits 1
    // and 3 set, letter 1 goes with the first child and letter 3 with the one after it.
    std::uint32_t letters = index_.Letters(node);
    std::uint32_t child = index_.FirstChild(node);
    open_cell_ = cell;
    for (; letters != 0; letters &= letters - 1, ++child) {
      letter_ = static_cast<std::uint8_t>(__builtin_ctz(letters));
      Enter(cell, child);
    }
    // Back to the value it had on entry, so that the caller's next neighbours may use an empty
    // cell of their own.
    open_cell_ = -1;
  }

  // Adds the cell to the path, explores everything beyond it and takes it off again. The path,
  // depth and visited bits must be left as they were found, since the calling loop goes on with
  // them.
  void Enter(int cell, std::uint32_t node) {
    path_[depth_++] = static_cast<std::uint8_t>(cell);
    visited_ |= 1u << cell;
    // A word made wholly of letters already on the board is no move, so a trace counts only once
    // the open cell is part of it.
    if (open_cell_ >= 0 && depth_ >= kMinMoveLength && index_.EndsWord(node)) Record(node);
    // The depth test also keeps path_ within its bounds.
    if (depth_ < kMaxMoveLength && index_.Letters(node) != 0) {
      for (const std::int8_t n : kNeighbours.of[cell]) {
        if (n < 0) break;
        if (visited_ & (1u << n)) continue;
        const std::int8_t v = cells_[n];
        if (v >= 0) {
          const std::uint32_t child = index_.Child(node, v);
          // A second empty cell and a blocked cell match neither branch, and the path does not go
          // through them.
          if (child != MoveIndex::kNone) Enter(n, child);
        } else if (v == kOpen && open_cell_ < 0) {
          EnterOpen(n, node);
        }
      }
    }
    visited_ &= ~(1u << cell);
    --depth_;
  }

  void Record(std::uint32_t node) {
    Trace trace{node,
                static_cast<std::uint8_t>(open_cell_),
                letter_,
                static_cast<std::uint8_t>(depth_),
                {}};
    std::copy(path_.begin(), path_.begin() + depth_, trace.cells.begin());
    out_.push_back(trace);
  }

  static inline const Neighbours kNeighbours{};
  const MoveIndex& index_;
  std::vector<Trace>& out_;
  std::array<std::int8_t, kCells> cells_{};
  std::array<std::uint8_t, kMaxMoveLength> path_{};
  std::uint32_t visited_ = 0;
  int depth_ = 0;
  int open_cell_ = -1;
  std::uint8_t letter_ = 0;
};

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
  std::vector<Trace> traces;
  Walker(index, board, traces).Run();

  // Word, cell and letter once each, with the least path: cell numbers grow
  // as the row-column digits do, so comparing cells compares the paths.
  std::sort(traces.begin(), traces.end(), [](const Trace& a, const Trace& b) {
    // Within one word, cell and letter the least path comes first, and the loop below keeps that
    // one.
    if (a.node != b.node) return a.node < b.node;
    if (a.open_cell != b.open_cell) return a.open_cell < b.open_cell;
    if (a.letter != b.letter) return a.letter < b.letter;
    return std::lexicographical_compare(a.cells.begin(), a.cells.begin() + a.length,
                                        b.cells.begin(), b.cells.begin() + b.length);
  });
  std::vector<Move> moves;
  const Trace* last = nullptr;
  for (const Trace& trace : traces) {
    if (last != nullptr && last->node == trace.node && last->open_cell == trace.open_cell &&
        last->letter == trace.letter) {
      continue;
    }
    // Set before the played test, so further traces of a played word are skipped without being
    // spelled out again.
    last = &trace;
    Move move;
    move.row = RowOf(trace.open_cell);
    move.col = ColOf(trace.open_cell);
    // Turns the letter number back into its byte: 0 gives 0xC0, 31 gives 0xDF.
    move.letter = static_cast<char>(0xC0 + trace.letter);
    for (std::size_t i = 0; i < trace.length; ++i) {
      const int cell = trace.cells[i];
      move.word += cell == trace.open_cell ? move.letter : board(RowOf(cell), ColOf(cell));
      // Two digits per cell, row then column: cell 7 adds "34".
      move.path += static_cast<char>('0' + RowOf(cell));
      move.path += static_cast<char>('0' + ColOf(cell));
    }
    if (std::find(played.begin(), played.end(), move.word) != played.end()) continue;
    moves.push_back(std::move(move));
  }
  // The moves were made in node order, which is not the order the list is shown or merged in.
  std::sort(moves.begin(), moves.end(), MoveOrder);
  return moves;
}

}  // namespace vorta
