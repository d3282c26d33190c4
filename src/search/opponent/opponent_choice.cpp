#include "search/opponent/opponent_choice.h"

#include <algorithm>

#include "search/moves/move_index.h"
#include "search/moves/moves.h"
#include "state/cell_path.h"
#include "state/played_words.h"

namespace vorta {
namespace {

// A uniform index below `count`, as the classic computer draws.
std::size_t Draw(System& system, std::size_t count) {
  const auto i = static_cast<std::size_t>(system.Random() * static_cast<double>(count));
  return std::min(i, count - 1);
}

// The generator leaves out the barred words as it leaves out the played:
// each looked up once in the index, not once per move.
std::vector<Move> MarkedMoves(const MoveIndex& words, const OpponentPosition& position) {
  std::vector<std::string> left_out = position.played;
  left_out.insert(left_out.end(), position.barred.begin(), position.barred.end());
  return GenerateMoves(words, position.board, left_out);
}

OpponentChoice Beginner(const PlayableWords& words, const OpponentPosition& position,
                        System& system) {
  OpponentChoice choice;
  choice.weighed = MarkedMoves(words.Beginner(), position);
  if (!choice.weighed.empty()) choice.move = choice.weighed[Draw(system, choice.weighed.size())];
  return choice;
}

constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The move's cell and what lies beside it.
struct Spot {
  int empty = 0;     // empty cells beside it
  int new_room = 0;  // of those, the ones that touched no letter yet
  int border = 0;    // sides on the board's edge
  double pairs = 0;  // the shares of the new letter's pairs with its neighbours
};

Spot SpotOf(const LetterShares& shares, const BoardGrid& board, const Move& move) {
  Spot spot;
  const int letter = LetterIndex(move.letter);
  for (const auto& [dr, dc] : kSteps) {
    const int r = move.row + dr;
    const int c = move.col + dc;
    if (!BoardGrid::IsInner(r, c)) {
      ++spot.border;
    } else if (board(r, c) == kEmpty) {
      ++spot.empty;
      if (!board.TouchesLetter(r, c)) ++spot.new_room;
    } else if (const int next = LetterIndex(board(r, c)); letter >= 0 && next >= 0) {
      spot.pairs += shares.pair[letter][next];
    }
  }
  return spot;
}

// The sides where an empty cell meets a letter once the move is made.
int Contacts(BoardGrid board, const Move& move) {
  PutMove(board, move);
  int contacts = 0;
  for (int r = 2; r <= 6; ++r) {
    for (int c = 2; c <= 6; ++c) {
      if (board(r, c) != kEmpty) continue;
      for (const auto& [dr, dc] : kSteps) contacts += board.HoldsLetter(r + dr, c + dc) ? 1 : 0;
    }
  }
  return contacts;
}

// With this many empty cells or fewer the strong level turns to the poorest
// spot.
constexpr int kPoorSpotCells = 6;

// What a move leaves on the board for the words to come, read off the board
// alone: no reply is searched, that is the master's way. The strong level
// turns a rich board into long words far better than the game's computer
// does, so for most of the game it plays the richest of its longest words:
// a letter common in the marked words and often beside the letters it
// touches, new room next to letters, many sides where an empty cell meets a
// letter. With few cells left a rich spot serves the answer more than the
// level itself, so it plays the poorest: a rare letter, few empty cells
// beside it, the board's edge. The weights won most in vorta-match against
// the game's computer: 93.5 % of the games against 89.5 % with equal words
// drawn at random.
double Promise(const LetterShares& shares, const BoardGrid& board, const Move& move) {
  const int letter = LetterIndex(move.letter);
  const double share = letter >= 0 ? shares.letter[letter] : 0.0;
  const Spot spot = SpotOf(shares, board, move);
  if (EmptyCells(board) <= kPoorSpotCells) {
    return -10.0 * share - 0.5 * spot.empty + 0.5 * spot.border;
  }
  return 10.0 * share + 7.0 * spot.pairs + 0.8 * spot.new_room + 0.3 * Contacts(board, move);
}

OpponentChoice Strong(const PlayableWords& words, const OpponentPosition& position,
                      System& system) {
  OpponentChoice choice;
  choice.weighed = MarkedMoves(words.All(), position);
  if (choice.weighed.empty()) return choice;
  const std::size_t longest = choice.weighed.front().word.size();
  const auto tied = std::find_if(choice.weighed.begin(), choice.weighed.end(),
                                 [&](const Move& m) { return m.word.size() < longest; });
  // The longest words, richest first; the rest keep their order.
  std::vector<std::pair<double, Move>> ranked;
  for (auto m = choice.weighed.begin(); m != tied; ++m) {
    ranked.emplace_back(Promise(words.Shares(), position.board, *m), std::move(*m));
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 0; i < ranked.size(); ++i) choice.weighed[i] = std::move(ranked[i].second);
  const auto best =
      static_cast<std::size_t>(std::count_if(ranked.begin(), ranked.end(), [&](const auto& r) {
        return r.first == ranked.front().first;
      }));
  choice.move = choice.weighed[Draw(system, best)];
  return choice;
}

OpponentChoice Master(const PlayableWords& words, const OpponentPosition& position, System& system,
                      const LookAheadLimits& limits) {
  OpponentChoice choice;
  const std::vector<Move> moves = MarkedMoves(words.All(), position);
  if (moves.empty()) return choice;
  const std::vector<WeighedMove> weighed =
      WeighMoves(words.All(), position.board, position.played, moves, limits);
  const auto tied = static_cast<std::size_t>(
      std::count_if(weighed.begin(), weighed.end(),
                    [&](const WeighedMove& w) { return w.value == weighed.front().value; }));
  choice.move = weighed[Draw(system, tied)].move;
  for (const WeighedMove& w : weighed) choice.weighed.push_back(w.move);
  // Then those not weighed, which could not be among the best.
  for (const Move& m : moves) {
    if (std::find(choice.weighed.begin(), choice.weighed.end(), m) == choice.weighed.end()) {
      choice.weighed.push_back(m);
    }
  }
  return choice;
}

}  // namespace

OpponentChoice ChooseOpponentMove(OpponentLevel level, const PlayableWords& words,
                                  const OpponentPosition& position, System& system,
                                  const LookAheadLimits& limits) {
  system.Randomize();
  switch (level) {
    case OpponentLevel::kBeginner: return Beginner(words, position, system);
    case OpponentLevel::kStrong: return Strong(words, position, system);
    case OpponentLevel::kMaster: return Master(words, position, system, limits);
    case OpponentLevel::kClassic: break;
  }
  return {};
}

OpponentPosition PositionOf(const GameState& s) {
  OpponentPosition position;
  position.board = s.Board;
  position.played = PlayedWordList(s);
  position.barred = s.OwnWords.Words();
  return position;
}

std::optional<Move> MoveAlongPath(const BoardGrid& board, const std::string& word,
                                  const std::string& path) {
  const std::size_t cells = PathLength(path);
  for (std::size_t i = 0; i < cells && i < word.size(); ++i) {
    const PathCell cell = PathCellAt(path, i);
    if (BoardGrid::IsInner(cell.row, cell.col) && board(cell.row, cell.col) == kEmpty) {
      return Move{word, cell.row, cell.col, word[i], path};
    }
  }
  return std::nullopt;
}

void PutMove(BoardGrid& board, const Move& move) { board(move.row, move.col) = move.letter; }

}  // namespace vorta
