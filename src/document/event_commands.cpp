/*
 * Carries out the note commands on the current track. Each command checks its enabling rule
 * through isEnabled and reduces the selection to event indices with selectedEvents. It then queues
 * removals and insertions on the document and ends with one commit named after the step. Copy only
 * fills the clipboard and commits nothing. Cut builds on copy, so both take the events whose first
 * sub-note is selected, while delete takes the event of every selected note. Paste and the tuplet
 * inserts depend on the insertion column, and paste checks every shifted position before it queues
 * anything.
 */
#include "document/event_commands.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "core/timeline.h"
#include "document/edit_commands.h"
#include "document/undo_step_names.h"
namespace kanata {

namespace {

// Checks a command's rule with a default-constructed clipboard, for the commands here that are not
// given the real one.
bool enabled(EditCommand command, const CkanataDoc& doc, const EditSelection& selection) {
  return isEnabled(command, doc, selection, ClipboardBuffer{});
}

// Event indices of the selected notes, each once and in list order; with firstSubNoteOnly only
// those whose sub-note 0 is selected.
std::vector<std::size_t> selectedEvents(const CkanataDoc& doc, const EditSelection& selection,
                                        bool firstSubNoteOnly) {
  std::vector<std::size_t> indices;
  for (const NoteRef& ref : selection.selectedNotes) {
    // With firstSubNoteOnly, a note selected only through a later sub-note does not count: refs
    // (4,1) and (2,0) give just [2].
    if (firstSubNoteOnly && ref.subNote != 0) continue;
    // Refs left stale by a rebuild are dropped here, so every returned index is inside the current
    // event list.
    if (isLiveNote(doc, ref)) indices.push_back(ref.event);
  }
  // The grid keeps its selection in list order; sorting keeps the first copied event the
  // earliest even when it did not, so no pasted event lands before the column.
  std::sort(indices.begin(), indices.end());
  // A group event selected through several sub-notes appears once, so it is copied or removed
  // once: [2, 2, 5] becomes [2, 5].
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

bool sameNotation(const Track& a, const Track& b) {
  // Tracks of different kinds never match; only for lyrics-pitch tracks does the sub-kind also
  // have to agree, and other kinds ignore it.
  if (a.kind != b.kind) return false;
  // Lyrics-pitch tracks keep the items of the notation they show.
  return a.kind != kKindLyricsPitch || a.subKind == b.subKind;
}

}  // namespace

bool isLiveNote(const CkanataDoc& doc, const NoteRef& note) {
  const auto& events = doc.score().events;
  if (note.event >= events.size()) return false;
  const ScoreEvent& e = events[note.event];
  if (e.track != doc.currentTrack()) return false;
  // An event whose type isNoteGroup has max(count, 1) sub-notes, so a count of 0 still allows
  // sub-note 0; a quintuplet allows 0 to 4, and any other event allows only 0.
  const int32_t subNotes = isNoteGroup(e.type) ? std::max<int32_t>(e.count, 1) : 1;
  return note.subNote >= 0 && note.subNote < subNotes;
}

bool placeNote(CkanataDoc& doc, Tick tick, int32_t row, Tick length, int32_t count) {
  const Score& score = doc.score();
  const auto& rows = doc.rows().rows;
  if (!score.hasTrack(doc.currentTrack())) return false;
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return false;
  // Only single notes and 3-, 5- and 6-tuplets can be placed; any other count queues nothing.
  if (count != 1 && count != 3 && count != 5 && count != 6) return false;
  if (tick < 0 || length < 0) return false;
  const Row& r = rows[static_cast<std::size_t>(row)];

  // The row's symbolKind is used directly as the event type, and tupletLength derives the stored
  // length from the count and the given length.
  ScoreEvent event{.track = doc.currentTrack(),
                   .pos = tick,
                   .len = tupletLength(count, length),
                   .count = count,
                   .type = static_cast<EventType>(r.symbolKind)};
  switch (event.type) {
    case EventType::Note:
    case EventType::NarimonoNote: {
      // Items follow the item layout of the current track's record; a track whose layout is None
      // cannot take notes, so nothing is queued.
      const ItemLayout layout = itemLayoutOf(doc.currentTrackRecord());
      if (layout == ItemLayout::None) return false;
      NoteItem item = defaultItem(layout);
      applyRowToItem(r, doc.rows().kind, item);
      // Every sub-note of a tuplet starts from the same item, filled with the row's values.
      event.items.assign(static_cast<std::size_t>(count), item);
      break;
    }
    case EventType::Text:
      if (count != 1) return false;
      // Comments and breath marks are stored with length 0, whatever the current length.
      event.len = 0;
      event.textValue = r.value;
      break;
    case EventType::Breath:
      if (count != 1) return false;
      event.len = 0;
      break;
    case EventType::Tie:
      if (count != 1) return false;
      event.tieFrom = event.tieTo = 1;
      event.tieShape = 0;
      break;
    // Any other symbol kind in the row table cannot be placed, so nothing is queued.
    default:
      return false;
  }
  // The event is only queued; the caller's commit applies it and makes the undo step.
  doc.queueInsertion(std::move(event));
  return true;
}

bool copyNotes(const CkanataDoc& doc, const EditSelection& selection, ClipboardBuffer& clipboard) {
  if (!enabled(EditCommand::Copy, doc, selection)) return false;
  const std::vector<std::size_t> indices = selectedEvents(doc, selection, true);
  if (indices.empty()) return false;
  const auto& events = doc.score().events;
  // Positions become relative to the earliest copied event, so the first clipboard event sits at
  // 0: events at 960 and 1440 become 0 and 480.
  const Tick origin = events[indices.front()].pos;
  clipboard.events.clear();
  for (std::size_t i : indices) {
    ScoreEvent copy = events[i];
    copy.pos -= origin;
    clipboard.events.push_back(std::move(copy));
  }
  // The source track's record is kept so that paste can compare notations.
  clipboard.sourceTrack = doc.currentTrackRecord();
  clipboard.hasData = true;
  return true;
}

bool cutNotes(CkanataDoc& doc, EditSelection& selection, ClipboardBuffer& clipboard) {
  if (!copyNotes(doc, selection, clipboard)) return false;
  // This uses the same filter as copy, and the score has not changed in between, so exactly the
  // copied events are removed.
  for (std::size_t i : selectedEvents(doc, selection, true))
    doc.queueRemoval(i);
  selection.clearAll();
  doc.commit(step::kCut);
  return true;
}

bool pasteNotes(CkanataDoc& doc, EditSelection& selection, const ClipboardBuffer& clipboard) {
  if (!isEnabled(EditCommand::Paste, doc, selection, clipboard)) return false;
  if (clipboard.events.empty()) return false;
  if (!sameNotation(clipboard.sourceTrack, doc.currentTrackRecord())) return false;
  // The column is widened to 64 bits so that column plus offset cannot overflow before the range
  // check.
  const int64_t column = selection.insertColumn;
  for (const ScoreEvent& e : clipboard.events) {
    const int64_t pos = column + e.pos;
    // Every event is checked before anything is queued, so one out-of-range position leaves the
    // score untouched; with no column (−1), an event at offset 0 already fails here.
    if (pos < 0 || pos > std::numeric_limits<Tick>::max()) return false;
  }
  for (const ScoreEvent& e : clipboard.events) {
    ScoreEvent copy = e;
    copy.track = doc.currentTrack();
    copy.pos = static_cast<Tick>(column + e.pos);
    doc.queueInsertion(std::move(copy));
  }
  // The selected notes would name indices from before the commit, so they are cleared, while the
  // column is kept for repeated pastes.
  selection.selectedNotes.clear();
  doc.commit(step::kPaste);
  return true;
}

bool deleteNotes(CkanataDoc& doc, EditSelection& selection) {
  if (!enabled(EditCommand::Delete, doc, selection)) return false;
  // Every selected sub-note counts here, unlike in copy and cut.
  const std::vector<std::size_t> indices = selectedEvents(doc, selection, false);
  if (indices.empty()) return false;
  for (std::size_t i : indices)
    doc.queueRemoval(i);
  selection.clearAll();
  doc.commit(step::kNoteDelete);
  return true;
}

bool insertTuplet(CkanataDoc& doc, EditSelection& selection, int32_t n) {
  EditCommand command;
  // The group size is mapped to its menu command so the same enabling rule applies; any other n
  // does nothing.
  switch (n) {
    case 3:
      command = EditCommand::Triplet;
      break;
    case 5:
      command = EditCommand::Quintuplet;
      break;
    case 6:
      command = EditCommand::Sextuplet;
      break;
    default:
      return false;
  }
  if (!enabled(command, doc, selection)) return false;
  // The group is placed on the row of the last right click on empty space, with the current
  // length; a column or row of −1 makes placeNote refuse, so nothing is committed.
  if (!placeNote(doc, selection.insertColumn, selection.contextRow, selection.currentLength, n)) {
    return false;
  }
  // The commit rebuilds the note objects the selection refers to.
  selection.selectedNotes.clear();
  doc.commit(step::kTuplet);
  return true;
}

}  // namespace kanata
