/*
 * Finds the row-table row each event's sub-note sits on and builds the note objects of one track,
 * either for the whole event list or for an edited range that NoteObjectList::splice merges into
 * an existing list.
 */
#include "document/note_objects.h"

#include <algorithm>
#include <utility>

#include "document/note_object_list.h"

namespace kanata {

namespace {

SymbolKind symbolKindOf(EventType type) {
  // Maps by numeric value.
  return static_cast<SymbolKind>(type);
}

}  // namespace

int32_t rowOfNote(const RowTable& table, const ScoreEvent& event, int32_t subNote) {
  const SymbolKind wanted = symbolKindOf(event.type);
  const bool noteGroup = isNoteGroup(event.type);
  const NoteItem* item = nullptr;
  if (noteGroup) {
    // A sub-note with no item has no row.
    if (subNote < 0 || static_cast<std::size_t>(subNote) >= event.items.size()) return -1;
    item = &event.items[static_cast<std::size_t>(subNote)];
  }
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const Row& row = table.rows[r];
    if (!noteGroup) {
      if (row.symbolKind == wanted) return static_cast<int32_t>(r);
      continue;
    }
    // Narimono strokes are symbol kind 1, every other note row 0.
    if (row.symbolKind > 1) continue;
    NoteItem written = *item;
    applyRowToItem(row, table.kind, written);
    if (written == *item) return static_cast<int32_t>(r);
  }
  return -1;
}

namespace {

void addObjects(std::vector<NoteObject>& objects, const Score& score, int32_t track,
                const RowTable& table, std::size_t first, std::size_t end) {
  auto it = score.events.begin() + static_cast<std::ptrdiff_t>(first);
  for (std::size_t i = first; i < end; ++i, ++it) {
    const ScoreEvent& e = *it;
    if (e.track != track) continue;
    // A note group with count 0 still gets one object. Sub-notes at or past items.size() get row
    // −1 from rowOfNote.
    const int32_t subNotes = isNoteGroup(e.type) ? std::max<int32_t>(e.count, 1) : 1;
    for (int32_t k = 0; k < subNotes; ++k) {
      objects.push_back({{i, k}, rowOfNote(table, e, k)});
    }
  }
}

}  // namespace

std::vector<NoteObject> buildNoteObjects(const Score& score, int32_t track, const RowTable& table) {
  std::vector<NoteObject> objects;
  addObjects(objects, score, track, table, 0, score.events.size());
  return objects;
}

void spliceNoteObjects(NoteObjectList& objects, const Score& score, int32_t track,
                       const RowTable& table, std::size_t first, std::size_t endBefore,
                       std::size_t endAfter) {
  std::vector<NoteObject> fresh;
  // The fresh objects come from the edited score over [first, endAfter). splice drops the old ones
  // in [first, endBefore) and renumbers the rest.
  addObjects(fresh, score, track, table, first, endAfter);
  objects.splice(first, endBefore, endAfter, std::move(fresh));
}

}  // namespace kanata
