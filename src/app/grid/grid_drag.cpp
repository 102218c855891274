#include "app/grid/grid_drag.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace kanata {
namespace {

// Rounding toward minus infinity: a note dragged left of the origin must snap to the Tick left
// of the mouse, as everywhere else, not toward zero.
int64_t floorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t floorMod(int64_t a, int64_t b) {
  return a - floorDiv(a, b) * b;
}

Tick toTick(int64_t value) {
  return static_cast<Tick>(std::clamp<int64_t>(value, std::numeric_limits<Tick>::min(),
                                               std::numeric_limits<Tick>::max()));
}

int32_t groupCount(const ScoreEvent& event) {
  return isNoteGroup(event.type) ? std::max(1, event.count) : 1;
}

// From the longest standard length on, a resize snaps to whole quarter notes.
constexpr int64_t kLongWidth =
    kGridTickWidth * kStandardLengths[std::size(kStandardLengths) - 1];  // 192
constexpr int64_t kQuarterWidth = kGridTickWidth * 8;                    // 48
// A one-Tick note: right − left of its rectangle.
constexpr int64_t kShortestWidth = kGridTickWidth - 1;

// The grid a resized edge snaps to: the gap between the standard lengths around the width.
int64_t resizeStep(int64_t width) {
  width = std::max<int64_t>(0, width);
  if (width >= kLongWidth) return kQuarterWidth;
  for (std::size_t i = 1; i < std::size(kStandardLengths); ++i) {
    if (width < kGridTickWidth * kStandardLengths[i]) {
      return kGridTickWidth * (kStandardLengths[i] - kStandardLengths[i - 1]);
    }
  }
  return kQuarterWidth;
}

constexpr Tick kTripletLengths[] = {4, 8, 16};
constexpr Tick kWideTupletLengths[] = {8, 16};
// From this width on a tuplet takes its longest length.
constexpr int64_t kLongTupletWidth = 96;

std::span<const Tick> tupletLengths(int32_t count) {
  if (count == 3) return kTripletLengths;
  return kWideTupletLengths;
}

}  // namespace

GridRect snapMove(const GridRect& proposed, int64_t subNoteOffsetPx) {
  const int64_t top = floorDiv(proposed.top, kGridRowHeight) * kGridRowHeight + 1;
  const int64_t left =
      proposed.left - floorMod(proposed.left - subNoteOffsetPx, kGridTickWidth) + 1;
  return {left, top, left + proposed.width(), top + proposed.height()};
}

GridRect snapResizeSingle(const GridRect& proposed, GridHit edge) {
  GridRect r = proposed;
  const int64_t step = resizeStep(r.width());
  if (edge == GridHit::Right) {
    r.right = std::max(floorDiv(r.right, step) * step, r.left + kShortestWidth);
  } else if (edge == GridHit::Left) {
    r.left = floorDiv(r.left, step) * step + 1;
    r.left = std::max<int64_t>(std::min(r.left, r.right - kShortestWidth), 1);
  }
  return r;
}

Tick snapTupletLength(int32_t count, int64_t widthPx) {
  const std::span<const Tick> lengths = tupletLengths(count);
  if (widthPx >= kLongTupletWidth) return lengths.back();
  for (const Tick length : lengths) {
    if (kGridTickWidth * length > widthPx) return length;
  }
  return lengths.back();
}

GridRect tupletSubNoteRect(int64_t groupLeft, Tick length, int32_t count, int32_t subNote,
                           int64_t top, int64_t bottom) {
  const int64_t n = std::max(1, count);
  const int64_t left = groupLeft + kGridTickWidth * length * subNote / n;
  return {left, top, left + kGridTickWidth * length / n - 1, bottom};
}

NoteDrag::NoteDrag(std::vector<DragObject> group, std::size_t dragged, GridHit hit, GridPoint start,
                   int32_t rowCount)
    : group_(std::move(group)), dragged_(dragged), hit_(hit), start_(start), rowCount_(rowCount) {
  original_.reserve(group_.size());
  int64_t minPos = 0, maxPos = 0, minRow = 0, maxRow = 0;
  for (std::size_t i = 0; i < group_.size(); ++i) {
    const DragObject& object = group_[i];
    original_.push_back(noteRect(*object.event, object.subNote, object.row));
    const int64_t pos = object.event->pos;
    minPos = i == 0 ? pos : std::min(minPos, pos);
    maxPos = i == 0 ? pos : std::max(maxPos, pos);
    minRow = i == 0 ? object.row : std::min<int64_t>(minRow, object.row);
    maxRow = i == 0 ? object.row : std::max<int64_t>(maxRow, object.row);
  }
  rects_ = original_;
  // A group that already lies out of bounds may stay there, but is never pushed further out.
  minTickShift_ = std::min<int64_t>(0, -minPos);
  maxTickShift_ = std::max<int64_t>(0, std::numeric_limits<Tick>::max() - maxPos);
  minRowShift_ = std::min<int64_t>(0, -minRow);
  maxRowShift_ = std::max<int64_t>(0, rowCount_ - 1 - maxRow);
}

