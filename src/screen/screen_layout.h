#pragma once

#include <string_view>

#include "state/game_state.h"

// Fixed pixel positions of the screen, shared by the screen's own files.
namespace vorta::layout {

inline constexpr int kCellWidth = 11;
inline constexpr int kLineHeight = 22;
inline constexpr int kFontSize = 14;

// The probe mark of the calibration and the pauses.
inline constexpr int kProbeX = 0;
inline constexpr int kProbeY = 0;
inline constexpr std::string_view kProbeMark = "*";

// Word columns of both sides, one word per text line under the header.
inline constexpr int kHeaderX = 242;
inline constexpr int kHeaderY = 22;
inline constexpr int kPlayerWordsX = 242;
inline constexpr int kComputerWordsX = 363;

// Hint column: a frame and one word every 20 pixels.
inline constexpr int kHintFrameLeft = 470;
inline constexpr int kHintFrameTop = 15;
inline constexpr int kHintFrameRight = 570;
inline constexpr int kHintFrameBottom = 490;
inline constexpr int kHintX = 492;
inline constexpr int kHintPitch = 20;
inline constexpr int kHintOffset = 8;

// The picked panel letter: column in text cells, row from this top.
inline constexpr int kPanelLetterTop = 286;

// Status lines.
inline constexpr int kStatusX = 33;
inline constexpr int kStatusY1 = 440;
inline constexpr int kStatusY2 = 462;
inline constexpr int kStatusY3 = 484;

inline int HintY(int i) { return kHintPitch * i + kHintOffset; }

// Screen place of board cell (row, col).
inline int CellX(const GameState& s, int col) {
  return (s.BoardLeft + col) * kCellWidth;
}
inline int CellY(const GameState& s, int row) {
  return (s.BoardTop + row) * kLineHeight;
}

}  // namespace vorta::layout
