#include "app/grid/grid_geometry.h"

#include <algorithm>
#include <string_view>

#include "core/bilingual.h"

namespace kanata {
namespace {

// A tuplet's count, or 1: a broken count must not divide by zero.
int64_t groupCount(const ScoreEvent& event) {
  return isNoteGroup(event.type) ? std::max<int64_t>(1, event.count) : 1;
}

// Handles vanish on rectangles lower than this: there is no room to tell them from the body.
constexpr int64_t kMinHandleHeight = 5;

bool mayHaveHandles(const ScoreEvent& event, const GridRect& rect) {
  if (rect.normalized().height() < kMinHandleHeight) return false;
  // A single ellipse has no length to pull; a tuplet always has its two outer handles.
  return groupCount(event) > 1 || !isEllipseEvent(event.type);
}

GridRect handleRect(const GridRect& rect, GridHit which) {
  const GridRect r = rect.normalized();
  const int64_t top = (r.top + r.bottom) / 2 - kHandleSize / 2;
  const int64_t left = which == GridHit::Left ? r.left : r.right - kHandleSize;
  return {left, top, left + kHandleSize, top + kHandleSize};
}

}  // namespace

GridRect GridRect::normalized() const {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right),
          std::max(top, bottom)};
}

bool isEllipseEvent(EventType type) {
  return type == EventType::NarimonoNote || type == EventType::Text || type == EventType::Breath;
}

int64_t subNoteOffset(const ScoreEvent& event, int32_t subNote) {
  if (!isNoteGroup(event.type)) return 0;
  return subNote * (kGridTickWidth * event.len / groupCount(event));
}

GridRect noteRect(const ScoreEvent& event, int32_t subNote, int32_t row) {
  const int64_t top = kGridRowHeight * row + 1;
  const int64_t bottom = kGridRowHeight * row + kGridRowHeight;
  const int64_t start = kGridTickWidth * event.pos;
  if (!isNoteGroup(event.type)) {
    return {start + 1, top, kGridTickWidth * (int64_t{event.pos} + event.len), bottom};
  }
  const int64_t left = start + subNoteOffset(event, subNote) + 1;
  return {left, top, left + kGridTickWidth * event.len / groupCount(event) - 1, bottom};
}

GridRect hitRect(const ScoreEvent& event, const GridRect& rect) {
  if (!isEllipseEvent(event.type) || rect.width() >= kSymbolWidth) return rect;
  const int64_t half = kSymbolWidth / 2;
  return {rect.left - half, rect.top, rect.left + half, rect.bottom};
}

bool hasLeftHandle(const ScoreEvent& event, int32_t subNote, const GridRect& rect) {
  return mayHaveHandles(event, rect) && (groupCount(event) == 1 || subNote == 0);
}

bool hasRightHandle(const ScoreEvent& event, int32_t subNote, const GridRect& rect) {
  return mayHaveHandles(event, rect) &&
         (groupCount(event) == 1 || subNote == groupCount(event) - 1);
}

GridHit handleTest(const ScoreEvent& event, int32_t subNote, const GridRect& rect, GridPoint p) {
  const GridRect body = hitRect(event, rect).normalized();
  const GridRect grown{body.left - 1, body.top - 1, body.right + 1, body.bottom + 1};
  if (!grown.contains(p)) return GridHit::Nothing;
  // The right handle first: on a short note the two overlap and the right one wins.
  if (hasRightHandle(event, subNote, rect) && handleRect(rect, GridHit::Right).contains(p)) {
    return GridHit::Right;
  }
  if (hasLeftHandle(event, subNote, rect) && handleRect(rect, GridHit::Left).contains(p)) {
    return GridHit::Left;
  }
  return GridHit::Body;
}

namespace {

struct LengthName {
  Tick ticks;
  Bilingual name;
};

// Largest first: a length takes the name of the largest entry not above it.
constexpr LengthName kLengthNames[] = {
    {32, {"全", "whole"}},
    {28, {"複附点2分", "double-dotted half"}},
    {24, {"附点2分", "dotted half"}},
    {16, {"2分", "half"}},
    {14, {"複附点4分", "double-dotted quarter"}},
    {12, {"附点4分", "dotted quarter"}},
    {8, {"4分", "quarter"}},
    {7, {"複附点8分", "double-dotted eighth"}},
    {6, {"附点8分", "dotted eighth"}},
    {4, {"8分", "eighth"}},
    {3, {"附点16分", "dotted 16th"}},
    {2, {"16分", "16th"}},
};
// Nothing shorter is written; a note squeezed below one Tick still reads as the shortest.
constexpr Bilingual kShortestName{"32分", "32nd"};
// A tuplet's name follows its count: "3連8分", "3-tuplet eighth".
constexpr Bilingual kTupletQuarter{"連4分", "-tuplet quarter"};
constexpr Bilingual kTupletEighth{"連8分", "-tuplet eighth"};
constexpr Bilingual kTuplet16th{"連16分", "-tuplet 16th"};
constexpr Bilingual kRest{"休符", " rest"};
constexpr Bilingual kNote{"音符", " note"};

std::string_view singleLengthName(int64_t ticks) {
  for (const LengthName& entry : kLengthNames) {
    if (ticks >= entry.ticks) return entry.name;
  }
  return kShortestName;
}

std::string_view tupletLengthName(int64_t count, int64_t total) {
  if (count == 3) {
    if (total >= 16) return kTupletQuarter;
    return total >= 8 ? kTupletEighth : kTuplet16th;
  }
  return total >= 16 ? kTupletEighth : kTuplet16th;
}

}  // namespace

std::string lengthLabel(int32_t count, const GridRect& rect, bool restRow) {
  std::string label;
  if (count > 1) {
    const int64_t total = (count * (rect.width() + 1) + 1) / kGridTickWidth;
    label = std::to_string(count);
    label += tupletLengthName(count, total);
  } else {
    label = singleLengthName((rect.width() + 2) / kGridTickWidth);
  }
  label += restRow ? kRest : kNote;
  return label;
}

namespace {

constexpr int64_t kLabelWidth = 120;
constexpr int64_t kLabelHeight = 20;
constexpr int64_t kLabelAbove = 30;
constexpr int64_t kLabelBelow = 10;
// Closer than this to the top of the view, the label would be cut off above the note.
constexpr int64_t kLabelRoomAbove = 49;

}  // namespace

GridPoint offsetShowing(int64_t x, int32_t row, int64_t viewWidth, int64_t viewHeight) {
  constexpr int64_t kLeadIn = 8 * kGridTickWidth;
  const int64_t across = x < viewWidth - kLeadIn ? 0 : x - kLeadIn;
  const int64_t down = kGridRowHeight * row - viewHeight / 3;
  return {std::max<int64_t>(0, across), std::max<int64_t>(0, down)};
}

GridRect lengthLabelRect(const GridRect& note, int64_t visibleTop) {
  const int64_t top =
      note.top - visibleTop <= kLabelRoomAbove ? note.bottom + kLabelBelow : note.top - kLabelAbove;
  return {note.left, top, note.left + kLabelWidth, top + kLabelHeight};
}

}  // namespace kanata
