#pragma once

#include <string_view>

#include "platform/text_metrics.h"
#include "state/game_state.h"

// The screen map: fixed pixel positions on the text grid, for everything
// that draws on the screen or reads a click from it.
namespace vorta::layout {

inline constexpr int kFontSize = 14;
inline constexpr int kCellWidth = CellSizeForPoints(kFontSize).width;
inline constexpr int kLineHeight = CellSizeForPoints(kFontSize).height;
static_assert(kCellWidth == 11 && kLineHeight == 22);

// The text cell under a pixel.
inline constexpr int TextColumnAt(int x) { return x / kCellWidth; }
inline constexpr int TextLineAt(int y) { return y / kLineHeight; }

// The probe mark of the calibration and the pauses.
inline constexpr int kProbeX = 0;
inline constexpr int kProbeY = 0;
inline constexpr std::string_view kProbeMark = "*";

// The command buttons a click acts on, inclusive; the box lines between
// them belong to none.
struct Region {
  int left, top, right, bottom;
  constexpr bool Contains(int x, int y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};
inline constexpr Region kBackSpaceButton{124, 117, 213, 163};
inline constexpr Region kNewButton{17, 165, 81, 207};
inline constexpr Region kEscButton{83, 165, 147, 207};
inline constexpr Region kSpaceButton{149, 165, 213, 207};
inline constexpr Region kSoundButton{17, 209, 103, 251};
inline constexpr Region kLevelButton{105, 209, 213, 251};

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

// The letter panel: four rows of eight letters, on text lines 13..16 and at
// the odd text columns 3..17; a picked letter is drawn at its column in text
// cells, its row from this top.
inline constexpr int kPanelLetterTop = 286;
inline constexpr int kPanelFirstLine = 13;
inline constexpr int kPanelLastLine = 16;
inline constexpr int kPanelFirstColumn = 3;
inline constexpr int kPanelLastColumn = 17;
inline constexpr int PanelLetterX(int column) { return kCellWidth * column; }
inline constexpr int PanelLetterY(int row) { return kPanelLetterTop + kLineHeight * row; }

// The progress line of the computer's turn: one mark per searched cell, or a
// full bar.
inline constexpr int kProgressY = 396;
inline constexpr int kProgressBarX = 29;
inline constexpr int kProgressBarLength = 26;
inline constexpr int ProgressMarkX(int k) { return kCellWidth * k + 7; }

// Status lines.
inline constexpr int kStatusX = 33;
inline constexpr int kStatusY1 = 440;
inline constexpr int kStatusY2 = 462;
inline constexpr int kStatusY3 = 484;

inline constexpr int HintY(int i) { return kHintPitch * i + kHintOffset; }

// Lines of the hint column inside the frame, above its bottom border.
inline constexpr int kHintLines = 22;
static_assert(HintY(kHintLines) + kLineHeight < kHintFrameBottom - 1);
static_assert(HintY(kHintLines + 1) + kLineHeight >= kHintFrameBottom - 1);

// The full hints' frame reaches into the window's right margin, and a full
// hint ends short of its border line, at every size of the window: up to
// seven letters keep the computer's hints' place and font. A longer one is
// drawn at the panel label's size from just inside the frame, up to eleven
// letters; one longer still is cut to ten and a mark, while the board shows
// the whole move.
inline constexpr int kMoveHintFrameRight = 580;
inline constexpr int kMoveHintTextEnd = kMoveHintFrameRight - 3;
inline constexpr int kHintLongFontSize = 11;
inline constexpr int kHintLongX = kHintFrameLeft + 4;
inline constexpr char kCutMark = '\x85';  // the ellipsis in Windows-1251
static_assert(kHintX + 7 * kCellWidth <= kMoveHintTextEnd);
static_assert(kHintX + 8 * kCellWidth > kMoveHintTextEnd);
static_assert(kHintLongX + 11 * CellSizeForPoints(kHintLongFontSize).width <= kMoveHintTextEnd);

// The full hints: one move a line on the computer's hints' lines, then two
// lines at the label's size at the foot of the frame, the number of moves
// and the length of the longest. A click on a line from its top to the
// next line's selects its move.
inline constexpr int kMoveHintLines = 21;
inline constexpr int kMoveCountFontSize = kHintLongFontSize;
inline constexpr int kMoveCountHeight = CellSizeForPoints(kMoveCountFontSize).height;
inline constexpr int kMoveLongestY = kHintFrameBottom - 2 - kMoveCountHeight;
inline constexpr int kMoveCountY = kMoveLongestY - kMoveCountHeight;
static_assert(HintY(kMoveHintLines) + kLineHeight <= kMoveCountY);
static_assert(HintY(kMoveHintLines + 1) + kLineHeight > kMoveCountY);
// The x of a caption of `length` characters at the label's size, centred
// in the full hints' frame.
inline constexpr int MoveCaptionX(int length) {
  return kHintFrameLeft + (kMoveHintFrameRight - kHintFrameLeft -
                           length * CellSizeForPoints(kMoveCountFontSize).width) /
                              2;
}

// The score, when the player shows it: each side's letters on a line of its
// own below the hint column's frame, at the contact line's size, ending
// above the contact line (y 529) that a new game's start word shows.
inline constexpr int kScoreFontSize = 12;
inline constexpr int kScoreX = kHintFrameLeft + 4;
inline constexpr int kScoreY1 = kHintFrameBottom + 2;
inline constexpr int kScoreY2 = kScoreY1 + CellSizeForPoints(kScoreFontSize).height;
inline constexpr int kScoreLength = 11;
static_assert(kScoreY2 + CellSizeForPoints(kScoreFontSize).height <= 529);
static_assert(kScoreX + kScoreLength * CellSizeForPoints(kScoreFontSize).width <= 592);

// Screen place of board cell (row, col).
inline int CellX(const GameState& s, int col) { return (s.BoardLeft + col) * kCellWidth; }
inline int CellY(const GameState& s, int row) { return (s.BoardTop + row) * kLineHeight; }

}  // namespace vorta::layout
