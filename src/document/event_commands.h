#pragma once
// Commands on the events of the current track: placing a note, copy, cut, paste, delete and the
// tuplet inserts. They act through the document's queued changes and its commit, so each leaves
// one undo step.

#include <cstdint>

#include "core/score.h"
#include "document/clipboard_buffer.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"

namespace kanata {

// Whether a selected note still fits the score: a selection kept across a rebuild may name an
// event that is gone, a sub-note the event no longer has, or an event of another track.
bool isLiveNote(const CkanataDoc& doc, const NoteRef& note);

// Queues a new event for the current track at tick on a row of the current row table; the
// caller commits. A note or rest row gets count items carrying the row's values; a comment, a
// breath mark or a tie gets none. Tuplets take their length from the current length. Nothing is
// queued for a row outside the table, a symbol row with count above 1, a count other than 1, 3,
// 5 or 6, or a negative tick or length. Returns whether an event was queued.
bool placeNote(CkanataDoc& doc, Tick tick, int32_t row, Tick length, int32_t count);

// Copy (57634): the events of the selected notes whose first sub-note is selected go to the
// clipboard with positions relative to the first of them, together with the current track's
// record. Does nothing when no such event is selected.
bool copyNotes(const CkanataDoc& doc, const EditSelection& selection, ClipboardBuffer& clipboard);

// Cut (57635): copy, then remove the copied events; selection, column and range are cleared.
bool cutNotes(CkanataDoc& doc, EditSelection& selection, ClipboardBuffer& clipboard);

// Paste (57637): the clipboard's events go onto the current track from the insertion column on.
// A clipboard from a track of another kind (or, between lyrics-pitch tracks, of another shown
// notation) is silently refused. The column stays, so pasting again adds another copy.
bool pasteNotes(CkanataDoc& doc, EditSelection& selection, const ClipboardBuffer& clipboard);

// Delete (32780): removes the events of all selected notes; selection, column and range are
// cleared.
bool deleteNotes(CkanataDoc& doc, EditSelection& selection);

// Insert 3-, 5- or 6-tuplet (32823 to 32825): places a group of n notes of the context row at
// the insertion column and commits it. A symbol row places nothing and leaves no undo step.
bool insertTuplet(CkanataDoc& doc, EditSelection& selection, int32_t n);

}  // namespace kanata
