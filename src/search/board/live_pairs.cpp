#include "search/board/live_pairs.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

#include "search/board/placements.h"
#include "search/board/shape_catalogue.h"

namespace vorta {
namespace {

constexpr int kMaxLength = 5;
// Live pairs of one cell: at most one per placement, and the abandoned one.
constexpr int kMaxLive = 8 * 40 + 1;

struct Pair {
  std::array<char, kMaxLength> letters;
  std::array<char, 2 * kMaxLength> digits;
  std::array<char, kMaxLength> back_letters;
  std::array<char, 2 * kMaxLength> back_digits;
};

// What filtering keeps at two, four and five letters: the length, no blank
// or border, exactly one '-'.
bool Fits(const Pair& pair, int size, int length) {
  if (size != length) return false;
  int dashes = 0;
  for (int i = 0; i < size; ++i) {
    const char c = pair.letters[i];
    if (c == kEmpty || c == kBorder) return false;
    dashes += c == '-';
  }
  return dashes == 1;
}

// A full placement's pair at one cell, laid out once: its board cells
// (row * 8 + col) and digits in pair order, and the digits read backwards.
struct PairCells {
  std::array<std::uint8_t, kMaxLength> cells;
  std::array<char, 2 * kMaxLength> digits;
  std::array<char, 2 * kMaxLength> back_digits;
  std::uint8_t dash_at;
  std::uint8_t size;
};

// The list's strings are rewritten cell after cell, mostly at the same
// length: then the bytes are copied without the general assignment.
template <std::size_t N>
void Put(std::string& text, const char* bytes) {
  if (text.size() == N) {
    std::memcpy(text.data(), bytes, N);
  } else {
    text.clear();  // an append into the short-string buffer costs less than assign
    text.append(bytes, N);
  }
}

class LiveList {
 public:
  void Reset(int length) {
    length_ = length;
    count_ = 0;
  }

  // A pair of `size` cells, cell i at cells(i), read off the board; the
  // empty candidate cell reads '-'.
  template <typename Cells>
  void Offer(const BoardGrid& board, int row, int col, int size, const Cells& cells) {
    if (size != length_ || count_ == kMaxLive) return;
    Pair& pair = pairs_[count_];
    for (int i = 0; i < size; ++i) {
      const auto [r, c] = cells(i);
      pair.letters[i] = r == row && c == col ? '-' : board(r, c);
      pair.digits[2 * i] = static_cast<char>('0' + r);
      pair.digits[2 * i + 1] = static_cast<char>('0' + c);
    }
    for (int i = 0; i < size; ++i) {
      pair.back_letters[i] = pair.letters[size - 1 - i];
      pair.back_digits[2 * i] = pair.digits[2 * (size - 1 - i)];
      pair.back_digits[2 * i + 1] = pair.digits[2 * (size - 1 - i) + 1];
    }
    if (Fits(pair, size, length_)) ++count_;
  }

  // A laid-out pair whose cells the caller found to hold letters other than
  // '-': it fits whenever it has the length.
  void OfferLaidOut(const BoardGrid& board, const PairCells& laid) {
    if (laid.size != length_ || count_ == kMaxLive) return;
    if (length_ == 5) {
      OfferLaidOutAs<5>(board, laid);
    } else {
      OfferLaidOutAs<4>(board, laid);
    }
  }

  // The live pairs, then each read backwards, as compaction orders them.
  void Write(GameState& s) const {
    switch (length_) {
      case 2: WriteAs<2>(s); break;
      case 4: WriteAs<4>(s); break;
      default: WriteAs<5>(s); break;
    }
  }

 private:
  template <int N>
  void OfferLaidOutAs(const BoardGrid& board, const PairCells& laid) {
    Pair& pair = pairs_[count_++];
    for (int i = 0; i < N; ++i) {
      const char letter = board(laid.cells[i] >> 3, laid.cells[i] & 7);
      pair.letters[i] = letter;
      pair.back_letters[N - 1 - i] = letter;
    }
    // The candidate cell, read as empty above.
    pair.letters[laid.dash_at] = '-';
    pair.back_letters[N - 1 - laid.dash_at] = '-';
    pair.digits = laid.digits;
    pair.back_digits = laid.back_digits;
  }

