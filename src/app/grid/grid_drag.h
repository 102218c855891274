#pragma once
// A drag of note objects in the editing grid, without any window: the group's rectangles as they
// were, the snapped rectangles for every mouse position, and what each object writes into its
// event at the end. A move shifts the whole group by whole rows and whole Ticks (each sub-note
// keeps its offset in its group); a resize drags one end of one note or tuplet, snapped to the
// standard lengths.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "app/grid/grid_geometry.h"
#include "core/score.h"

namespace kanata {

// One object of the dragged group.
struct DragObject {
  const ScoreEvent* event = nullptr;  // must outlive the drag
  int32_t subNote = 0;
  int32_t row = 0;
};

// What a dragged object writes back into its event.
struct DragResult {
  std::size_t object = 0;  // index in the group
  Tick pos = 0;            // move: every object; resize: sub-note 0 only
  Tick len = 0;            // resize: the event's new length; move: unchanged
  int32_t row = 0;         // the object's new row
  bool resized = false;
};

// The standard lengths a count-1 resize snaps between, in Ticks.
inline constexpr Tick kStandardLengths[] = {0, 1, 2, 3, 4, 6, 7, 8, 12, 14, 16, 24, 28, 32};

// Snapping of one proposed rectangle (the rules of the grid):
// - move: top = (y ÷ 14)·14 + 1, bottom = top + height; left = x − ((x − offset) mod 6) + 1,
//   right = left + width, where offset is the sub-note's offset in its group;
// - count-1 resize: the dragged edge rounds down to a multiple of 48 px when the width is at least
//   192 px, else to a multiple of 6·(b − a) for the standard lengths a < b around the width
//   (left edge: that value + 1); positions on the absolute grid. A width below 0 (the edge
//   pulled past the other end) counts as 0, and the result is never shorter than one Tick nor
//   left of Tick 0;
// - tuplet resize: the group is 4, 8 or 16 Ticks (3-tuplet) or 8 or 16 (5-, 6-tuplet and any
//   other count): the smallest whose 6-fold exceeds the width from the fixed end, the largest at
//   96 px and more.
GridRect snapMove(const GridRect& proposed, int64_t subNoteOffsetPx);
GridRect snapResizeSingle(const GridRect& proposed, GridHit edge);
// (Named apart from the placing rule tupletLength in core/timeline.h, which maps a current length.)
Tick snapTupletLength(int32_t count, int64_t widthPx);
// The rectangle of sub-note i of a tuplet of `count` sub-notes, `length` Ticks, starting at
// groupLeft (the left edge of sub-note 0) on a row whose rectangle runs top..bottom.
GridRect tupletSubNoteRect(int64_t groupLeft, Tick length, int32_t count, int32_t subNote,
                           int64_t top, int64_t bottom);

class NoteDrag {
 public:
  // group: the objects that move together; dragged: index in group of the object under the
  // mouse; hit: its handle-test code (Body moves the group, Left/Right resize the dragged note
  // or tuplet; for a resize the group is the dragged event's sub-notes in order); start: where
  // the button went down. A move stops where any object would start before Tick 0 or leave
  // the rows 0 … rowCount − 1. The proposed rectangle of a resize is the original with the
  // dragged edge moved by the mouse's horizontal distance from start.
  NoteDrag(std::vector<DragObject> group, std::size_t dragged, GridHit hit, GridPoint start,
           int32_t rowCount);

  // The mouse moved to p: every object's rectangle is snapped anew; back at start, every one is
  // as before the drag. Returns whether any rectangle changed since the last call (the widget
  // repaints only then). Allocates nothing.
  bool moveTo(GridPoint p);
  // Back to the rectangles before the drag (Escape, right button).
  void cancel();

  // The rectangles now, parallel to the group; the rectangles before the drag.
  std::span<const GridRect> rects() const { return rects_; }
  std::span<const GridRect> originalRects() const { return original_; }
  std::span<const DragObject> group() const { return group_; }
  GridHit hit() const { return hit_; }
  bool isResize() const { return hit_ == GridHit::Left || hit_ == GridHit::Right; }
  // Whether any rectangle differs from before the drag (a drag that ends where it started is a
  // click).
  bool changed() const;
  // The objects whose rectangle changed and what they write back; sub-notes of a resized tuplet
  // other than sub-note 0 write nothing.
  std::vector<DragResult> results() const;

 private:
  std::vector<DragObject> group_;
  std::vector<GridRect> original_;
  std::vector<GridRect> rects_;
  std::size_t dragged_ = 0;
  GridHit hit_ = GridHit::Body;
  GridPoint start_;
  int32_t rowCount_ = 0;
  // How far a move may shift the group, in Ticks and rows, so that every object keeps a Tick
  // from 0 to the Tick limit and a row of the grid.
  int64_t minTickShift_ = 0;
  int64_t maxTickShift_ = 0;
  int64_t minRowShift_ = 0;
  int64_t maxRowShift_ = 0;
};

}  // namespace kanata
