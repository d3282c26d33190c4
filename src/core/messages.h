#pragma once

#include <string_view>

#include "core/cp1251_literal.h"
#include "core/game_state.h"

namespace vorta {

// A blank status line.
inline constexpr std::string_view kBlankLine = "                          ";

// The intro lines, set after the calibration and at every new game.
inline constexpr std::string_view kIntroLine1 = " Подсказщик слов для игры "_cp;
inline constexpr std::string_view kIntroLine2 = "\"Ворта\", нет слова- пробел"_cp;
inline constexpr std::string_view kIntroLine3 = " Ворта для Linux, вер. 1.0"_cp;

static_assert(kIntroLine1.size() == 26 && kIntroLine2.size() == 26 &&
              kIntroLine3.size() == 26);
// In place of the intro when no word list was found at start-up.
inline constexpr std::string_view kNoDictLine1 = " Нет словаря VORTAD.TXT.  "_cp;
inline constexpr std::string_view kNoDictLine2 = " Запустите: vorta --dict  "_cp;
inline constexpr std::string_view kNoDictLine3 = " ФАЙЛ (см. man vorta).    "_cp;
static_assert(kNoDictLine1.size() == 26 && kNoDictLine2.size() == 26 &&
              kNoDictLine3.size() == 26);

// Assigns the three status lines.
void SetStatusLines(GameState& s, std::string_view line1, std::string_view line2,
                    std::string_view line3);

void SetIntroLines(GameState& s);

}  // namespace vorta
