/*
 * Fills the three status lines of the game state, choosing the missing-dictionary text over the
 * intro when DictionaryMissing is set.
 */
#include "core/messages.h"

namespace vorta {

void SetStatusLines(GameState& s, std::string_view line1, std::string_view line2,
                    std::string_view line3) {
  s.StatusLine1 = line1;
  s.StatusLine2 = line2;
  s.StatusLine3 = line3;
}

void SetIntroLines(GameState& s) {
  if (s.DictionaryMissing) return SetStatusLines(s, kNoDictLine1, kNoDictLine2, kNoDictLine3);
  SetStatusLines(s, kIntroLine1, kIntroLine2, kIntroLine3);
}

}  // namespace vorta
