#include "search/opponent/look_ahead.h"

#include <algorithm>
#include <limits>

#include "search/moves/moves.h"

namespace vorta {
namespace {

constexpr int kInfinity = std::numeric_limits<int>::max() / 2;
// The middle game: the move and the longest reply.
constexpr int kReplyDepth = 2;

int Letters(const Move& move) { return static_cast<int>(move.word.size()); }

// A move made and taken back on the board and the played words.
class Played {
 public:
  Played(BoardGrid& board, std::vector<std::string>& played, const Move& move)
      : board_(board), played_(played), row_(move.row), col_(move.col) {
    board_(row_, col_) = move.letter;
    played_.push_back(move.word);
  }
  ~Played() {
    board_(row_, col_) = kEmpty;
    played_.pop_back();
  }
  Played(const Played&) = delete;
  Played& operator=(const Played&) = delete;

 private:
  BoardGrid& board_;
  std::vector<std::string>& played_;
  int row_;
  int col_;
};

// The game searched `depth` moves ahead, alpha-beta on the difference of
// letters: at the last move ahead a side plays its longest word, and a side
// without a move gets nothing. Searched to the end of the game (`to_end`) a
// side without a move passes instead, and the game ends at a full board or
// when both sides have none. Gives up (`Exhausted`) once the budget of
// generator runs is used.
class GameTree {
 public:
  GameTree(const MoveIndex& words, BoardGrid board, std::vector<std::string> played, int depth,
           bool to_end, int budget)
      : words_(words),
        board_(board),
        played_(std::move(played)),
        depth_(depth),
        to_end_(to_end),
        budget_(budget) {}

  // The value of `move` for the side that makes it, exact when it lies in
  // (alpha, beta): at most alpha or at least beta otherwise.
  int ValueOf(const Move& move, int alpha, int beta) { return ValueOf(move, alpha, beta, depth_); }
  bool Exhausted() const { return budget_ < 0; }

 private:
  int ValueOf(const Move& move, int alpha, int beta, int depth) {
    if (depth <= 1) return Letters(move);
    const Played made(board_, played_, move);
    return Letters(move) -
           Search(-(beta - Letters(move)), -(alpha - Letters(move)), depth - 1, false);
  }

  // The side to move's gain over the other in the next `depth` moves.
  int Search(int alpha, int beta, int depth, bool other_passed) {
    if (board_.Full() || Exhausted()) return 0;
    --budget_;
    const std::vector<Move> moves = GenerateMoves(words_, board_, played_);
    if (moves.empty()) {
      return other_passed || !to_end_ ? 0 : -Search(-beta, -alpha, depth, true);
    }
    if (depth <= 1) return Letters(moves.front());
    int best = -kInfinity;
    for (const Move& move : moves) {
      const int value = ValueOf(move, alpha, beta, depth);
      best = std::max(best, value);
      alpha = std::max(alpha, value);
      if (alpha >= beta || Exhausted()) break;
    }
    return best;
  }

  const MoveIndex& words_;
  BoardGrid board_;
  std::vector<std::string> played_;
  int depth_;
  bool to_end_;
  int budget_;
};

// Values searched `depth` moves ahead; false when the budget ran out.
bool WeighAhead(const MoveIndex& replies, const BoardGrid& board,
                const std::vector<std::string>& played, const std::vector<Move>& moves, int depth,
                bool to_end, int budget, std::vector<WeighedMove>& weighed) {
  GameTree tree(replies, board, played, depth, to_end, budget);
  int best = -kInfinity;
  for (const Move& move : moves) {
    // A move and its reply are worth at most the move's letters: once the
    // moves (longest first) are shorter than the best value, none can
    // reach it.
    if (!to_end && depth <= kReplyDepth && Letters(move) < best) break;
    // Only a value of at least the best so far needs to be exact.
    const int value = tree.ValueOf(move, best == -kInfinity ? -kInfinity : best - 1, kInfinity);
    if (tree.Exhausted()) return false;
    if (value >= best) {
      best = value;
      weighed.push_back({move, value});
    }
  }
  return true;
}

}  // namespace

int EmptyCells(const BoardGrid& board) {
  int empty = 0;
  for (int r = 2; r <= 6; ++r) {
    for (int c = 2; c <= 6; ++c) empty += board(r, c) == kEmpty ? 1 : 0;
  }
  return empty;
}

std::vector<WeighedMove> WeighMoves(const MoveIndex& replies, const BoardGrid& board,
                                    const std::vector<std::string>& played,
                                    const std::vector<Move>& moves, const LookAheadLimits& limits) {
  std::vector<WeighedMove> weighed;
  const int empty = EmptyCells(board);
  const bool endgame =
      empty <= limits.endgame_cells &&
      WeighAhead(replies, board, played, moves, empty, true, limits.endgame_budget, weighed);
  if (!endgame) {
    weighed.clear();
    WeighAhead(replies, board, played, moves, kReplyDepth, false, kInfinity, weighed);
  }
  std::stable_sort(weighed.begin(), weighed.end(),
                   [](const WeighedMove& a, const WeighedMove& b) { return a.value > b.value; });
  return weighed;
}

}  // namespace vorta
