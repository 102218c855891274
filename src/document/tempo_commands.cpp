/*
 * Builds the tempo dialog's presets and applies its answer to the score's tempo list, kept ordered
 * by pos. tempoEntryInForce finds the entry whose span covers a column; modify, delete and the
 * modify preset all rely on it. The folk-song signature comes from a MeasureMap over the beats up
 * to the draw extent. chosenEntry copies the folk-song fields only for a folk-song answer. Insert
 * and delete push an undo step first; modify edits in place without one.
 */
#include "document/tempo_commands.h"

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

// The folk-song page's signature and offset for a measure of this signature.
void setFolkSongSignature(TempoEntry& entry, int32_t numerator, int32_t denominator) {
  entry.numerator = numerator;
  entry.denominator = denominator;
  const Tick length = measureLength(numerator, denominator);
  // A measure of 6 Ticks gives offset 5; one of 48 Ticks gives 8.
  entry.changeOffset = length <= 8 ? length - 1 : 8;
}

// The signature in force at the column; past the draw extent no segment holds it, and the last
// one, which runs on there, is taken.
void setSignatureAt(TempoEntry& entry, const Score& score, Tick column) {
  // The map covers the score's beats up to its draw extent, so measureAt finds nothing beyond it.
  const MeasureMap map(score.beats, drawExtent(score));
  if (const std::optional<MeasureInfo> measure = map.measureAt(column)) {
    setFolkSongSignature(entry, measure->numerator, measure->denominator);
  } else if (!map.segments().empty()) {
    const MeasureSegment& last = map.segments().back();
    setFolkSongSignature(entry, last.numerator, last.denominator);
  } else {
    // A score with no beat entries falls back to 4/4.
    setFolkSongSignature(entry, 4, 4);
  }
}

// What the dialog's answer stores: the folk-song fields only for the folk-song form, since the
// normal form neither uses nor saves them.
TempoEntry chosenEntry(Tick pos, const TempoEntry& values) {
  TempoEntry entry{.pos = pos, .form = values.form, .tempo1 = values.tempo1};
  // tempo2, changeOffset and the signature are copied only for the folk-song form; a normal answer
  // carries only pos, form and tempo1.
  if (values.form == TempoForm::FolkSong) {
    entry.tempo2 = values.tempo2;
    entry.changeOffset = values.changeOffset;
    entry.numerator = values.numerator;
    entry.denominator = values.denominator;
  }
  return entry;
}

}  // namespace

std::optional<std::size_t> tempoEntryInForce(const Score& score, Tick column) {
  const auto& tempos = score.tempos;
  const Tick extent = drawExtent(score);
  for (std::size_t i = 0; i < tempos.size(); ++i) {
    // Each entry ends where the next begins, and the last at the draw extent: with entries at 0
    // and 480 and extent 960, column 500 gives index 1 and column 960 none. Two entries at the
    // same pos leave the first an empty span, so the later one is in force.
    const Tick end = i + 1 < tempos.size() ? tempos[i + 1].pos : extent;
    if (tempos[i].pos <= column && column < end) return i;
  }
  return std::nullopt;
}

TempoEntry tempoDialogPreset(const CkanataDoc& doc, Tick column) {
  TempoEntry preset{.pos = column, .form = TempoForm::Normal, .tempo1 = 120, .tempo2 = 120};
  setSignatureAt(preset, doc.score(), column);
  return preset;
}

std::optional<TempoEntry> tempoModifyPreset(const CkanataDoc& doc, Tick column) {
  const std::optional<std::size_t> index = tempoEntryInForce(doc.score(), column);
  if (!index) return std::nullopt;
  TempoEntry preset = doc.score().tempos[*index];
  // A normal entry's folk-song page gets the new-entry defaults, while its tempo1 is kept.
  if (preset.form != TempoForm::FolkSong) {
    preset.tempo2 = 120;
    setSignatureAt(preset, doc.score(), column);
    return preset;
  }
  // The dialog's offset bar ends one Tick before the measure does.
  const Tick length = measureLength(preset.numerator, preset.denominator);
  // A stored offset of 8 in a 6-Tick measure is shown as 5.
  if (preset.changeOffset >= length) preset.changeOffset = length - 1;
  return preset;
}

bool insertTempo(CkanataDoc& doc, const EditSelection& selection, const TempoEntry& values) {
  if (!enabled(EditCommand::TempoInsert, doc, selection)) return false;
  const Tick column = selection.insertColumn;
  doc.pushUndo(step::kTempoInsert);
  auto& tempos = doc.scoreForEdit().tempos;
  // After every entry at or before the column, so a new entry at an occupied pos follows the
  // existing ones and becomes the one in force.
  const auto at = std::find_if(tempos.begin(), tempos.end(),
                               [column](const TempoEntry& t) { return t.pos > column; });
  tempos.insert(at, chosenEntry(column, values));
  doc.scoreEdited(false, true);
  return true;
}

bool modifyTempo(CkanataDoc& doc, const EditSelection& selection, const TempoEntry& values) {
  if (!enabled(EditCommand::TempoModify, doc, selection)) return false;
  const std::optional<std::size_t> index = tempoEntryInForce(doc.score(), selection.insertColumn);
  if (!index) return false;
  // No undo step is pushed before this in-place change.
  TempoEntry& entry = doc.scoreForEdit().tempos[*index];
  entry = chosenEntry(entry.pos, values);
  doc.scoreEdited(false, false);
  return true;
}

bool deleteTempo(CkanataDoc& doc, const EditSelection& selection) {
  if (!enabled(EditCommand::TempoDelete, doc, selection)) return false;
  const std::optional<std::size_t> index = tempoEntryInForce(doc.score(), selection.insertColumn);
  if (!index) return false;
  doc.pushUndo(step::kTempoDelete);
  auto& tempos = doc.scoreForEdit().tempos;
  tempos.erase(tempos.begin() + static_cast<std::ptrdiff_t>(*index));
  doc.scoreEdited(false, true);
  return true;
}

}  // namespace kanata
