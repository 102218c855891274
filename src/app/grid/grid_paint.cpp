/*
 * Paints one pane area of the editing grid: it fills the area white, clips to the part covered by
 * content, shades and lines the visible rows, draws beat and measure lines from the score's beat
 * spans, then draws each note object whose ink meets the area, skipping the hidden ones, and
 * finally the insertion column. Positions are kept as 64-bit document coordinates and become pane
 * ints only at the end, by subtracting the scroll offset and clamping. paintNoteObject and
 * paneRect are also used for dragged notes and trackers, so a note looks the same in every path.
 */
#include "app/grid/grid_paint.h"

#include <QPainter>
#include <algorithm>
#include <limits>

#include "app/grid/rect_tracker.h"
#include "app/grid/view_edit_head.h"
#include "document/grid_selection.h"
#include "render/kit/beat_spans.h"

namespace kanata {

namespace {

// Clamps to half the int range, which leaves headroom so small sums on the result, such as y + 13
// or right − 1, stay inside int.
int clampToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min() / 2,
                                              std::numeric_limits<int>::max() / 2));
}

// Only the rows meeting the area are drawn: with offset.y 30 and area rows 0…100, top is 30 and
// bottom 130, so first is 30 ÷ 14 = 2 and last is 130 ÷ 14 + 1 = 10, giving rows 2 to 9. Both ends
// are clamped to the row count, so an area below the last row draws nothing.
void paintRows(QPainter& painter, const GridScene& scene, const QRect& area, int right) {
  const RowTable& table = scene.doc.rows();
  const auto rowCount = static_cast<int64_t>(table.rows.size());
  const int64_t top = area.top() + int64_t{scene.offset.y()};
  const int64_t bottom = area.bottom() + int64_t{scene.offset.y()};
  const int64_t first = std::clamp<int64_t>(top / kGridRowHeight, 0, rowCount);
  const int64_t last = std::clamp<int64_t>(bottom / kGridRowHeight + 1, 0, rowCount);
  // Shades are looked up by row index.
  const std::vector<RowShade> shades = rowShades(table);
  const int left = area.left();
  for (int64_t r = first; r < last; ++r) {
    const int y = clampToInt(r * kGridRowHeight - scene.offset.y());
    // QRect corners are inclusive, so each band covers y … y + 13, the row's full 14 px.
    painter.fillRect(QRect(QPoint(left, y), QPoint(right, y + kGridRowHeight - 1)),
                     rowShadeColour(shades[static_cast<std::size_t>(r)]));
  }
  // Lines are drawn in a second pass after every band, so no band can cover a neighbour's line.
  painter.setPen(QColor::fromRgb(kGridRowLine));
  for (int64_t r = first; r < last; ++r) {
    const int y = clampToInt(r * kGridRowHeight - scene.offset.y());
    painter.drawLine(left, y, right, y);
  }
}

void paintBeats(QPainter& painter, const GridScene& scene, const QRect& area, int bottom) {
  const Score& score = scene.doc.score();
  const Tick extent = drawExtent(score);
  const BeatSpans spans(score.beats, extent);
  const int64_t ox = scene.offset.x();
  // The visible range in Ticks: with offset.x 60 and area columns 0…599, from is 60 ÷ 6 = 10 and
  // to is 659 ÷ 6 + 1 = 110, capped at the score's extent.
  const auto from = static_cast<Tick>(std::max<int64_t>(0, (area.left() + ox) / kGridTickWidth));
  const auto to =
      static_cast<Tick>(std::min<int64_t>(extent, (area.right() + ox) / kGridTickWidth + 1));
  const int top = area.top();
  const auto line = [&](Tick t) {
    const int x = clampToInt(int64_t{t} * kGridTickWidth - ox);
    painter.drawLine(x, top, x, bottom);
  };
  painter.setPen(QColor::fromRgb(kGridBeatLine));
  spans.forEachBeatLine(from, to, line);
  // Measure starts are drawn after the beat lines and in black, so where both fall on the same x
  // the measure line shows.
  painter.setPen(Qt::black);
  spans.forEachMeasureStart(from, to, line);
  // The last span's end is drawn too when whole measures fill it.
  if (!spans.spans().empty()) {
    const BeatSpan& lastSpan = spans.spans().back();
    // measureLength > 0 keeps the modulo from dividing by zero. A span from 0 to 96 with measures
    // of 32 holds three whole measures and gets a closing line at 96; one ending at 100 does not.
    if (lastSpan.end <= to && lastSpan.end >= from && lastSpan.measureLength > 0 &&
        (lastSpan.end - lastSpan.start) % lastSpan.measureLength == 0)
      line(lastSpan.end);
  }
}

}  // namespace

