#pragma once
// The rests and continuation marks of the box-grid notations (the koto and the shamisen's
// 家庭式譜), one implementation over any sheet that has the four cells. The glyph boxes are one
// quarter of a quarter note wide (4 Ticks); a quarter is two boxes.
//
// A rest is "○" when it lasts a quarter or more and starts on the quarter grid, else "△". After
// a single item (rest or note), every further quarter it lasts gets the mark (the dotted circle
// for a note, "○" for a rest) and a last half quarter the half mark (the dotted triangle, "△").
// A lyrics-pitch track draws a horizontal line over the item's length instead of marks.

#include <cstdint>
#include <limits>

#include "core/timeline.h"
#include "render/kit/canvas.h"
#include "render/kit/time_axis.h"

namespace kanata {

class GlyphSheet;

// The four cells, as (column, row) of the sheet; their size is the style's box.
struct KotoMarkCells {
  Point restCircle;    // ○: a rest on the grid; a rest's further quarter
  Point restTriangle;  // △: any other rest; a rest's last half quarter
  Point noteMark;      // circle with a black dot: a note's further quarter
  Point noteHalfMark;  // triangle with a black dot: a note's last half quarter
};

struct KotoMarkStyle {
  const GlyphSheet& sheet;
  KotoMarkCells cells;
  int box = 24;  // px of a cell; 4 Ticks along the time axis
  TimeAxis axis = TimeAxis::Across;
  // Marks are drawn only where they start before this many px along the axis (the drawing's
  // end), so a crafted length cannot make endless calls.
  int64_t end = std::numeric_limits<int64_t>::max();
};

// The note group the item belongs to.
struct KotoGroupSpan {
  Tick pos = 0;
  Tick len = 0;
  int count = 1;  // items in the group
};

struct KotoItemMarks {
  Point box;                 // the item's glyph box: its left edge and top
  bool rest = false;         // draw the rest glyph first, and rest marks
  bool lyricsPitch = false;  // the line instead of marks
};

// Whether the group's items are squeezed to half a box along the axis (length per item below
// 4 Ticks). The rest glyph follows it only for a rest shorter than a quarter.
bool kotoItemsSqueezed(const KotoGroupSpan& group);

// Blits cell at box, squeezed to half a box along the axis when squeezed.
void blitKotoCell(Canvas& canvas, const KotoMarkStyle& style, Point cell, Point box,
                  bool squeezed = false);

// The item's rest glyph when it is a rest, then its continuation marks (single items only) or,
// on a lyrics-pitch track, the line. Call it after the item's own glyphs.
void drawKotoRestAndMarks(Canvas& canvas, const KotoMarkStyle& style, const KotoGroupSpan& group,
                          const KotoItemMarks& item);

}  // namespace kanata
