/*
 * Two constant tables turn a picture byte into the step that follows it: one for the double-line
 * glyphs that mark the new letter's cell, one for the single-line glyphs of the walk. A byte in
 * neither table, such as a blank, gives nullptr, and that is how Lay in placements.cpp notices
 * that a line breaks off.
 */
#include "search/board/glyphs.h"

#include <cstddef>

namespace vorta {
namespace {

constexpr PictureStep kUp{-1, 0};
constexpr PictureStep kDown{1, 0};
constexpr PictureStep kLeft{0, -1};
constexpr PictureStep kRight{0, 1};
constexpr PictureStep kNone{0, 0};

// Steps are in picture coordinates; Lay turns them by the orientation.
constexpr MarkerGlyph kMarkers[] = {
    {0xB9, kLeft, false, kNone},  // ╣
    {0xCB, kDown, false, kNone},  // ╦
    {0xCA, kUp, false, kNone},    // ╩
    {0xCD, kLeft, true, kRight},  // ═
    {0xBC, kLeft, true, kUp},     // ╝
    {0xC8, kUp, true, kRight},    // ╚
    {0xBB, kLeft, true, kDown},   // ╗
};

// The direction of a line glyph is its own: it does not depend on the side
// from which the walk entered the cell.
constexpr LineGlyph kLines[] = {
    {0xC4, false, kLeft},   // ─
    {0xB3, false, kUp},     // │
    {0xC0, false, kUp},     // └
    {0xDA, false, kRight},  // ┌
    {0xBF, false, kLeft},   // ┐
    {0xD9, false, kLeft},   // ┘
    {0xC3, true, kNone},    // ├
    {0xC2, true, kNone},    // ┬
    {0xB4, true, kNone},    // ┤
    {0xC1, true, kNone},    // ┴
};

template <typename Glyph, std::size_t N>
const Glyph* Find(const Glyph (&table)[N], char code) {
  for (const Glyph& glyph : table) {
    // Where char is signed, byte 0xC4 arrives as -60 and would never equal the code 196 without
    // the cast.
    if (glyph.code == static_cast<unsigned char>(code)) return &glyph;
  }
  return nullptr;
}

}  // namespace

const MarkerGlyph* FindMarkerGlyph(char code) { return Find(kMarkers, code); }
const LineGlyph* FindLineGlyph(char code) { return Find(kLines, code); }

}  // namespace vorta