  template <std::size_t N>
  void WriteAs(GameState& s) const {
    const auto count = static_cast<std::size_t>(count_);
    if (count > 0) {  // grow first: references into the lists stay valid
      (void)s.SearchListA[2 * count];
      (void)s.SearchListB[2 * count];
    }
    for (std::size_t k = 0; k < count; ++k) {
      const Pair& pair = pairs_[k];
      Put<N>(s.SearchListA[k + 1], pair.letters.data());
      Put<2 * N>(s.SearchListB[k + 1], pair.digits.data());
      Put<N>(s.SearchListA[count + k + 1], pair.back_letters.data());
      Put<2 * N>(s.SearchListB[count + k + 1], pair.back_digits.data());
    }
    s.PatternCount = 2 * count_;
  }

  int length_ = 0;
  int count_ = 0;
  std::array<Pair, kMaxLive> pairs_;
};

// The placements at (row, col) whose walk stays on the board and ends in a
// cap, the others being given up on any board: their walk cells, side by
// side for a quick test, and their full pairs laid out.
// Walks as bits, in placement order: PlacementsOf(5) has 192.
constexpr int kWalkWords = 4;
using WalkBits = std::array<std::uint64_t, kWalkWords>;

struct OnBoard {
  std::vector<CellSet> walks;
  std::vector<CellSet> successors;  // 0 without a successor
  std::vector<PairCells> pairs;
  // Every walk, and for each board cell some walk reads (row * 8 + col) the
  // walks that read it: a cell without a letter strikes them all at once.
  WalkBits all{};
  std::vector<std::uint8_t> read_cells;
  std::vector<WalkBits> readers;
};

void AddReaders(OnBoard& table) {
  if (table.walks.size() > 64 * kWalkWords) throw std::logic_error("too many placements");
  std::array<WalkBits, 64> by_cell{};
  CellSet read = 0;
  for (std::size_t n = 0; n < table.walks.size(); ++n) {
    const std::uint64_t bit = std::uint64_t{1} << (n % 64);
    table.all[n / 64] |= bit;
    read |= table.walks[n];
    for (int cell = 0; cell < 64; ++cell) {
      if ((table.walks[n] >> cell) & 1) by_cell[cell][n / 64] |= bit;
    }
  }
  for (int cell = 0; cell < 64; ++cell) {
    if (((read >> cell) & 1) == 0) continue;
    table.read_cells.push_back(static_cast<std::uint8_t>(cell));
    table.readers.push_back(by_cell[cell]);
  }
}

PairCells LayOut(const Placement& placement, int row, int col) {
  PairCells laid{};
  const int walked = placement.walk_length;
  laid.size = static_cast<std::uint8_t>(walked + 1 + (placement.has_successor ? 1 : 0));
  laid.dash_at = static_cast<std::uint8_t>(walked);
  if (laid.size > kMaxLength) return laid;  // never fits: Offer drops it by its size
  for (int i = 0; i < laid.size; ++i) {
    int r = row;
    int c = col;
    if (i < walked) {
      r += placement.walk[walked - 1 - i].rows;
      c += placement.walk[walked - 1 - i].cols;
    } else if (i > walked) {
      r += placement.successor.rows;
      c += placement.successor.cols;
    }
    laid.cells[i] = static_cast<std::uint8_t>(r * 8 + c);
    laid.digits[2 * i] = static_cast<char>('0' + r);
    laid.digits[2 * i + 1] = static_cast<char>('0' + c);
  }
  for (int i = 0; i < laid.size; ++i) {
    laid.back_digits[2 * i] = laid.digits[2 * (laid.size - 1 - i)];
    laid.back_digits[2 * i + 1] = laid.digits[2 * (laid.size - 1 - i) + 1];
  }
  return laid;
}

const OnBoard* OnBoardPlacements(int length, int row, int col) {
  static const auto kTables = [] {
    std::array<std::array<OnBoard, 25>, 2> tables;
    for (int l = 4; l <= 5; ++l) {
      const std::span<const Placement> placements = PlacementsOf(l);
      for (int cell = 0; cell < 25; ++cell) {
        const int r = cell / 5 + 2;
        const int c = cell % 5 + 2;
        const std::span<const CellSet> walks = WalkCellsOf(l, r, c);
        OnBoard& table = tables[l - 4][cell];
        for (std::size_t i = 0; i < walks.size(); ++i) {
          if ((walks[i] & kNoCell) != 0) continue;
          table.walks.push_back(walks[i]);
          const Placement& placement = placements[i];
          table.successors.push_back(placement.has_successor ? CellBit(r + placement.successor.rows,
                                                                       c + placement.successor.cols)
                                                             : 0);
          table.pairs.push_back(LayOut(placement, r, c));
        }
        AddReaders(table);
      }
    }
    return tables;
  }();
  if (length < 4 || length > 5 || !BoardGrid::IsInner(row, col)) return nullptr;
  return &kTables[length - 4][(row - 2) * 5 + (col - 2)];
}

// A placement's pair: the first `walked` cells of its walk, last first,
// then the candidate cell and the successor.
void OfferPlacement(LiveList& live, const BoardGrid& board, int row, int col,
                    const Placement& placement, int walked) {
  const int size = walked + 1 + (placement.has_successor ? 1 : 0);
  live.Offer(board, row, col, size, [&](int i) {
    if (i < walked) {
      const BoardOffset at = placement.walk[walked - 1 - i];
      return std::pair{row + at.rows, col + at.cols};
    }
    if (i == walked) return std::pair{row, col};
    return std::pair{row + placement.successor.rows, col + placement.successor.cols};
  });
}

}  // namespace

BoardCellSets CellSetsOf(const BoardGrid& board) {
  BoardCellSets sets;
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      if (board.HoldsLetter(r, c)) sets.letters |= CellBit(r, c);
    }
  }
  for (int r = 2; r <= 6; ++r) {
    for (int c = 2; c <= 6; ++c) {
      if (board(r, c) == '-') sets.dashes |= CellBit(r, c);
    }
  }
  return sets;
}

