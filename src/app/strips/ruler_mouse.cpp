/*
 * Turns a left-button gesture on the ruler into new cursor and range marks. RulerDrag follows the
 * mouse in whole Ticks, clamped to the extent. finish hands its anchor, edge, moved flag and Shift
 * state to applyRulerClick. That function chooses between a range drag, a plain click and a
 * Shift-click extension of the marks that rulerMarks reads from the selection.
 */
#include "app/strips/ruler_mouse.h"

#include <algorithm>
#include <optional>

#include "core/timeline.h"

namespace kanata {
namespace {

// A drag over this many Ticks or fewer is taken for a shaky click.
constexpr Tick kLongestClick = 2;

}  // namespace

RulerMarks rulerMarks(const EditSelection& selection) {
  return {selection.insertColumn, selection.rangeStart, selection.rangeEnd};
}

RulerMarks applyRulerClick(const RulerMarks& before, const RulerClick& click) {
  const Tick smaller = std::min(click.from, click.to);
  const Tick larger = std::max(click.from, click.to);
  // From 10 to 13 spans 3 Ticks, more than kLongestClick, so [10, 13) is selected. From 10 to 12
  // falls through and acts as a click at 10.
  if (click.moved && larger - smaller > kLongestClick) return {-1, smaller, larger};
  if (click.moved || !click.shift) return {click.from, -1, -1};

  const Tick at = click.from;
  RulerMarks after;  // Shift always leaves the column cleared
  if (!before.hasRange()) {
    if (before.column >= 0 && before.column != at) {
      after.rangeStart = std::min(before.column, at);
      after.rangeEnd = std::max(before.column, at);
    }
  } else if (at < before.rangeStart) {
    after.rangeStart = at;
    after.rangeEnd = before.rangeStart;
  } else if (at > before.rangeStart) {
    after.rangeStart = before.rangeStart;
    after.rangeEnd = at;
  }
  return after;
}

RulerDrag::RulerDrag(int64_t x, Tick extent) : extent_(std::max<Tick>(0, extent)) {
  anchor_ = edge_ = tickAt(x);
}

Tick RulerDrag::tickAt(int64_t x) const {
  // Clamping before the division keeps a mouse left of 0 on Tick 0 and a mouse past the content on
  // the extent.
  const int64_t clamped = std::clamp<int64_t>(x, 0, int64_t{extent_} * kScreenPixelsPerTick);
  return static_cast<Tick>(clamped / kScreenPixelsPerTick);
}

bool RulerDrag::moveTo(int64_t x) {
  const Tick tick = tickAt(x);
  if (tick == edge_) return false;
  edge_ = tick;
  moved_ = true;
  return true;
}

RulerClick RulerDrag::finish(int64_t x, bool shift) {
  moveTo(x);
  return {anchor_, edge_, moved_, shift};
}

}  // namespace kanata
