#pragma once

#include "state/game_state.h"

namespace vorta {

// ScanDictionary done the plain way: the dictionary file is opened again
// from disk and read line by line with the reader's rules (CR LF, lone LF
// and lone CR end a line; byte 1A ends the file), each line of the length
// tested against every live pattern. The reference for the indexed scan;
// test-only.
void ScanDictionaryByLines(GameState& s, int length);

}  // namespace vorta
