/*
 * Adds words to the sides' lists and keeps a stack of moves, each with the board before it, so
 * undoing copies that board back instead of reversing the move.
 */
#include "state/move_history.h"

#include "state/level.h"
#include "state/move_entry.h"

namespace vorta {

void AppendJudgedWord(GameState& s, const std::string& word) {
  if (JudgedSide(s) == SecondSide) {
    s.ComputerWords[s.ComputerWords.FirstEmpty()] = word;
    return;
  }
  s.PlayerWordCount += 1;
  // The lists count from 1, so the raised count is the new word's index.
  s.PlayerWords[s.PlayerWordCount] = word;
}

void RecordMove(GameState& s, const BoardGrid& before, int side, const std::string& word) {
  s.MoveHistory.push_back({before, side, word});
}

bool UndoLastMove(GameState& s) {
  if (s.MoveHistory.empty()) return false;
  const PlayedMove move = std::move(s.MoveHistory.back());
  s.MoveHistory.pop_back();
  s.Board = move.before;
  if (!move.word.empty()) {
    WordList<24>& words = SideWords(s, move.side);
    const std::size_t last = words.Used();
    if (last > 0) words[last].clear();
    // Recounted from the list, since the cleared word may be either side's.
    s.PlayerWordCount = static_cast<int>(s.PlayerWords.Used());
  }
  s.SideToMove = move.side;
  // A game the computer ended for want of a word left the length at two.
  s.GameOver = false;
  s.WordLength = LevelNumber(s);
  DropMoveInProgress(s);
  return true;
}

}  // namespace vorta
