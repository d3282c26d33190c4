#pragma once

#include "platform/system.h"
#include "search/opponent/opponent_choice.h"
#include "state/game_state.h"

namespace vorta {

// The playable words of the game's list and marks as they are now: the list
// as the game's reader has it (held through a turn), the marks file looked
// at again.
class GamePlayableWords {
 public:
  explicit GamePlayableWords(GameState& s);
  const PlayableWords& Words() const { return *words_; }

 private:
  std::shared_ptr<const PlayableWords> words_;
};

// Whether `level` can play in this game: the classic computer always, the
// others only with marked words of the list.
bool LevelCanPlay(GameState& s, OpponentLevel level);

// The choice of any level on the game's position, without drawing: the
// classic computer's by its search passes at LevelText's length on the
// game's dictionary (its choice left in ChosenWord and ChosenPlace, as a
// turn leaves it, nothing weighed), the others' by ChooseOpponentMove on
// `words`. For the tools, which play or ask every level alike.
OpponentChoice ChooseLevelMove(GameState& s, System& system, OpponentLevel level,
                               const PlayableWords& words);

}  // namespace vorta
