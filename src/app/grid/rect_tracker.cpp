/*
 * Builds a tracker by computing its rectangle once from the event, sub-note and row, draws it
 * through the shared note painter, and finds the first note object in document order whose hit
 * rectangle contains a point.
 */
#include "app/grid/rect_tracker.h"

#include "app/grid/grid_paint.h"

namespace kanata {

CkanataRectTracker::CkanataRectTracker(const ScoreEvent& event, const NoteObject& object)
    : event_(&event),
      ref_(object.ref),
      row_(object.row),
      rect_(noteRect(event, object.ref.subNote, object.row)) {}

void CkanataRectTracker::draw(QPainter& painter, bool selected, QPoint offset) const {
  paintNoteObject(painter, rect_, isEllipseEvent(event_->type), selected, offset);
}

std::optional<CkanataRectTracker> trackerAt(const CkanataDoc& doc, GridPoint p) {
  const auto& events = doc.score().events;
  for (const NoteObject& object : doc.noteObjects()) {
    // The same filter paintGrid uses, so only objects that can be drawn can be hit.
    if (object.row < 0 || object.ref.event >= events.size()) continue;
    CkanataRectTracker tracker(events[object.ref.event], object);
    if (tracker.hit(p)) return tracker;
  }
  return std::nullopt;
}

}  // namespace kanata
