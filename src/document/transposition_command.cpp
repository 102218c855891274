/*
 * Moves one track's notes by a number of steps as a single undoable edit. transpose checks
 * canTranspose before it pushes the undo copy, applies the move and reports the edit.
 * runTranspositionCommand first turns a missing track, or a kind mayTranspose refuses, into a
 * Failure.
 */
#include "document/transposition_command.h"

#include <string>

#include "core/bilingual.h"
#include "core/string_table.h"
#include "document/undo_step_names.h"
#include "instruments/catalogue.h"
#include "instruments/transpose.h"
namespace kanata {

namespace {
// Message for a track index the score does not have; the {} takes the index.
constexpr Bilingual kNoTrack{"トラック {} はありません", "no track {}"};
}  // namespace

bool transpose(CkanataDoc& doc, int32_t track, int32_t steps) {
  // The check comes before pushUndo, so a refused move leaves neither a change nor an undo step.
  if (!canTranspose(doc.score(), track, steps)) return false;
  doc.pushUndo(step::kTransposition);
  applyTransposition(doc.scoreForEdit(), track, steps);
  doc.scoreEdited(/*rowsToo=*/false, /*markModified=*/true);
  return true;
}

Result<Done> runTranspositionCommand(CkanataDoc& doc, int32_t track, int32_t steps) {
  if (!doc.score().hasTrack(track)) return Failure{0, fillText(kNoTrack, {std::to_string(track)})};
  if (!mayTranspose(doc.score().tracks[static_cast<std::size_t>(track)].kind)) {
    return Failure{kStrCannotTranspose, ""};
  }
  // A track that exists and may be transposed can still be refused here by canTranspose, which
  // gets its own message.
  if (!transpose(doc, track, steps)) return Failure{kStrTransposeAborted, ""};
  return Done{};
}

}  // namespace kanata