bool NoteDrag::moveTo(GridPoint p) {
  if (dragged_ >= group_.size()) return false;
  // Back at the start it is a click, whatever the snapping of a resize would make of it.
  if (p == start_) {
    if (rects_ == original_) return false;
    rects_ = original_;
    return true;
  }
  const int64_t dx = p.x - start_.x;
  if (!isResize()) {
    const DragObject& object = group_[dragged_];
    const GridRect& from = original_[dragged_];
    const GridRect snapped =
        snapMove(from.translated(dx, p.y - start_.y), subNoteOffset(*object.event, object.subNote));
    const int64_t ticks = std::clamp(floorDiv(snapped.left - from.left, kGridTickWidth),
                                     minTickShift_, maxTickShift_);
    const int64_t rows =
        std::clamp(floorDiv(snapped.top - from.top, kGridRowHeight), minRowShift_, maxRowShift_);
    const int64_t shiftX = ticks * kGridTickWidth;
    const int64_t shiftY = rows * kGridRowHeight;
    // The whole group shares one shift: the dragged object tells whether it is new.
    const GridRect& now = rects_[dragged_];
    if (now.left - from.left == shiftX && now.top - from.top == shiftY) return false;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      rects_[i] = original_[i].translated(shiftX, shiftY);
    }
    return true;
  }

  const ScoreEvent& event = *group_[dragged_].event;
  const int32_t count = groupCount(event);
  if (count == 1) {
    GridRect proposed = original_[dragged_];
    (hit_ == GridHit::Right ? proposed.right : proposed.left) += dx;
    const GridRect snapped = snapResizeSingle(proposed, hit_);
    if (snapped == rects_[dragged_]) return false;
    rects_[dragged_] = snapped;
    return true;
  }

  // A tuplet: the width runs from the fixed end of the group to the dragged one.
  const int64_t groupLeft = noteRect(event, 0, 0).left;
  const int64_t groupRight = noteRect(event, count - 1, 0).right;
  const int64_t end = int64_t{event.pos} + event.len;
  int64_t start = event.pos;
  Tick length = event.len;
  if (hit_ == GridHit::Right) {
    length = snapTupletLength(count, groupRight + dx - groupLeft);
  } else {
    length = snapTupletLength(count, groupRight - (groupLeft + dx));
    if (end - length < 0) {
      // Keeping the end, the group may only grow back to Tick 0.
      length = event.len;
      for (const Tick fits : tupletLengths(count)) {
        if (fits <= end) length = fits;
      }
    }
    start = end - length;
  }
  // The group as it was keeps its own rectangles: laying it out again could round differently.
  const bool asBefore = start == event.pos && length == event.len;
  bool changedNow = false;
  for (std::size_t i = 0; i < group_.size(); ++i) {
    if (group_[i].event != &event) continue;
    const GridRect& from = original_[i];
    const GridRect r = asBefore ? from
                                : tupletSubNoteRect(kGridTickWidth * start + 1, length, count,
                                                    group_[i].subNote, from.top, from.bottom);
    if (r == rects_[i]) continue;
    rects_[i] = r;
    changedNow = true;
  }
  return changedNow;
}

void NoteDrag::cancel() {
  rects_ = original_;
}

bool NoteDrag::changed() const {
  return rects_ != original_;
}

std::vector<DragResult> NoteDrag::results() const {
  std::vector<DragResult> results;
  if (dragged_ >= group_.size() || !changed()) return results;
  if (!isResize()) {
    for (std::size_t i = 0; i < group_.size(); ++i) {
      if (rects_[i] == original_[i]) continue;
      const DragObject& object = group_[i];
      const int64_t offset = subNoteOffset(*object.event, object.subNote);
      results.push_back({.object = i,
                         .pos = toTick(floorDiv(rects_[i].left - 1 - offset, kGridTickWidth)),
                         .len = object.event->len,
                         .row = toTick(floorDiv(rects_[i].top - 1, kGridRowHeight)),
                         .resized = false});
    }
    return results;
  }

  // Only sub-note 0 writes, spanning to the right end of the last sub-note.
  const ScoreEvent* event = group_[dragged_].event;
  std::size_t first = group_.size();
  std::size_t last = dragged_;
  for (std::size_t i = 0; i < group_.size(); ++i) {
    if (group_[i].event != event) continue;
    if (group_[i].subNote == 0) first = i;
    if (group_[i].subNote > group_[last].subNote) last = i;
  }
  if (first == group_.size()) return results;
  const GridRect& head = rects_[first];
  results.push_back({.object = first,
                     .pos = toTick(floorDiv(head.left - 1, kGridTickWidth)),
                     .len = toTick(floorDiv(rects_[last].right - head.left + 2, kGridTickWidth)),
                     .row = toTick(floorDiv(head.top - 1, kGridRowHeight)),
                     .resized = true});
  return results;
}

}  // namespace kanata
