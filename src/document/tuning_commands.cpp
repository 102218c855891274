/*
 * Edits the score's tuning list for the document's current track at the selection's insertion
 * column. Each command first asks isEnabled, with an empty ClipboardBuffer, whether it may run.
 * Modify and delete find their entry through tuningEntryInForce. Insert and delete push an undo
 * copy before touching the score, while modify changes the entry in place without one; all three
 * have rows rebuilt through scoreEdited.
 */
#include "document/tuning_commands.h"

#include <algorithm>

#include "core/timeline.h"
#include "document/edit_commands.h"
#include "document/undo_step_names.h"
namespace kanata {

namespace {

bool enabled(EditCommand command, const CkanataDoc& doc, const EditSelection& selection) {
  return isEnabled(command, doc, selection, ClipboardBuffer{});
}

}  // namespace

// Walks the list keeping the track's latest entry; the next entry of the same track ends its span.
// Example: entries at 0 and 480, column 100 returns the first at the second entry; column 500
// returns the second if the draw extent is past 500. A column before the track's first entry gives
// none.
std::optional<std::size_t> tuningEntryInForce(const Score& score, int32_t track, Tick column) {
  const auto& tunings = score.tunings;
  std::optional<std::size_t> previous;
  const auto holds = [&](std::size_t i, Tick end) {
    return tunings[i].pos <= column && column < end;
  };
  for (std::size_t i = 0; i < tunings.size(); ++i) {
    if (tunings[i].track != track) continue;
    if (previous && holds(*previous, tunings[i].pos)) return previous;
    previous = i;
  }
  if (previous && holds(*previous, drawExtent(score))) return previous;
  return std::nullopt;
}

bool insertTuning(CkanataDoc& doc, EditSelection& selection, int32_t preset, int32_t base,
                  std::span<const int32_t> custom) {
  if (!enabled(EditCommand::TuningInsert, doc, selection)) return false;
  TuningEntry entry{.track = doc.currentTrack(),
                    .pos = selection.insertColumn,
                    .preset = preset,
                    .base = base,
                    .custom = {custom.begin(), custom.end()}};
  doc.pushUndo(step::kTuningInsert);
  auto& tunings = doc.scoreForEdit().tunings;
  const auto at = std::find_if(tunings.begin(), tunings.end(), [&entry](const TuningEntry& t) {
    // Keeps the list ordered by pos, then track; an entry equal in both goes after the existing
    // ones, which the walk in tuningEntryInForce relies on.
    return t.pos > entry.pos || (t.pos == entry.pos && t.track > entry.track);
  });
  tunings.insert(at, std::move(entry));
  selection.selectedNotes.clear();
  doc.scoreEdited(true, true);
  return true;
}

bool modifyTuning(CkanataDoc& doc, const EditSelection& selection, int32_t preset, int32_t base,
                  std::span<const int32_t> custom) {
  if (!enabled(EditCommand::TuningModify, doc, selection)) return false;
  const std::optional<std::size_t> index =
      tuningEntryInForce(doc.score(), doc.currentTrack(), selection.insertColumn);
  if (!index) return false;
  TuningEntry& entry = doc.scoreForEdit().tunings[*index];
  entry.preset = preset;
  entry.base = base;
  entry.custom.assign(custom.begin(), custom.end());
  // Rows are rebuilt; the second argument is false here, while insert and delete pass true.
  doc.scoreEdited(true, false);
  return true;
}

bool deleteTuning(CkanataDoc& doc, const EditSelection& selection) {
  if (!enabled(EditCommand::TuningDelete, doc, selection)) return false;
  const std::optional<std::size_t> index =
      tuningEntryInForce(doc.score(), doc.currentTrack(), selection.insertColumn);
  if (!index) return false;
  doc.pushUndo(step::kTuningDelete);
  auto& tunings = doc.scoreForEdit().tunings;
  tunings.erase(tunings.begin() + static_cast<std::ptrdiff_t>(*index));
  doc.scoreEdited(true, true);
  return true;
}

}  // namespace kanata
