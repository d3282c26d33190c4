#pragma once

#include <functional>

#include "platform/system.h"
#include "state/board.h"
#include "state/game_state.h"

namespace vorta {

// The search of one pass of the computer's turn, without any drawing.

// The dictionary scan a cell uses: ScanDictionary, or in tests the
// line-by-line reference ScanDictionaryByLines (search/reference/).
using ScanRoutine = void (*)(GameState& s, int length);

// An empty inner cell with a letter above, below, left or right of it.
bool IsCandidateCell(const BoardGrid& b, int row, int col);

// A pass starts afresh: no template, no choice, no matches, no hints.
void StartSearchPass(GameState& s);

// One candidate cell at one length: the board side, the pattern steps, the
// scan and the choice.
void SearchCell(GameState& s, System& system, int row, int col, int length);
void SearchCell(GameState& s, System& system, int row, int col, int length, ScanRoutine scan);

// Called before each of the 25 cells of a pass with its number 1..25, in
// the pass's order: rows top to bottom, each left to right.
using BeforeCell = std::function<void(int cell_number)>;
// Called after each candidate cell's search with its row and column, while
// the record still holds the cell's pairs and matches.
using AfterCandidate = std::function<void(int row, int col)>;

// One pass over the 25 cells at `length`.
void RunSearchPass(GameState& s, System& system, int length, ScanRoutine scan,
                   const BeforeCell& before_cell = nullptr,
                   const AfterCandidate& after_candidate = nullptr);

// The passes of a turn: `pass` runs one at WordLength, first at `level`,
// then, while a pass chose nothing, one letter shorter each time
// (ShorterPass set) down to two letters. WordLength is left at the length
// of the last pass; returns whether a word was chosen.
bool RunTurnPasses(GameState& s, int level, const std::function<void()>& pass);

// The passes of a turn without drawing, on one version of the dictionary.
bool RunTurnSearch(GameState& s, System& system, int level, ScanRoutine scan);

}  // namespace vorta
