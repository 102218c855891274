#pragma once
// Time insert and time delete: the selected range is opened up or cut out of every track.
// Only events move; time signatures, tempos, tunings and repeats keep their positions.

#include "document/edit_selection.h"
#include "document/kanata_doc.h"

namespace kanata {

// Time insert (32785): every event at or after the range start moves later by the range's
// length. Refused when that would carry an event past the last Tick.
bool insertTime(CkanataDoc& doc, EditSelection& selection);

// Time delete (32786), after the user agreed: the events that start inside the range go, and
// those after it move earlier by its length.
bool deleteTime(CkanataDoc& doc, EditSelection& selection);

}  // namespace kanata
