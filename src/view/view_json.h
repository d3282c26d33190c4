#pragma once

#include <string>

#include "view/player_view.h"

namespace vorta {

// The view as one JSON object, for a view drawn outside the program (the
// page's touch view). Cells are [row, column] counted 1..5 from the top left,
// so that row 3 is the start word's.
std::string PlayerViewJson(const PlayerView& view);

}  // namespace vorta
