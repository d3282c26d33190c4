#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "state/game_state.h"
#include "state/kept_game.h"

namespace vorta {

// Opens two-player mode at a given position: `cells` are the 25 inner cells
// row by row, capitals А..Я (Windows-1251) or ' ' for an empty one; then the
// start word and the words played so far in order, taken in turn by the
// first side and the second, so that the side after the last word is to
// move. Nothing before the position can be taken back. Returns what makes
// the position unfit for a game (a malformed board, an empty word, more
// words than a side's list and the empty cells allow), for the command
// line's message, and then changes nothing; empty when the game is open.
std::string OpenPosition(GameState& s, Platform& p, std::string_view cells,
                         const std::string& start_word, const std::vector<std::string>& played);

// Opens a game where it stands, finished or not (a link's): the board, both
// lists, the moves to take back, the level, the mode and the side to move,
// with the screen drawn anew.
void OpenGame(GameState& s, Platform& p, const KeptGame& game);

// Resumes a kept game where it stood (its text read and checked by
// ReadKeptGame): the board, both lists, the moves to take back, the level,
// the mode and the side to move, with the screen drawn anew. A finished
// game is not resumed: returns why, and changes nothing; empty when the
// game goes on.
std::string ResumeGame(GameState& s, Platform& p, const KeptGame& game);

}  // namespace vorta
