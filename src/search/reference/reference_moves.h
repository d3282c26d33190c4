#pragma once

#include <string>
#include <vector>

#include "dictionary/dictionary_text.h"
#include "search/moves/moves.h"
#include "state/board.h"

namespace vorta {

// The moves of GenerateMoves found the plain way: every dictionary word
// searched for on the board, depth first. The reference for GenerateMoves;
// test-only.
std::vector<Move> ReferenceMoves(const DictionaryText& text, const BoardGrid& board,
                                 const std::vector<std::string>& played);

}  // namespace vorta
