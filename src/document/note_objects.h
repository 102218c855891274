#pragma once
// The editable objects of the current track: one per sub-note of every event, each on the row
// of the row table that writes its values. The grid draws and hit-tests them; selections refer
// to them by event index and sub-note.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/score.h"
#include "instruments/row_table.h"

namespace kanata {

struct NoteRef {
  std::size_t event = 0;  // index in the score's event list
  int32_t subNote = 0;
  bool operator==(const NoteRef&) const = default;
  auto operator<=>(const NoteRef&) const = default;
};

struct NoteObject {
  NoteRef ref;
  int32_t row = -1;  // −1 when no row writes the note's values (a value from a file)
  bool operator==(const NoteObject&) const = default;
};

// The row an event's sub-note sits on: the first row of the event's symbol kind whose values,
// written into the item, leave it unchanged. Symbol events sit on the first row of their type.
int32_t rowOfNote(const RowTable& table, const ScoreEvent& event, int32_t subNote);

// Objects for every event of the track, in event-list order.
std::vector<NoteObject> buildNoteObjects(const Score& score, int32_t track, const RowTable& table);

class NoteObjectList;

// Brings objects built for the list before an edit up to the score after it, when the edit made
// events [first, endBefore) into events [first, endAfter): the objects of those events are made
// anew and the later ones renumbered, so the cost follows the edit rather than the track.
void spliceNoteObjects(NoteObjectList& objects, const Score& score, int32_t track,
                       const RowTable& table, std::size_t first, std::size_t endBefore,
                       std::size_t endAfter);

}  // namespace kanata
