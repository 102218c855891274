#pragma once
// The time ruler's mouse rules without a window: the band a left drag pulls out (whole Ticks,
// 6 px each), what a click, a drag or a Shift-click makes of the cursor column and the range,
// and the select-time-range operation (document/grid_selection.h) hands the result to the grid's
// selection.

#include <cstdint>

#include "core/score.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"

namespace kanata {

// The ruler's cursor column and range [rangeStart, rangeEnd); −1 for none. They are the grid's
// insertion column and time range: one selection, so neither pane can act on a stale copy.
struct RulerMarks {
  Tick column = -1;
  Tick rangeStart = -1;
  Tick rangeEnd = -1;

  bool hasRange() const { return rangeStart >= 0 && rangeEnd >= 0; }
  bool operator==(const RulerMarks&) const = default;
};

RulerMarks rulerMarks(const EditSelection& selection);

// A finished left-button gesture: the Tick where the button went down, the Tick of the band's
// edge when it came up, whether the edge ever left the first Tick, and whether Shift was held.
struct RulerClick {
  Tick from = 0;
  Tick to = 0;
  bool moved = false;
  bool shift = false;
};

// What the gesture makes of the marks:
// - a drag over more than 2 Ticks selects [smaller, larger) and clears the column;
// - a shorter drag, or a click without Shift, clears the range and puts the column there;
// - a Shift-click extends: from the column when there is no range, else the range's end moves
//   to the click, or its start when the click lies before it; a click on the start clears the
//   range. The column is cleared.
RulerMarks applyRulerClick(const RulerMarks& before, const RulerClick& click);

// The band of a left drag. Its edge follows the mouse in whole Ticks and stays on the content
// (0 to the draw extent), wherever the captured mouse goes.
class RulerDrag {
 public:
  // x: content pixels where the button went down.
  RulerDrag(int64_t x, Tick extent);

  // Returns whether the edge moved to another Tick (the band needs repainting).
  bool moveTo(int64_t x);
  RulerClick finish(int64_t x, bool shift);

  Tick anchor() const { return anchor_; }
  Tick edge() const { return edge_; }
  // The band in Ticks, smaller end first.
  Tick bandStart() const { return anchor_ < edge_ ? anchor_ : edge_; }
  Tick bandEnd() const { return anchor_ < edge_ ? edge_ : anchor_; }

 private:
  Tick tickAt(int64_t x) const;

  Tick extent_ = 0;
  Tick anchor_ = 0;
  Tick edge_ = 0;
  bool moved_ = false;
};

}  // namespace kanata