// Turns a half-open document rectangle into a QRect with inclusive corners of the same size: {6,
// 1, 12, 14} at offset (0, 0) becomes (6, 1)–(11, 13), 6 px wide and 13 px high.
QRect paneRect(const GridRect& rect, QPoint offset) {
  const int left = clampToInt(rect.left - offset.x());
  const int top = clampToInt(rect.top - offset.y());
  const int right = clampToInt(rect.right - offset.x());
  const int bottom = clampToInt(rect.bottom - offset.y());
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void paintNoteObject(QPainter& painter, const GridRect& rect, bool ellipse, bool selected,
                     QPoint offset) {
  // Selection swaps pen and brush: black fill with a coloured outline instead of the reverse.
  painter.setPen(selected ? QColor::fromRgb(kNoteColour) : QColor(Qt::black));
  painter.setBrush(selected ? QColor(Qt::black) : QColor::fromRgb(kNoteColour));
  if (ellipse) {
    // The ellipse is always kSymbolWidth wide and centred on the rectangle, whatever the
    // rectangle's own width, and is drawn even when that width is zero.
    const int64_t centre = (rect.left + rect.right) / 2;
    const GridRect shape{centre - kSymbolWidth / 2, rect.top, centre + kSymbolWidth / 2,
                         rect.bottom};
    painter.drawEllipse(paneRect(shape, offset).adjusted(0, 0, -1, -1));
    return;
  }
  // An empty or inverted rectangle draws nothing.
  if (rect.width() <= 0 || rect.height() <= 0) return;
  // A 1-px pen on [l, r − 1] covers exactly the rectangle's pixels.
  painter.drawRect(paneRect(rect, offset).adjusted(0, 0, -1, -1));
}

void paintGrid(QPainter& painter, const GridScene& scene, const QRect& area,
               std::span<const NoteRef> hidden) {
  painter.fillRect(area, Qt::white);
  const int64_t contentHeight = kGridRowHeight * static_cast<int64_t>(scene.doc.rows().rows.size());
  // right and bottom are the last pane column and row still inside the content: with contentWidth
  // 600, offset.x 0 and area right 999, right is 599.
  const int right = std::min(area.right(), clampToInt(scene.contentWidth - scene.offset.x() - 1));
  const int bottom = std::min(area.bottom(), clampToInt(contentHeight - scene.offset.y() - 1));
  // When the content ends before the area starts, only the white fill is left.
  if (right < area.left() || bottom < area.top()) return;
  const QRect content(QPoint(area.left(), area.top()), QPoint(right, bottom));
  // The clip keeps rows, beats and notes from spilling past the content; it is dropped again
  // before the insertion column.
  painter.save();
  painter.setClipRect(content);
  paintRows(painter, scene, content, right);
  paintBeats(painter, scene, content, bottom);

  // The +1 turns the area's inclusive right and bottom into the half-open edges that intersects
  // expects.
  const GridRect visible{
      area.left() + int64_t{scene.offset.x()}, area.top() + int64_t{scene.offset.y()},
      area.right() + 1 + int64_t{scene.offset.x()}, area.bottom() + 1 + int64_t{scene.offset.y()}};
  const auto& events = scene.doc.score().events;
  for (const NoteObject& object : scene.doc.noteObjects()) {
    // Objects without a row, or whose event index is past the list, are never drawn.
    if (object.row < 0 || object.ref.event >= events.size()) continue;
    const CkanataRectTracker tracker(events[object.ref.event], object);
    const GridRect& rect = tracker.rect();
    // An ellipse may reach 7 px past either end of a narrow rectangle.
    const GridRect ink =
        isEllipseEvent(tracker.event().type)
            ? GridRect{rect.left - kSymbolWidth, rect.top, rect.right + kSymbolWidth, rect.bottom}
            : rect;
    if (!ink.intersects(visible)) continue;
    // binary_search requires `hidden` to be sorted by NoteRef's ordering.
    if (std::binary_search(hidden.begin(), hidden.end(), object.ref)) continue;
    tracker.draw(painter, isSelected(scene.selection, object.ref), scene.offset);
  }
  painter.restore();

  // A negative insertColumn means there is no column; it is drawn only when its x falls inside the
  // area, and no lower than the content's bottom.
  if (scene.selection.insertColumn >= 0) {
    const int x =
        clampToInt(int64_t{scene.selection.insertColumn} * kGridTickWidth - scene.offset.x());
    if (x >= area.left() && x <= area.right()) {
      painter.setPen(QColor::fromRgb(kInsertColumnColour));
      painter.drawLine(x, area.top(), x, bottom);
    }
  }
}

}  // namespace kanata
