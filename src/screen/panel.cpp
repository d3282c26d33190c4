/*
 * Draws the control panel from fixed tables: rows of text whose bars and dashes sketch boxes, then
 * pen lines laid over those characters. Only the level cell, the sound caret's colour and the
 * status lines depend on the game state. DrawPanel sets neither colours nor font size before its
 * first text, so the caller must have set them; it leaves the font white at the normal size and
 * the pen white, which later frames use.
 */
#include "screen/panel.h"

#include <array>
#include <cmath>
#include <string>

#include "screen/board_view.h"
#include "screen/screen_layout.h"
#include "state/cp1251_literal.h"
#include "state/level.h"

namespace vorta {
namespace {

using namespace layout;

constexpr int kLeft = 11;
constexpr int kLabelFontSize = 11;

constexpr std::string_view kBoxEdge = " ---------------------------- "_cp;
// The blank middle covers the rows of the three status lines, so their texts have to be drawn
// after the box.
constexpr std::string_view kBoxSide = "¦                            ¦"_cp;
constexpr int kBoxTop = 418;
constexpr int kBoxBottom = 506;

constexpr int kBackSpaceY = 131;
constexpr std::string_view kBackSpaceLabel = "             BackSpace "_cp;

constexpr int kLevelLineY = 220;
// The level's text goes between head and tail when the line is drawn, which is why this row is not
// in the tables below.
constexpr std::string_view kLevelLineHead = "¦^Sound ¦^Level "_cp;
constexpr std::string_view kLevelLineTail = " ¦"_cp;
// The caret is the second character of the level line: 11 for the left edge plus one 11-pixel cell
// gives 22. A change to the line's head must keep it there.
constexpr int kSoundCaretX = 22;
constexpr std::string_view kSoundCaret = "^";

struct PlacedText {
  int y;
  std::string_view text;
};
constexpr std::array<PlacedText, 3> kCommandRowsAbove = {{
    {154, " ----- ----- ----- "_cp},
    {176, "¦^New ¦ Esc ¦Space¦"_cp},
    {198, " ----- - --- ----- "_cp},
}};
constexpr PlacedText kCommandRowBelow = {242, " ------- --------- "_cp};

constexpr int kLettersX = 22;
constexpr std::array<PlacedText, 4> kLetterRows = {{
    {286, "¦А¦Б¦В¦Г¦Д¦Е¦Ж¦З¦"_cp},
    {308, "¦И¦Й¦К¦Л¦М¦Н¦О¦П¦"_cp},
    {330, "¦Р¦С¦Т¦У¦Ф¦Х¦Ц¦Ч¦"_cp},
    {352, "¦Ш¦Щ¦Ъ¦Ы¦Ь¦Э¦Ю¦Я¦"_cp},
}};

struct Point {
  int x;
  int y;
};
struct Segment {
  Point from;
  Point to;
};

using Outline = std::array<Point, 4>;
constexpr Outline kBackSpaceOutline = {{{123, 116}, {214, 116}, {214, 164}, {123, 164}}};
// Vertical lines run through the middle of the bar characters, 5 pixels into an 11-pixel cell. In
// the row of ^New, Esc and Space the bars are characters 0, 6, 12 and 18, so x is 11 + 6 * 11 + 5
// = 82 for the second, and 16, 148 and 214 for the others.
constexpr Outline kCommandOutline = {{{16, 164}, {214, 164}, {214, 252}, {16, 252}}};
constexpr Outline kStatusOutline = {{{16, 428}, {335, 428}, {335, 516}, {16, 516}}};
constexpr std::array<Segment, 4> kCommandDividers = {{
    {{16, 208}, {214, 208}},
    {{82, 208}, {82, 164}},
    {{148, 208}, {148, 164}},
    {{104, 208}, {104, 252}},
}};
// Under the hot keys N of ^New, S of ^Sound and L of ^Level.
constexpr std::array<Segment, 3> kUnderlines = {{
    {{33, 196}, {43, 196}},
    {{33, 240}, {43, 240}},
    {{122, 240}, {132, 240}},
}};

// Eight letters of 22 pixels each span the grid: 27 + 8 * 22 = 203. The left edge is again 5
// pixels into the first bar, at 22.
constexpr int kGridLeft = 27;
constexpr int kGridRight = 203;
constexpr int kGridTop = 281;
constexpr int kGridBottom = 377;
constexpr int kGridPitch = 22;
// The first and last rows come out 26 pixels high, the two between them 22.
constexpr std::array<int, 3> kGridInnerRows = {307, 329, 351};

void DrawSegment(Canvas& canvas, const Segment& segment) {
  canvas.MoveTo(segment.from.x, segment.from.y);
  canvas.LineTo(segment.to.x, segment.to.y);
}

void DrawOutline(Canvas& canvas, const Outline& corners) {
  canvas.MoveTo(corners[0].x, corners[0].y);
  for (std::size_t i = 1; i < corners.size(); ++i) canvas.LineTo(corners[i].x, corners[i].y);
  // An outline holds only its four corners, so the last side back to the first is drawn here.
  canvas.LineTo(corners[0].x, corners[0].y);
}

void DrawGridRow(Canvas& canvas, int y) { DrawSegment(canvas, {{kGridLeft, y}, {kGridRight, y}}); }

void DrawStatusBox(Canvas& canvas) {
  canvas.TextOut(kLeft, kBoxTop, kBoxEdge);
  canvas.TextOut(kLeft, kStatusY1, kBoxSide);
  canvas.TextOut(kLeft, kStatusY2, kBoxSide);
  canvas.TextOut(kLeft, kStatusY3, kBoxSide);
  canvas.TextOut(kLeft, kBoxBottom, kBoxEdge);
}

void DrawBackSpaceLabel(Canvas& canvas) {
  canvas.SetFontSize(kLabelFontSize);
  canvas.TextOut(kLeft, kBackSpaceY, kBackSpaceLabel);
  // The letter rows and command block that follow count on the normal size.
  canvas.SetFontSize(kFontSize);
}

void DrawCommandBlock(const GameState& s, Canvas& canvas) {
  for (const auto& row : kCommandRowsAbove) canvas.TextOut(kLeft, row.y, row.text);
  std::string level_line(kLevelLineHead);
  level_line += LevelCellText(s);
  level_line += kLevelLineTail;
  canvas.TextOut(kLeft, kLevelLineY, level_line);
  canvas.TextOut(kLeft, kCommandRowBelow.y, kCommandRowBelow.text);
}

// Draws over the caret already in the level line, so it must follow DrawCommandBlock; lime means
// sound on, red off.
void DrawSoundCaret(const GameState& s, Canvas& canvas) {
  canvas.SetFontColor(s.SoundOn ? colors::kLime : colors::kRed);
  canvas.TextOut(kSoundCaretX, kLevelLineY, kSoundCaret);
  canvas.SetFontColor(colors::kWhite);
}

void DrawOuterLines(Canvas& canvas) {
  canvas.SetPenColor(colors::kWhite);
  DrawOutline(canvas, kBackSpaceOutline);
  DrawOutline(canvas, kCommandOutline);
  for (const auto& divider : kCommandDividers) DrawSegment(canvas, divider);
  // The right edge is included, giving nine lines for eight columns.
  for (int x = kGridLeft; x <= kGridRight; x += kGridPitch) {
    DrawSegment(canvas, {{x, kGridTop}, {x, kGridBottom}});
  }
  DrawGridRow(canvas, kGridTop);
  DrawGridRow(canvas, kGridBottom);
  DrawOutline(canvas, kStatusOutline);
}

// Sets no pen of its own and relies on the white one from DrawOuterLines.
void DrawInnerLines(Canvas& canvas) {
  for (int y : kGridInnerRows) DrawGridRow(canvas, y);
  for (const auto& underline : kUnderlines) DrawSegment(canvas, underline);
}

}  // namespace

void DrawPanel(GameState& s, Canvas& canvas) {
  DrawStatusBox(canvas);
  DrawBackSpaceLabel(canvas);
  DrawCommandBlock(s, canvas);
  DrawSoundCaret(s, canvas);
  for (const auto& row : kLetterRows) canvas.TextOut(kLettersX, row.y, row.text);
  // Text fills its background with the brush, so the lines come after the rows they cross; drawn
  // earlier, they would be painted over.
  DrawOuterLines(canvas);
  DrawStatusLines(s, canvas);
  DrawInnerLines(canvas);
}

}  // namespace vorta
