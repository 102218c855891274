#pragma once
// Time-signature commands: insert, modify and delete a BeatEntry, and the entry in force at a
// column, which presets the dialog.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/score.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"

namespace kanata {

// Index of the entry whose segment holds the column: from its start Tick to the next entry's,
// the last one reaching to the draw extent. None before Tick 0, at or past the extent, and for
// a score without entries.
std::optional<std::size_t> beatEntryInForce(const Score& score, Tick column);

// The entry in force at the column, to preset the modify dialog.
std::optional<BeatEntry> timeSignatureInForce(const CkanataDoc& doc, Tick column);

// Time signature insert (32798), after the dialog: a new entry for the measure that holds the
// insertion column (past the draw extent, the last measure) takes effect there, after any entry
// already listed for that measure. A signature the dialog cannot offer is refused.
bool insertTimeSignature(CkanataDoc& doc, const EditSelection& selection, int32_t numerator,
                         int32_t denominator);

// Time signature modify (32799): the entry in force gets the new signature. Not undoable.
bool modifyTimeSignature(CkanataDoc& doc, const EditSelection& selection, int32_t numerator,
                         int32_t denominator);

// Time signature delete (32800): removes the entry in force at the insertion column.
bool deleteTimeSignature(CkanataDoc& doc, const EditSelection& selection);

}  // namespace kanata
