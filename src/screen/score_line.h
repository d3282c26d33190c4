#pragma once

#include <string>

#include "platform/canvas.h"
#include "state/game_state.h"

namespace vorta {

// The score in view: both sides' letters so far, as the end of the game
// counts them, below the hint column, when ScoreShown is on.

// The two lines, labelled as the word columns' header labels the sides:
// "Игрок    12", "Компик    9" (with two players "Первый", "Второй").
std::string ScoreLine(const GameState& s, int side);

// Draws the score while it is shown; nothing otherwise. Leaves white on
// navy at the screen's font size.
void DrawScore(const GameState& s, Canvas& canvas);

// Blanks where the score stood, once it is switched off.
void EraseScore(Canvas& canvas);

}  // namespace vorta
