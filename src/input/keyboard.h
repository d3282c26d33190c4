#pragma once

#include "platform/key_codes.h"
#include "platform/platform.h"
#include "state/game_state.h"

namespace vorta {

// The window's key-down event: arrows, Enter, Esc, Space; Tab and Shift+Tab
// move the selection of the full hints while they are shown.
void FormKeyDown(GameState& s, Platform& p, int key);

// The window's key-press event, one Windows-1251 character: Ctrl+N, Ctrl+L,
// Ctrl+S, Ctrl+F (full hints on or off), Ctrl+D (two players on or off),
// BackSpace and the letters.
void FormKeyPress(GameState& s, Platform& p, char key);

}  // namespace vorta
