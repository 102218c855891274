#include "document/grid_edits.h"

#include <algorithm>
#include <map>

#include "core/timeline.h"
#include "document/event_commands.h"
#include "document/grid_selection.h"
#include "document/undo_step_names.h"
namespace kanata {

namespace {

// Moves one sub-note onto a row: a symbol row turns the event into that symbol, any other row
// writes its values into the sub-note's item.
void moveToRow(ScoreEvent& event, int32_t subNote, const RowTable& rows, int32_t row) {
  if (row < 0 || static_cast<std::size_t>(row) >= rows.rows.size()) return;
  const Row& target = rows.rows[static_cast<std::size_t>(row)];
  if (target.symbolKind > 1) {
    event.type = static_cast<EventType>(target.symbolKind);
    return;
  }
  // Comments, breath marks and ties carry no item a note row could fill: they stay what they
  // are and only move in time.
  if (subNote < 0 || static_cast<std::size_t>(subNote) >= event.items.size()) return;
  applyRowToItem(target, rows.kind, event.items[static_cast<std::size_t>(subNote)]);
}

}  // namespace

bool placeNoteByClick(CkanataDoc& doc, EditSelection& selection, Tick tick, int32_t row) {
  selection.selectedNotes.clear();
  selection.insertColumn = selection.rangeStart = selection.rangeEnd = -1;
  if (doc.isPlaying() || tick < 0) return false;
  if (!placeNote(doc, tick, row, selection.currentLength, 1)) {
    refreshPanel(doc, selection);
    return false;
  }
  doc.commit(step::kNoteEntry);
  if (doc.score().hasTrack(doc.currentTrack()) && doc.currentTrackRecord().kind == kKindLyrics) {
    const auto& events = doc.score().events;
    for (const NoteObject& object : doc.noteObjects()) {
      if (object.ref.event < events.size() && events[object.ref.event].pos == tick) {
        selection.selectedNotes.assign(1, object.ref);
        break;
      }
    }
  }
  refreshPanel(doc, selection);
  return true;
}

bool deleteNoteEvent(CkanataDoc& doc, EditSelection& selection, NoteRef note) {
  if (doc.isPlaying() || !isLiveNote(doc, note)) return false;
  selection.selectedNotes.clear();
  selection.rangeStart = selection.rangeEnd = -1;
  doc.queueRemoval(note.event);
  doc.commit(step::kNoteDelete);
  refreshPanel(doc, selection);
  return true;
}

bool commitNoteDrag(CkanataDoc& doc, EditSelection& selection, std::span<const NoteDragEdit> edits,
                    NoteRef dragged) {
  if (doc.isPlaying()) return false;
  // Each changed event once, with all of its sub-notes' edits applied to one copy.
  std::map<std::size_t, ScoreEvent> changed;
  bool resizedAny = false;
  for (const NoteDragEdit& edit : edits) {
    if (!isLiveNote(doc, edit.note) || edit.pos < 0) continue;
    auto [at, added] = changed.try_emplace(edit.note.event, doc.score().events[edit.note.event]);
    ScoreEvent& event = at->second;
    event.pos = edit.pos;
    if (edit.resized) {
      resizedAny = true;
      event.len = std::max<Tick>(edit.len, 0);
      if (edit.note == dragged && edit.note.subNote == 0) selection.currentLength = event.len;
    }
    moveToRow(event, edit.note.subNote, doc.rows(), edit.row);
  }
  selection.selectedNotes.clear();
  selection.insertColumn = selection.rangeStart = selection.rangeEnd = -1;
  if (changed.empty()) {
    refreshPanel(doc, selection);
    return false;
  }
  for (auto& [index, event] : changed) {
    doc.queueRemoval(index);
    doc.queueInsertion(std::move(event));
  }
  doc.commit(resizedAny ? step::kNoteResize : step::kNoteMove);
  refreshPanel(doc, selection);
  return true;
}

}  // namespace kanata
