#pragma once

#include <cstdint>
#include <string_view>

#include "platform/canvas.h"

namespace vorta::testing {

// A canvas that keeps nothing but counts, so that long runs stay flat in
// memory.
class CountingCanvas : public Canvas {
 public:
  std::uint64_t texts = 0;
  std::uint64_t rectangles = 0;
  std::uint64_t lines = 0;

 protected:
  void DrawText(int, int, std::string_view) override { ++texts; }
  void DrawRectangle(int, int, int, int) override { ++rectangles; }
  void DrawLine(int, int, int, int) override { ++lines; }
};

}  // namespace vorta::testing
