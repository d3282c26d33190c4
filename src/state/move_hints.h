#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/dictionary_file.h"
#include "dictionary/user_words.h"
#include "state/board.h"
#include "state/move.h"

namespace vorta {

// What the hint column shows while the player has switched to the full
// hints: every move by any path, longest first, one entry each. The
// computer's own hints are kept underneath, untouched.
struct MoveHints {
  bool shown = false;
  std::vector<Move> moves;

  // The selected entry, and the entry on the column's first line.
  std::size_t selected = 0;
  std::size_t top = 0;
  // The selected move is drawn over the board, while the player is to move,
  // until the player's next input.
  bool on_board = false;
  // The column must be drawn again at the next board redraw.
  bool changed = false;

  // What the moves were made from. A reader of its own, so that the game's
  // reader of the dictionary stays where the game left it.
  TextFile file;
  std::shared_ptr<const DictionaryText> text;
  BoardGrid board;
  std::vector<std::string> played;
  bool made = false;
  // The player's own words, by a reader of their own too, and a snapshot of
  // them as lines for their move index, made again when they change.
  UserWords own;
  std::uint64_t own_version = 0;
  std::shared_ptr<const DictionaryText> own_text;
};

}  // namespace vorta
