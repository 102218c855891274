#pragma once
// Where the editing grid puts things, without any window: the rectangle of every note object,
// hit and handle tests, the rubber band's test, and the length label shown while resizing.
// Document coordinates in pixels: Tick t starts at x = 6·t, row r spans y = 14·r … 14·r + 13.
// Rectangles are half-open (left ≤ x < right, top ≤ y < bottom), as the grid's painter and
// hit tests use them. Everything is 64-bit: a Tick near the 32-bit limit times 6 does not fit.

#include <cstdint>
#include <string>

#include "core/score.h"
#include "core/timeline.h"

namespace kanata {

inline constexpr int64_t kGridTickWidth = kScreenPixelsPerTick;  // 6
inline constexpr int64_t kGridRowHeight = 14;
inline constexpr int64_t kHandleSize = 10;
// Comments, breath marks and narimono strokes are drawn as ellipses this wide, and hit over it.
inline constexpr int64_t kSymbolWidth = 14;

struct GridPoint {
  int64_t x = 0;
  int64_t y = 0;
  bool operator==(const GridPoint&) const = default;
};

struct GridRect {
  int64_t left = 0;
  int64_t top = 0;
  int64_t right = 0;
  int64_t bottom = 0;

  int64_t width() const { return right - left; }
  int64_t height() const { return bottom - top; }
  bool contains(GridPoint p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  // Both normalised; touching edges do not meet.
  bool intersects(const GridRect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  GridRect normalized() const;
  GridRect translated(int64_t dx, int64_t dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  bool operator==(const GridRect&) const = default;
};

// The hit codes of the handle test.
enum class GridHit : int32_t { Nothing = -1, Right = 5, Left = 7, Body = 8 };

// Ellipse-drawn events: narimono strokes, comments and breath marks.
bool isEllipseEvent(EventType type);

// The pixel offset of sub-note k inside its group, k·(6·len ÷ count); 0 for other events.
int64_t subNoteOffset(const ScoreEvent& event, int32_t subNote);

// The note object's rectangle on row `row`. Note groups: left = 6·pos + k·(6·len ÷ count) + 1,
// right = left + 6·len ÷ count − 1; other events from 6·pos + 1 to 6·(pos + len). Rows: top =
// 14·row + 1, bottom = 14·row + 14.
GridRect noteRect(const ScoreEvent& event, int32_t subNote, int32_t row);

// The rectangle a point or a band is tested against: ellipse events narrower than 14 px are
// widened to 7 px either side of their left edge.
GridRect hitRect(const ScoreEvent& event, const GridRect& rect);

// The handle test for dragging: the left (7) and right (5) handles are 10-px squares inside the
// note at the middle of its ends, on notes of count 1 that are not ellipses, and in a tuplet
// only the left handle of sub-note 0 and the right handle of the last (the right one wins where
// they overlap); everything else inside the hit rectangle grown by one pixel is the body (8), so
// a narrow ellipse can be dragged wherever it is hit. Nothing (−1) outside.
GridHit handleTest(const ScoreEvent& event, int32_t subNote, const GridRect& rect, GridPoint p);

// The handles the cursor shows and the widget draws: whether the note has a left / right one.
bool hasLeftHandle(const ScoreEvent& event, int32_t subNote, const GridRect& rect);
bool hasRightHandle(const ScoreEvent& event, int32_t subNote, const GridRect& rect);

// The length label while resizing: "附点4分音符", "3連8分休符" and so on. count 1: L = (right −
// left + 2) ÷ 6; tuplets: T = (count × (right − left + 1) + 1) ÷ 6 of the first sub-note's
// rectangle. restRow: the note lies on the rest row ("休符" instead of "音符").
std::string lengthLabel(int32_t count, const GridRect& rect, bool restRow);

// Where the grid scrolls to show a note at x on `row` in a view of the given size: its row a
// third of the way down, and the left edge unmoved while x is inside the first view's width
// (else a quarter note before it). Not clamped to the content.
GridPoint offsetShowing(int64_t x, int32_t row, int64_t viewWidth, int64_t viewHeight);

// The label's box: 120 × 20 px, 30 px above the note's top, or 10 px below its bottom when the
// top lies within 49 px of the visible area's top (visibleTop, document y).
GridRect lengthLabelRect(const GridRect& note, int64_t visibleTop);

}  // namespace kanata
