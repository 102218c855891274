/*
 * Checks the koto rest and continuation marks that drawKotoRestAndMarks draws onto a
 * RecordingCanvas, using hand-built group spans instead of a score. Each case gives a span (start,
 * length and item count, in Ticks) and says whether it is a rest, and it may also set the
 * lyrics-pitch line, box size and time axis. drawn() records the calls, and the cases compare them
 * as listings. Across the strip 4 Ticks fill one 24 px box, so a quarter of 8 Ticks is 48 px.
 */
#include "render/families/koto_continuation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/kit/glyph_sheet.h"
#include "render/kit/recording_canvas.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::lineCall;
using testing::listing;

// Any sheet with the four cells serves; these are the koto's row of marks.
constexpr int kSheet = 900;
// Columns 0 to 3 of row 4, in the order the helpers below use them: circle, triangle, mark, half
// mark.
constexpr KotoMarkCells kCells{{0, 4}, {1, 4}, {2, 4}, {3, 4}};
constexpr int x = 600;  // the item's box: left edge and top
constexpr int top = 98;

// Every expected blit comes from row 4 of kSheet. box sets both the cell's size and the drawn
// size: 24 px across the strip and 48 px on a page.
DrawCall cell(int column, int px, int py = top, int box = 24) {
  return testing::blitCall(kSheet, column, 4, px, py, box);
}
DrawCall circle(int px) {
  return cell(0, px);
}
DrawCall triangle(int px) {
  return cell(1, px);
}
DrawCall mark(int px) {
  return cell(2, px);
}
DrawCall halfMark(int px) {
  return cell(3, px);
}

struct Case {
  const char* name;
  KotoGroupSpan group;
  bool rest;
  std::vector<DrawCall> expected;
};

// The sheet wraps an empty image, and only the recorded calls are compared. The item's box is
// fixed at (x, top).
std::vector<DrawCall> drawn(const KotoGroupSpan& group, bool rest, bool lyricsPitch = false,
                            TimeAxis axis = TimeAxis::Across, int box = 24) {
  const GlyphSheet sheet = GlyphSheet::fromImage(QImage(), kSheet);
  RecordingCanvas canvas;
  drawKotoRestAndMarks(canvas, {sheet, kCells, box, axis}, group, {{x, top}, rest, lyricsPitch});
  return canvas.calls();
}

TEST(KotoContinuation, MarksByLengthAndGrid) {
  // A mark falls on each quarter line (every 8 Ticks) strictly inside the span. A full quarter
  // after the line gets the mark, a remainder of at least an eighth gets the half mark, and
  // anything less gets nothing. For {4, 16} the lines are at 8 and 16: a mark 4 Ticks in (x + 24),
  // then the half mark 12 Ticks in (x + 72), with 4 Ticks left. A rest instead draws, from its own
  // box on, a circle for each whole quarter and a triangle for each piece of an eighth or more.
  const std::vector<Case> cases{
      {"quarter on the grid: nothing", {16, 8, 1}, false, {}},
      {"quarter off the grid: the half mark", {12, 8, 1}, false, {halfMark(x + 24)}},
      {"half on the grid: one mark", {16, 16, 1}, false, {mark(x + 48)}},
      {"dotted half on the grid: two marks", {0, 24, 1}, false, {mark(x + 48), mark(x + 96)}},
      {"half off the grid: a mark and the half mark",
       {4, 16, 1},
       false,
       {mark(x + 24), halfMark(x + 72)}},
      {"dotted half off the grid",
       {4, 24, 1},
       false,
       {mark(x + 24), mark(x + 72), halfMark(x + 120)}},
      {"dotted quarter on the grid: the half mark a quarter on",
       {8, 12, 1},
       false,
       {halfMark(x + 48)}},
      {"double-dotted quarter off the grid: a mark", {4, 14, 1}, false, {mark(x + 24)}},
      {"28 on the grid: two marks and the half mark",
       {0, 28, 1},
       false,
       {mark(x + 48), mark(x + 96), halfMark(x + 144)}},
      {"28 off the grid: three marks",
       {4, 28, 1},
       false,
       {mark(x + 24), mark(x + 72), mark(x + 120)}},
      {"whole off the grid ends with the half mark",
       {4, 32, 1},
       false,
       {mark(x + 24), mark(x + 72), mark(x + 120), halfMark(x + 168)}},
      {"eighth: nothing", {4, 4, 1}, false, {}},
      {"tuplet items: no marks", {0, 16, 3}, false, {}},
      {"half rest on the grid: circles", {0, 16, 1}, true, {circle(x), circle(x + 48)}},
      {"12 rest off the grid: triangle, then a circle",
       {4, 12, 1},
       true,
       {triangle(x), circle(x + 24)}},
      {"14 rest off the grid", {12, 14, 1}, true, {triangle(x), circle(x + 24)}},
      {"12 rest on the grid: circle and triangle", {8, 12, 1}, true, {circle(x), triangle(x + 48)}},
      {"half rest off the grid", {4, 16, 1}, true, {triangle(x), circle(x + 24), triangle(x + 72)}},
      {"eighth rest", {0, 4, 1}, true, {triangle(x)}},
      {"crafted negative length", {0, -40, 1}, false, {}},
  };
  // Each case runs without the lyrics-pitch line, on the strip's axis with 24 px boxes, and the
  // case name labels any failure.
  for (const Case& test : cases) {
    EXPECT_EQ(listing(drawn(test.group, test.rest)), listing(test.expected)) << test.name;
  }
}

