#pragma once
// Repeat commands: a repeat mark over the selected range, and the removal of the one under the
// insertion column.

#include <cstddef>
#include <optional>

#include "core/score.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"

namespace kanata {

// Of the marks whose span holds the column, the last in the list.
std::optional<std::size_t> repeatEntryAt(const Score& score, Tick column);

// Repeat insert, △ (32818) or ○ (32836, sanshin tracks): a mark over the selected range, played
// twice, before the first mark that starts later.
bool insertRepeat(CkanataDoc& doc, const EditSelection& selection, RepeatMarkStyle style);

// Repeat delete (32819): of the marks whose span holds the insertion column, the last in the
// list goes.
bool deleteRepeat(CkanataDoc& doc, const EditSelection& selection);

}  // namespace kanata
