#pragma once

namespace vorta {

// One step in a shape picture: rows down and columns right.
struct PictureStep {
  int rows;
  int cols;
};

// A double-line glyph: the cell of the new letter. The predecessor leads
// towards the word's first letter; a successor, when there is one, is the
// word's last letter.
struct MarkerGlyph {
  unsigned char code;  // code page 866
  PictureStep predecessor;
  bool has_successor;
  PictureStep successor;
};

// A single-line glyph: a cell that must hold a board letter. An end cap is
// the word's first letter; any other glyph names the next cell back.
struct LineGlyph {
  unsigned char code;  // code page 866
  bool end_cap;
  PictureStep next;
};

// The meaning of a picture byte, or nullptr when it is no glyph of that kind.
const MarkerGlyph* FindMarkerGlyph(char code);
const LineGlyph* FindLineGlyph(char code);

}  // namespace vorta
