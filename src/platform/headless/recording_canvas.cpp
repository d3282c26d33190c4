/*
 * Turns drawing calls into a log of operations and a map of character cells, which the query
 * methods read back. Text adds to both, a rectangle is logged and erases the cells it covers, and
 * a line is only logged. The log thus keeps text that was later covered, while the map does not;
 * ClearOps empties the log and leaves the map as it is.
 */
#include "platform/headless/recording_canvas.h"

#include "platform/text_metrics.h"

namespace vorta {

RecordingCanvas::Op RecordingCanvas::MakeOp(OpKind kind, int x0, int y0, int x1, int y1,
                                            std::string_view text) const {
  return Op{kind,       x0,          y0,           x1,        y1, std::string(text),
            FontSize(), FontColor(), BrushColor(), PenColor()};
}

void RecordingCanvas::DrawText(int x, int y, std::string_view text) {
  ops_.push_back(MakeOp(OpKind::kText, x, y, x, y, text));
  const int advance = CellSizeForPoints(FontSize()).width;
  // One cell per byte, spaced by the current font's width: with an advance of 11, two characters
  // drawn at x = 5 land at 5 and 16. A cell is replaced only when its corner matches exactly.
  for (std::size_t i = 0; i < text.size(); ++i) {
    cells_[{y, x + static_cast<int>(i) * advance}] =
        Cell{text[i], FontColor(), BrushColor(), FontSize()};
  }
}

void RecordingCanvas::DrawRectangle(int left, int top, int right, int bottom) {
  ops_.push_back(MakeOp(OpKind::kRectangle, left, top, right, bottom, {}));
  for (auto it = cells_.begin(); it != cells_.end();) {
    const auto [y, x] = it->first;
    // Only a cell's top-left corner is tested, and the right and bottom edges are exclusive: a
    // rectangle with right = 22 leaves the cell at x = 22 in place.
    if (x >= left && x < right && y >= top && y < bottom) {
      it = cells_.erase(it);
    } else {
      ++it;
    }
  }
}

void RecordingCanvas::DrawLine(int x0, int y0, int x1, int y1) {
  ops_.push_back(MakeOp(OpKind::kLine, x0, y0, x1, y1, {}));
}

std::vector<RecordingCanvas::Op> RecordingCanvas::Texts() const {
  std::vector<Op> out;
  for (const auto& op : ops_)
    if (op.kind == OpKind::kText) out.push_back(op);
  return out;
}

std::vector<RecordingCanvas::Op> RecordingCanvas::TextsAt(int x, int y) const {
  std::vector<Op> out;
  for (const auto& op : ops_)
    if (op.kind == OpKind::kText && op.x0 == x && op.y0 == y) out.push_back(op);
  return out;
}

int RecordingCanvas::CountTexts(std::string_view text) const {
  int count = 0;
  for (const auto& op : ops_)
    if (op.kind == OpKind::kText && op.text == text) ++count;
  return count;
}

// The pointer leads into the map, so it must not be used after a rectangle has erased that cell;
// drawing there again changes what it points to.
const RecordingCanvas::Cell* RecordingCanvas::CellAt(int x, int y) const {
  const auto it = cells_.find({y, x});
  return it == cells_.end() ? nullptr : &it->second;
}

std::string RecordingCanvas::ScreenText(int x, int y, int length) const {
  std::string out;
  for (int i = 0; i < length; ++i) {
    const Cell* cell = CellAt(x + 11 * i, y);
    out += cell ? cell->ch : '\0';
  }
  return out;
}

}  // namespace vorta
