#include "core/messages.h"

namespace vorta {

void SetStatusLines(GameState& s, std::string_view line1, std::string_view line2,
                    std::string_view line3) {
  s.StatusLine1 = line1;
  s.StatusLine2 = line2;
  s.StatusLine3 = line3;
}

void SetIntroLines(GameState& s) {
  SetStatusLines(s, kIntroLine1, kIntroLine2, kIntroLine3);
}

void SetPlacingHelp(GameState& s) {
  SetStatusLines(s, "Стрелками выбирайте место "_cp, " для буквы и нажмите её.  "_cp,
                 s.TakeBackState == 1 ? "BackSpase - удалить слово."_cp
                                      : "  Удалить слово нельзя.   "_cp);
}

}  // namespace vorta
