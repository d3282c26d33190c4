#pragma once

#include "core/game_state.h"
#include "platform/platform.h"

namespace vorta {

// Virtual key codes the game acts on.
enum VirtualKey : int {
  VkBack = 8,
  VkReturn = 13,
  VkEscape = 27,
  VkSpace = 32,
  VkLeft = 37,
  VkUp = 38,
  VkRight = 39,
  VkDown = 40,
};

// The window's key-down event: arrows, Enter, Esc, Space.
void FormKeyDown(GameState& s, Platform& p, int key);

// The window's key-press event, one Windows-1251 character: Ctrl+N, Ctrl+L,
// Ctrl+S, Ctrl+F (full hints on or off), BackSpace and the letters.
void FormKeyPress(GameState& s, Platform& p, char key);

}  // namespace vorta
