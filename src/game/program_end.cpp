/*
 * Shuts the game down in order: dictionary file first, then the process.
 */
#include "game/program_end.h"

namespace vorta {

void TerminateProgram(GameState& s, Platform& p) {
  s.DictFile.Close();
  p.system.Terminate();
}

}  // namespace vorta
