#include "state/status_texts.h"

namespace vorta {

void SetStatusLines(GameState& s, std::string_view line1, std::string_view line2,
                    std::string_view line3) {
  s.StatusLine1 = line1;
  s.StatusLine2 = line2;
  s.StatusLine3 = line3;
}

std::string_view TakeBackLine(const GameState& s) {
  return s.TakeBackState == TakeBackAllowed ? kTakeBackPossibleLine : kTakeBackImpossibleLine;
}

void SetIntroLines(GameState& s) {
  if (s.DictionaryMissing) return SetStatusLines(s, kNoDictLine1, kNoDictLine2, kNoDictLine3);
  SetStatusLines(s, kIntroLine1, kIntroLine2, kIntroLine3);
}

void SetPlacingHelp(GameState& s) {
  SetStatusLines(s, kPlacingLine1, kPlacingLine2, TakeBackLine(s));
}

}  // namespace vorta
