/*
 * Turns the game's list and marks files into playable words, and picks a move by level: levels
 * that need marks choose from those words, the other searches the game state itself.
 */
#include "search/opponent/level_move.h"

#include "search/dictionary/dictionary_scan.h"
#include "search/dictionary/search_pass.h"
#include "state/level.h"

namespace vorta {

GamePlayableWords::GamePlayableWords(GameState& s) {
  // The reader is left open or closed as it was.
  const bool was_open = s.DictFile.IsOpen();
  s.DictFile.Reset();
  const std::shared_ptr<const DictionaryText> list = s.DictFile.SharedText();
  // The shared pointer keeps the list alive past this close.
  if (!was_open) s.DictFile.Close();
  s.MarksFile.Reset();
  const std::shared_ptr<const DictionaryText> marks = s.MarksFile.SharedText();
  s.MarksFile.Close();
  words_ = PlayableWordsFor(list, marks);
}

bool LevelCanPlay(GameState& s, OpponentLevel level) {
  // A level without marks returns here before either file is read.
  return !NeedsPlayMarks(level) || !GamePlayableWords(s).Words().Empty();
}

OpponentChoice ChooseLevelMove(GameState& s, System& system, OpponentLevel level,
                               const PlayableWords& words) {
  if (NeedsPlayMarks(level)) return ChooseOpponentMove(level, words, PositionOf(s), system);
  OpponentChoice choice;
  if (RunTurnSearch(s, system, LevelNumber(s), ScanDictionary)) {
    // The new letter is found as the path's first empty inner cell, so the board must not hold it
    // yet.
    choice.move = MoveAlongPath(s.Board, s.ChosenWord, s.ChosenPlace);
  }
  return choice;
}

}  // namespace vorta
