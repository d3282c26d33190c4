#include "search/moves/move_hints.h"

#include "search/moves/moves.h"
#include "state/game_state.h"
#include "state/played_words.h"

namespace vorta {

BoardGrid PlayerPosition(const GameState& s) {
  BoardGrid board = s.Board;
  if (s.LetterPlaced == 1 && BoardGrid::IsInner(s.NewRow, s.NewCol)) {
    board(s.NewRow, s.NewCol) = kEmpty;
  }
  return board;
}

bool RefreshMoveHints(const GameState& s, MoveHints& hints) {
  hints.file.Assign(s.DictFile.Name());
  hints.file.Reset();  // one look at the disk
  std::shared_ptr<const DictionaryText> text = hints.file.SharedText();
  hints.file.Close();
  BoardGrid board = PlayerPosition(s);
  std::vector<std::string> played = PlayedWordList(s);
  if (hints.made && text == hints.text && board == hints.board && played == hints.played) {
    return false;
  }
  hints.moves = GenerateMoves(MoveIndexFor(text), board, played);
  hints.selected = 0;
  hints.top = 0;
  hints.on_board = false;
  hints.changed = true;
  hints.text = std::move(text);
  hints.board = board;
  hints.played = std::move(played);
  hints.made = true;
  return true;
}

void UpdateFullHints(GameState& s) {
  if (s.FullHints.shown) RefreshMoveHints(s, s.FullHints);
}

}  // namespace vorta