TEST(KotoContinuation, SqueezedRestTriangle) {
  const GlyphSheet sheet = GlyphSheet::fromImage(QImage(), kSheet);
  RecordingCanvas canvas;
  // A sixteenth rest is 12 px wide; a triplet of quarter-long rests keeps its full circle.
  drawKotoRestAndMarks(canvas, {sheet, kCells}, {0, 2, 1}, {{x, top}, true, false});
  // 8 Ticks spread over 3 items still draws the circle unscaled at x.
  drawKotoRestAndMarks(canvas, {sheet, kCells}, {0, 8, 3}, {{x, top}, true, false});
  // On a page the squeeze is along the column.
  drawKotoRestAndMarks(canvas, {sheet, kCells, 48, TimeAxis::Down}, {0, 3, 1},
                       {{x, top}, true, false});
  // The third call keeps the 48 px source cell but fits it into 24 px along the column, because 3
  // Ticks fall short of the 4 Ticks of a box.
  const std::vector<DrawCall> expected{
      ScaledBlitCall{kSheet, {1, 4, 24, 24}, {x, top, x + 12, top + 24}},
      circle(x),
      ScaledBlitCall{kSheet, {1, 4, 48, 48}, {x, top, x + 48, top + 24}},
  };
  EXPECT_EQ(listing(canvas.calls()), listing(expected));
}

TEST(KotoContinuation, LyricsPitchLine) {
  const int mid = top + 12;
  // The line runs at the box's middle, from the end of the first box to one pixel short of the
  // span's end. 8 Ticks are 48 px, so it goes from x + 24 to x + 47. 5 Ticks end it at x + 29, and
  // 4 Ticks leave no room for a line. No continuation marks are drawn in this mode.
  const std::vector<Case> cases{
      {"quarter: a line over the rest of it",
       {0, 8, 1},
       false,
       {lineCall(x + 24, mid, x + 47, mid)}},
      {"half: the same line, no marks", {0, 16, 1}, false, {lineCall(x + 24, mid, x + 95, mid)}},
      {"an eighth and a half is long enough",
       {0, 5, 1},
       false,
       {lineCall(x + 24, mid, x + 29, mid)}},
      {"eighth: no line", {0, 4, 1}, false, {}},
      {"triplet of 16: 8 a item", {0, 16, 3}, false, {lineCall(x + 24, mid, x + 47, mid)}},
      {"rest: its glyph and the line",
       {0, 8, 1},
       true,
       {circle(x), lineCall(x + 24, mid, x + 47, mid)}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(listing(drawn(test.group, test.rest, true)), listing(test.expected)) << test.name;
  }
}

TEST(KotoContinuation, PageColumnsRunDown) {
  // On a page the marks follow the column at 48 px a box.
  const std::vector<DrawCall> expected{cell(2, x, top + 48, 48), cell(3, x, top + 144, 48)};
  // Down the column each 4 Ticks are 48 px, so the mark at tick 8 lands at top + 48 and the half
  // mark at tick 16 at top + 144, with x staying at the box's left edge.
  EXPECT_EQ(listing(drawn({4, 16, 1}, false, false, TimeAxis::Down, 48)), listing(expected));
  const std::vector<DrawCall> line{lineCall(x + 24, top + 48, x + 24, top + 95)};
  // The line turns vertical at the box's centre, x + 24, and runs from top + 48 to top + 8 × 12 −
  // 1 = top + 95.
  EXPECT_EQ(listing(drawn({0, 8, 1}, false, true, TimeAxis::Down, 48)), listing(line));
}

TEST(KotoContinuation, MarksStopAtTheDrawingsEnd) {
  const GlyphSheet sheet = GlyphSheet::fromImage(QImage(), kSheet);
  RecordingCanvas canvas;
  // style.end caps the drawing. With a length of 2^30 Ticks only the marks at x + 48 and x + 96
  // come before x + 100, so the drawing must stop at end and not at the span's length.
  KotoMarkStyle style{sheet, kCells};
  style.end = x + 100;
  drawKotoRestAndMarks(canvas, style, {0, 1 << 30, 1}, {{x, top}, false, false});
  EXPECT_EQ(listing(canvas.calls()), listing({mark(x + 48), mark(x + 96)}));
}

}  // namespace
}  // namespace kanata
