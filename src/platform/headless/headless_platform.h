/*
 * Bundles the in-memory canvas, edit box and system with a Platform whose references are bound to
 * those very members; a copy's references would still point into the source object, hence the
 * deleted copying.
 */
#pragma once

#include "platform/headless/fake_edit_box.h"
#include "platform/headless/fake_system.h"
#include "platform/headless/recording_canvas.h"
#include "platform/platform.h"

namespace vorta {

// Everything a game routine needs, without a display.
struct HeadlessPlatform {
  RecordingCanvas canvas;
  FakeEditBox edit;
  FakeSystem system;
  Platform platform{canvas, edit, system};

  HeadlessPlatform() = default;
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;
};

}  // namespace vorta
