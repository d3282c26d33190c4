#pragma once

#include <string>

#include "state/game_state.h"

namespace vorta {

// True when `a` sorts above `b` in the hint column: the first of the first
// five positions where both have a character and they differ decides, by
// unsigned byte.
bool HintSortsAbove(const std::string& a, const std::string& b);

// The hint list as the column shows it after a search pass: entries
// 1..HintEnd of HintWords with repeats and gaps out, in descending order,
// without played words, the start word and single letters, followed by two
// empty entries; with HintsRanked, in the list's own order instead. HintShown
// counts the words and the first empty entry.
// Plain computation: the board view calls it when it draws the column.
void RebuildHintList(GameState& s);

}  // namespace vorta
