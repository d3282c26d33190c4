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

namespace {

// The own words as lines, again only when they changed; null for none.
void RefreshOwnText(const GameState& s, MoveHints& hints) {
  if (hints.own.File() != s.OwnWords.File()) hints.own = UserWords();
  hints.own.Assign(s.OwnWords.File());
  hints.own.Refresh();
  // Returning here keeps the same own_text pointer, which RefreshMoveHints reads as no change.
  if (hints.own.Version() == hints.own_version) return;
  hints.own_version = hints.own.Version();
  std::string lines;
  for (const std::string& word : hints.own.Words()) lines.append(word).append("\n");
  hints.own_text = lines.empty() ? nullptr : DictionaryText::Parse(std::move(lines));
}

}  // namespace

bool RefreshMoveHints(const GameState& s, MoveHints& hints) {
  hints.file.Assign(s.DictFile.Name());
  hints.file.Reset();  // one look at the disk
  std::shared_ptr<const DictionaryText> text = hints.file.SharedText();
  hints.file.Close();
  const std::shared_ptr<const DictionaryText> own_before = hints.own_text;
  RefreshOwnText(s, hints);
  BoardGrid board = PlayerPosition(s);
  std::vector<std::string> played = PlayedWordList(s);
  if (hints.made && text == hints.text && hints.own_text == own_before && board == hints.board &&
      played == hints.played) {
    return false;
  }
  hints.moves = GenerateMoves(MoveIndexFor(text), board, played);
  // The player's own words are moves of theirs too.
  if (hints.own_text) {
    MergeMoves(hints.moves, GenerateMoves(MoveIndexFor(hints.own_text), board, played));
  }
  // The first move is selected and, while the hints are shown, drawn on
  // the board at once.
  hints.selected = 0;
  hints.top = 0;
  hints.on_board = hints.shown && !hints.moves.empty();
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
