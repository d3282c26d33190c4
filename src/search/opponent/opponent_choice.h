#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/system.h"
#include "search/opponent/look_ahead.h"
#include "search/opponent/playable_words.h"
#include "state/board.h"
#include "state/game_state.h"
#include "state/move.h"

namespace vorta {

// The choice of the levels beside the classic computer: plain computation
// on the full hints' generator, restricted to the marked words.
//
// - beginner: a random move among those of the beginner's words;
// - strong: the longest marked word any path allows;
// - master: the best value of the look-ahead (look_ahead.h).
// Ties go to a random move, drawn with System::Random as the classic
// computer draws its word.

// A position as a level sees it.
struct OpponentPosition {
  BoardGrid board;
  // Nobody may play these again: both sides' words and the start word.
  std::vector<std::string> played;
  // The level never plays these (the player's own words), but the other
  // side may.
  std::vector<std::string> barred;
};

struct OpponentChoice {
  // None when the level has no move.
  std::optional<Move> move;
  // The moves it weighed, best first: what the hint column shows.
  std::vector<Move> weighed;
};

// The choice of a level that plays marked words (any but the classic
// computer, which chooses nothing here).
OpponentChoice ChooseOpponentMove(OpponentLevel level, const PlayableWords& words,
                                  const OpponentPosition& position, System& system,
                                  const LookAheadLimits& limits = {});

// The position of the game as the side to move finds it.
OpponentPosition PositionOf(const GameState& s);

// The move whose word runs along `path` on `board`, its new letter in the
// path's one empty cell; none when the path has no empty cell.
std::optional<Move> MoveAlongPath(const BoardGrid& board, const std::string& word,
                                  const std::string& path);

// Puts the move's new letter on the board.
void PutMove(BoardGrid& board, const Move& move);

}  // namespace vorta
