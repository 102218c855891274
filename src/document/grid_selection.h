#pragma once
// How the editing grid's mouse gestures change its selection, without any window. The grid
// decides what the mouse hit; these functions decide what that does to the selected notes, the
// insertion column, the time range and the context row, and keep the property panel on the
// note being edited.

#include <optional>
#include <span>
#include <vector>

#include "core/score.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"

namespace kanata {

// The property panel edits the one selected note, or nothing when none or several are selected.
void refreshPanel(CkanataDoc& doc, const EditSelection& selection);

// The column and range are set, and every note of the current track's events that start in
// [start, end) becomes the selection, all sub-notes of each. (−1, −1, −1) clears everything.
void selectTimeRange(CkanataDoc& doc, EditSelection& selection, Tick column, Tick start, Tick end);

// Left button down on a note: the group a drag would move. A selected note drags the whole
// selection; Ctrl adds an unselected note to it; otherwise the note alone becomes the selection.
std::vector<NoteRef> pressOnNote(CkanataDoc& doc, EditSelection& selection, NoteRef note,
                                 bool ctrl);

// The button came up without moving anything: on a note that was selected before the press,
// Ctrl deselects it and a plain click deselects everything; on one that was not, Ctrl keeps it
// added and a plain click leaves it the only one. The range is cleared either way.
void clickOnNote(CkanataDoc& doc, EditSelection& selection, NoteRef note, bool wasSelected,
                 bool ctrl);

// A rubber band ended: the events whose first sub-note the band met become the selection with
// all their sub-notes; column and range are cleared.
void selectBand(CkanataDoc& doc, EditSelection& selection,
                std::span<const NoteRef> firstSubNotesHit);

// Right button down on a note (kept when already selected, else the only one selected) or on
// empty space at (tick, row), which clears the selection and sets the column and context row.
void rightPressOnNote(CkanataDoc& doc, EditSelection& selection, NoteRef note);
void rightPressOnEmpty(CkanataDoc& doc, EditSelection& selection, Tick tick, int32_t row);

bool isSelected(const EditSelection& selection, NoteRef note);

}  // namespace kanata
