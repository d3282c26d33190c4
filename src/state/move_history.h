#pragma once

#include <string>

#include "state/game_state.h"

namespace vorta {

// The word list of a side.
inline WordList<24>& SideWords(GameState& s, int side) {
  return side == SecondSide ? s.ComputerWords : s.PlayerWords;
}

// The side whose word the judge takes: the player, or with two players the
// side to move.
inline int JudgedSide(const GameState& s) { return s.TwoPlayers ? s.SideToMove : FirstSide; }

// Appends a word the judge took to the list of the side that played it.
void AppendJudgedWord(GameState& s, const std::string& word);

// Keeps a move for taking back: the board before it, its side, its word
// (empty for a pass).
void RecordMove(GameState& s, const BoardGrid& before, int side, const std::string& word);

// Takes the game's last move back: the board as it was before it, its word
// off its side's list, that side to move again, the game no longer over (the
// computer's word length back at the level) and no move in progress. False, with nothing changed,
// when no move is left.
bool UndoLastMove(GameState& s);

}  // namespace vorta
