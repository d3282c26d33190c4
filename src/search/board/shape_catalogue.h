#pragma once

#include <cstddef>
#include <span>

#include "state/game_state.h"

namespace vorta {

// ShapeNumber after a provider that has no template of the asked number.
inline constexpr int kShapeNextGroup = -1;   // another group of the length follows
inline constexpr int kShapeLengthDone = -2;  // the length's last group

using ShapeProvider = void (*)(GameState&);

// The providers of a word length (3, 4 or 5) in catalogue order; empty for
// any other length.
std::span<const ShapeProvider> ShapeProviders(int length);

// Finds the marker of the picture in ShapeCodes[1..7]: the last double-line
// glyph in row order. False when there is none.
bool FindShapeMarker(const GameState& s, int& row, int& col);

// Steps through a length's whole catalogue in order: for each template,
// ShapeCodes holds its picture while `visit` runs.
template <typename Visit>
void ForEachShape(GameState& s, int length, Visit&& visit) {
  const std::span<const ShapeProvider> providers = ShapeProviders(length);
  std::size_t group = 0;
  s.ShapeNumber = 0;
  while (group < providers.size()) {
    ++s.ShapeNumber;
    providers[group](s);
    while (s.ShapeNumber == kShapeNextGroup && group + 1 < providers.size()) {
      s.ShapeNumber = 1;
      providers[++group](s);
    }
    if (s.ShapeNumber < 0) return;
    visit();
  }
}

}  // namespace vorta
