#pragma once
// Tuning commands on the current track: insert, modify and delete a TuningEntry. The row table
// follows the track's first entry, so it is rebuilt with every change.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/score.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"

namespace kanata {

// Index (in the score's tuning list) of the track's entry whose span holds the column: from its
// pos to the pos of the track's next entry, the last one reaching to the draw extent.
std::optional<std::size_t> tuningEntryInForce(const Score& score, int32_t track, Tick column);

// Tuning insert (32804), after the dialog: a new entry of the current track at the insertion
// column, before the first entry with a greater pos, or the same pos and a greater track. The
// grid's selected notes are dropped.
bool insertTuning(CkanataDoc& doc, EditSelection& selection, int32_t preset, int32_t base,
                  std::span<const int32_t> custom);

// Tuning modify (32805): the current track's entry in force takes the chosen preset, base and
// custom intervals. Not undoable.
bool modifyTuning(CkanataDoc& doc, const EditSelection& selection, int32_t preset, int32_t base,
                  std::span<const int32_t> custom);

// Tuning delete (32806): removes the current track's entry in force at the insertion column.
bool deleteTuning(CkanataDoc& doc, const EditSelection& selection);

}  // namespace kanata
