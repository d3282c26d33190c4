#include "search/board/live_pairs.h"

#include <array>
#include <cstdint>
#include <span>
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
    if (Fits(pair, size, length_)) ++count_;
  }

  // The live pairs, then each read backwards, as compaction orders them.
  void Write(GameState& s) const {
    const auto size = static_cast<std::size_t>(length_);
    if (count_ > 0) {  // grow first: references into the lists stay valid
      (void)s.SearchListA[2 * static_cast<std::size_t>(count_)];
      (void)s.SearchListB[2 * static_cast<std::size_t>(count_)];
    }
    for (int k = 0; k < count_; ++k) {
      const Pair& pair = pairs_[k];
      s.SearchListA[k + 1].assign(pair.letters.data(), size);
      s.SearchListB[k + 1].assign(pair.digits.data(), 2 * size);
      std::string& pattern = s.SearchListA[count_ + k + 1];
      std::string& path = s.SearchListB[count_ + k + 1];
      pattern.resize(size);
      path.resize(2 * size);
      for (std::size_t i = 0; i < size; ++i) {
        pattern[i] = pair.letters[size - 1 - i];
        path[2 * i] = pair.digits[2 * (size - 1 - i)];
        path[2 * i + 1] = pair.digits[2 * (size - 1 - i) + 1];
      }
    }
    s.PatternCount = 2 * count_;
  }

 private:
  int length_ = 0;
  int count_ = 0;
  std::array<Pair, kMaxLive> pairs_;
};

CellSet LetterCells(const BoardGrid& board) {
  CellSet cells = 0;
  for (int r = 1; r <= 7; ++r) {
    for (int c = 1; c <= 7; ++c) {
      if (board.HoldsLetter(r, c)) cells |= CellBit(r, c);
    }
  }
  return cells;
}

// Cells holding a '-', typed into the start word.
CellSet DashCells(const BoardGrid& board) {
  CellSet cells = 0;
  for (int r = 2; r <= 6; ++r) {
    for (int c = 2; c <= 6; ++c) {
      if (board(r, c) == '-') cells |= CellBit(r, c);
    }
  }
  return cells;
}

// The placements at (row, col) whose walk stays on the board and ends in a
// cap: the others are given up on any board.
std::span<const std::uint16_t> OnBoardPlacements(int length, int row, int col) {
  static const auto kTables = [] {
    std::array<std::array<std::vector<std::uint16_t>, 25>, 2> tables;
    for (int l = 4; l <= 5; ++l) {
      for (int cell = 0; cell < 25; ++cell) {
        const std::span<const CellSet> walks = WalkCellsOf(l, cell / 5 + 2, cell % 5 + 2);
        for (std::size_t i = 0; i < walks.size(); ++i) {
          if ((walks[i] & kNoCell) == 0) {
            tables[l - 4][cell].push_back(static_cast<std::uint16_t>(i));
          }
        }
      }
    }
    return tables;
  }();
  if (length < 4 || length > 5 || !BoardGrid::IsInner(row, col)) return {};
  return kTables[length - 4][(row - 2) * 5 + (col - 2)];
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

void ListLivePairs(GameState& s, int length) {
  const BoardGrid& board = s.Board;
  const int row = s.SearchRow;
  const int col = s.SearchCol;
  static LiveList live;  // a few kilobytes: kept off the stack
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
  // The board stays the same through a pass: its cell sets are kept.
  static bool sets_made = false;
  static BoardGrid sets_board;
  static CellSet letter_cells = 0;
  static CellSet dash_cells = 0;
  if (!sets_made || !(board == sets_board)) {
    sets_made = true;
    sets_board = board;
    letter_cells = LetterCells(board);
    dash_cells = DashCells(board);
  }
  const CellSet no_letter = ~letter_cells;
  int kept = 0;
  const bool last_abandoned = !walks.empty() && (walks.back() & no_letter) != 0;
  for (const std::uint16_t i : OnBoardPlacements(length, row, col)) {
    if ((walks[i] & no_letter) != 0) continue;
    ++kept;
    // Most pairs die of their successor or of a second '-': tell by the
    // cell sets before reading any letter.
    const Placement& placement = placements[i];
    if ((walks[i] & dash_cells) != 0) continue;
    if (placement.has_successor) {
      const CellSet successor =
          CellBit(row + placement.successor.rows, col + placement.successor.cols);
      if ((successor & letter_cells & ~dash_cells) == 0) continue;
    }
    OfferPlacement(live, board, row, col, placement, placement.walk_length);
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
