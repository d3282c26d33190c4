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
// The credit line also names the full-hints key.
inline constexpr std::string_view kIntroLine3 = " Все ходы - Ctrl+F. в.1.0 "_cp;

static_assert(kIntroLine1.size() == 26 && kIntroLine2.size() == 26 &&
              kIntroLine3.size() == 26);

// Assigns the three status lines.
void SetStatusLines(GameState& s, std::string_view line1, std::string_view line2,
                    std::string_view line3);

void SetIntroLines(GameState& s);

}  // namespace vorta
