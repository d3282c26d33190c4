#include "search/opponent/opponent_choice.h"

#include <algorithm>

#include "search/moves/moves.h"
#include "state/cell_path.h"
#include "state/played_words.h"

namespace vorta {
namespace {

// A uniform index below `count`, as the specified computer draws.
std::size_t Draw(System& system, std::size_t count) {
  const auto i = static_cast<std::size_t>(system.Random() * static_cast<double>(count));
  return std::min(i, count - 1);
}

std::vector<Move> MarkedMoves(const MoveIndex& words, const OpponentPosition& position) {
  std::vector<Move> moves = GenerateMoves(words, position.board, position.played);
  std::erase_if(moves, [&](const Move& m) {
    return std::find(position.barred.begin(), position.barred.end(), m.word) !=
           position.barred.end();
  });
  return moves;
}

OpponentChoice Beginner(const PlayableWords& words, const OpponentPosition& position,
                        System& system) {
  OpponentChoice choice;
  choice.weighed = MarkedMoves(words.Beginner(), position);
  if (!choice.weighed.empty()) choice.move = choice.weighed[Draw(system, choice.weighed.size())];
  return choice;
}

OpponentChoice Strong(const PlayableWords& words, const OpponentPosition& position,
                      System& system) {
  OpponentChoice choice;
  choice.weighed = MarkedMoves(words.All(), position);
  if (choice.weighed.empty()) return choice;
  const std::size_t longest = choice.weighed.front().word.size();
  const auto tied = static_cast<std::size_t>(
      std::count_if(choice.weighed.begin(), choice.weighed.end(),
                    [&](const Move& m) { return m.word.size() == longest; }));
  choice.move = choice.weighed[Draw(system, tied)];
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
