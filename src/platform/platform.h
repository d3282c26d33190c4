#pragma once

#include "platform/canvas.h"
#include "platform/edit_box.h"
#include "platform/system.h"

namespace vorta {

// What the game routines reach of the window toolkit.
struct Platform {
  Canvas& canvas;
  EditBox& edit;
  System& system;
};

}  // namespace vorta
