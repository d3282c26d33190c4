#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dictionary/dictionary_file.h"
#include "state/board.h"

namespace vorta {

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

}  // namespace vorta