void ListLivePairs(GameState& s, int length) { ListLivePairs(s, length, CellSetsOf(s.Board)); }

void ListLivePairs(GameState& s, int length, const BoardCellSets& sets) {
  const BoardGrid& board = s.Board;
  const int row = s.SearchRow;
  const int col = s.SearchCol;
  LiveList live;  // about 10 KB of pairs, none initialised until written
  live.Reset(length);

  if (length == 2) {
    constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : kSteps) {
      live.Offer(board, row, col, 2, [&](int i) {
        return i == 0 ? std::pair{row, col} : std::pair{row + step[0], col + step[1]};
      });
    }
    s.PathCount = 4;
    live.Write(s);
    return;
  }

  const std::span<const Placement> placements = PlacementsOf(length);
  const std::span<const CellSet> walks = WalkCellsOf(length, row, col);
  const CellSet letter_cells = sets.letters;
  const CellSet dash_cells = sets.dashes;
  const CellSet no_letter = ~letter_cells;
  int kept = 0;
  const bool last_abandoned = !walks.empty() && (walks.back() & no_letter) != 0;
  if (const OnBoard* on_board = OnBoardPlacements(length, row, col)) {
    // The walks whose cells all hold letters, in placement order.
    WalkBits readable = on_board->all;
    for (std::size_t u = 0; u < on_board->read_cells.size(); ++u) {
      if ((letter_cells >> on_board->read_cells[u]) & 1) continue;
      for (int w = 0; w < kWalkWords; ++w) readable[w] &= ~on_board->readers[u][w];
    }
    for (int w = 0; w < kWalkWords; ++w) {
      for (std::uint64_t bits = readable[w]; bits != 0; bits &= bits - 1) {
        const auto n = static_cast<std::size_t>(64 * w + __builtin_ctzll(bits));
        ++kept;
        // Most pairs die of their successor or of a second '-': tell by the
        // cell sets before reading any letter.
        if ((on_board->walks[n] & dash_cells) != 0) continue;
        const CellSet successor = on_board->successors[n];
        if (successor != 0 && (successor & letter_cells & ~dash_cells) == 0) continue;
        live.OfferLaidOut(board, on_board->pairs[n]);
      }
    }
  }
  if (last_abandoned) {
    // Its unfinished pair stands behind the kept ones and is mirrored too.
    const Placement& last = placements.back();
    int walked = 0;
    while (walked < last.walk_length &&
           board.HoldsLetter(row + last.walk[walked].rows, col + last.walk[walked].cols)) {
      ++walked;
    }
    OfferPlacement(live, board, row, col, last, walked);
  }
  s.PathCount = kept;
  for (int r = 1; r <= 3; ++r) s.ShapeCodes[r].clear();
  s.ShapeNumber = kShapeLengthDone;
  live.Write(s);
}

}  // namespace vorta
