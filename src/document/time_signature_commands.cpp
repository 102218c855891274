/*
 * Applies the time-signature dialog's answers to the score's beat list, and finds the entry in
 * force at a column through a MeasureMap built over the beats up to the draw extent. A new entry
 * is keyed by measure index, not by Tick, and insertBeatEntry places it. Insert and delete push an
 * undo step first; modify changes the entry in place without one.
 */
#include "document/time_signature_commands.h"

#include <algorithm>

#include "core/measure_map.h"
#include "core/timeline.h"
#include "document/edit_commands.h"
#include "document/undo_step_names.h"
namespace kanata {

namespace {

bool enabled(EditCommand command, const CkanataDoc& doc, const EditSelection& selection) {
  return isEnabled(command, doc, selection, ClipboardBuffer{});
}

}  // namespace

std::optional<std::size_t> beatEntryInForce(const Score& score, Tick column) {
  const MeasureMap map(score.beats, drawExtent(score));
  const std::optional<MeasureInfo> measure = map.measureAt(column);
  if (!measure) return std::nullopt;
  // The measure map reports which beat entry governs the measure holding the column; outside the
  // mapped range there is none.
  return measure->entry;
}

std::optional<BeatEntry> timeSignatureInForce(const CkanataDoc& doc, Tick column) {
  const std::optional<std::size_t> index = beatEntryInForce(doc.score(), column);
  if (!index) return std::nullopt;
  return doc.score().beats[*index];
}

bool insertTimeSignature(CkanataDoc& doc, const EditSelection& selection, int32_t numerator,
                         int32_t denominator) {
  if (!enabled(EditCommand::TimeSignatureInsert, doc, selection)) return false;
  // Checked before any undo step, so a refused signature leaves the score and the undo history
  // untouched.
  if (!isValidSignature(numerator, denominator)) return false;
  const Score& score = doc.score();
  const MeasureMap map(score.beats, drawExtent(score));
  const std::optional<MeasureInfo> measure = map.measureAt(selection.insertColumn);
  // Past the draw extent the last measure is used, and an empty map gives measure 0; with 12
  // measures the index is 11.
  const int32_t index = measure ? measure->index : std::max(map.measureCount() - 1, 0);

  doc.pushUndo(step::kTimeSignatureInsert);
  insertBeatEntry(doc.scoreForEdit().beats, BeatEntry{index, numerator, denominator});
  doc.scoreEdited(false, true);
  return true;
}

bool modifyTimeSignature(CkanataDoc& doc, const EditSelection& selection, int32_t numerator,
                         int32_t denominator) {
  if (!enabled(EditCommand::TimeSignatureModify, doc, selection)) return false;
  if (!isValidSignature(numerator, denominator)) return false;
  const std::optional<std::size_t> index = beatEntryInForce(doc.score(), selection.insertColumn);
  if (!index) return false;
  // Only the signature changes; the entry keeps its measure index, and no undo step is pushed.
  BeatEntry& entry = doc.scoreForEdit().beats[*index];
  entry.numerator = numerator;
  entry.denominator = denominator;
  doc.scoreEdited(false, false);
  return true;
}

bool deleteTimeSignature(CkanataDoc& doc, const EditSelection& selection) {
  if (!enabled(EditCommand::TimeSignatureDelete, doc, selection)) return false;
  const std::optional<std::size_t> index = beatEntryInForce(doc.score(), selection.insertColumn);
  if (!index) return false;
  doc.pushUndo(step::kTimeSignatureDelete);
  auto& beats = doc.scoreForEdit().beats;
  beats.erase(beats.begin() + static_cast<std::ptrdiff_t>(*index));
  doc.scoreEdited(false, true);
  return true;
}

}  // namespace kanata
