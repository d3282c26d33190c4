#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/board.h"
#include "turns/dictionary_file.h"

namespace vorta {

struct GameState;

// What the hint column shows while the player has switched to the full
// hints: the words of the moves by any path, longest first. The computer's
// own hints are kept underneath, untouched.
struct MoveHints {
  bool shown = false;
  // Each word once, in move order.
  std::vector<std::string> words;

  // What the words were made from. A reader of its own, so that the game's
  // reader of the dictionary stays where the game left it.
  TextFile file;
  std::shared_ptr<const DictionaryText> text;
  BoardGrid board;
  std::vector<std::string> played;
  bool made = false;
};

// The position the player moves in: the board without a new letter that is
// not yet part of a submitted word.
BoardGrid PlayerPosition(const GameState& s);

// Makes the words again when the position or the dictionary file changed
// since they were made; true when it did. Plain computation, no drawing.
bool RefreshMoveHints(const GameState& s, MoveHints& hints);

}  // namespace vorta
