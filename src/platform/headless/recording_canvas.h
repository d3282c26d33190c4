#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/canvas.h"

namespace vorta {

// A canvas that draws nothing: it records every operation with the font and
// colours in force, and keeps the character last drawn in each text cell so
// that tests can read the screen back.
class RecordingCanvas : public Canvas {
 public:
  enum class OpKind { kText, kRectangle, kLine };

  struct Op {
    OpKind kind;
    int x0, y0, x1, y1;  // text: x0, y0; shapes: both corners or ends
    std::string text;    // Windows-1251
    int font_size;
    Color font_color;
    Color brush;
    Color pen;
  };

  struct Cell {
    char ch;
    Color font_color;
    Color brush;
    int font_size;
  };

  const std::vector<Op>& Ops() const { return ops_; }
  void ClearOps() { ops_.clear(); }

  // Text operations only, in order.
  std::vector<Op> Texts() const;
  // Text operations drawn exactly at (x, y).
  std::vector<Op> TextsAt(int x, int y) const;
  // Number of text operations whose text equals `text`.
  int CountTexts(std::string_view text) const;

  // What the screen shows in the character cell whose top-left corner is
  // (x, y); null when nothing was drawn there or a rectangle covered it.
  const Cell* CellAt(int x, int y) const;
  // `length` characters of one line from (x, y) at the 14-point advance;
  // an undrawn cell reads as '\0'.
  std::string ScreenText(int x, int y, int length) const;

 protected:
  void DrawText(int x, int y, std::string_view text) override;
  void DrawRectangle(int left, int top, int right, int bottom) override;
  void DrawLine(int x0, int y0, int x1, int y1) override;

 private:
  Op MakeOp(OpKind kind, int x0, int y0, int x1, int y1, std::string_view text) const;

  std::vector<Op> ops_;
  std::map<std::pair<int, int>, Cell> cells_;  // key: (y, x)
};

}  // namespace vorta
