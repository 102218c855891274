#pragma once
// The transposition command after its dialog: every note of one track moved by one to five
// semitones, in place, as one undo step, or nothing at all.

#include <cstdint>

#include "core/result.h"
#include "document/kanata_doc.h"

namespace kanata {

// Moves every note of the track when each has a written form after the move, pushing one undo
// copy first. Returns false, with nothing changed and no undo copy, when one has none.
bool transpose(CkanataDoc& doc, int32_t track, int32_t steps);

// The whole command: refuses with 604 for wadaiko, narimono, lyrics and lyrics-pitch tracks and
// with 603 when a note would have no written form. The track stays where it is, so a score of 15
// tracks may be transposed too.
Result<Done> runTranspositionCommand(CkanataDoc& doc, int32_t track, int32_t steps);

}  // namespace kanata
