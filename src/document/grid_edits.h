#pragma once
// The editing grid's changes to the score, without any window: a note placed by a click on an
// empty cell, an event deleted by a double click, and the end of a drag that moved or resized
// notes. Each commits once, so each is one undo step, and each leaves the selection as the grid
// shows it afterwards.

#include <cstdint>
#include <optional>
#include <span>

#include "core/score.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"

namespace kanata {

// A click on the empty cell at (tick, row): the selection, column and range are cleared and a
// note of the current length is placed there. On a lyrics track the new event becomes the
// selection so that its syllable can be typed at once. Returns whether a note was placed
// (nothing below the last row, nothing on a row that takes no such note).
bool placeNoteByClick(CkanataDoc& doc, EditSelection& selection, Tick tick, int32_t row);

// A double click on a note: its whole event goes. The range is cleared; the column stays.
bool deleteNoteEvent(CkanataDoc& doc, EditSelection& selection, NoteRef note);

// What one dragged note object writes back into its event.
struct NoteDragEdit {
  NoteRef note;
  Tick pos = 0;
  Tick len = 0;
  int32_t row = 0;
  bool resized = false;
};

// The end of a drag that changed something. Every edited object's event takes its new pos (and
// length, when resized); on a note or rest row the sub-note takes the row's values, on a symbol
// row the event becomes that symbol (a note keeps its items; an event without items keeps its
// row). A resize of the dragged note's first sub-note sets the current length. Selection,
// column and range are cleared and the changed events committed as one step.
bool commitNoteDrag(CkanataDoc& doc, EditSelection& selection, std::span<const NoteDragEdit> edits,
                    NoteRef dragged);

}  // namespace kanata
