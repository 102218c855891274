/*
 * Decides which edit commands are available and runs them. isEnabled judges each command from the
 * document, the grid's selection and the clipboard, and refuses everything while the score plays.
 * runEditCommand routes each command to its handler. undoEdit and redoEdit run the same check with
 * an empty clipboard before acting, and then reset the selected notes. The insert and modify
 * commands for signatures, tempos and tunings, and time deletion, return false from runEditCommand
 * without changing anything.
 */
#include "document/edit_commands.h"

#include <algorithm>
#include <optional>

#include "core/measure_map.h"
#include "core/timeline.h"

namespace kanata {

namespace {

bool isGagakuWind(InstrumentKind kind) {
  // This relies on the gagaku winds having consecutive kind numbers from kKindHichiriki to
  // kKindSho.
  return kind >= kKindHichiriki && kind <= kKindSho;
}

// Narimono, the gagaku winds, staff and lyrics have no tuning dialog.
bool hasTunings(InstrumentKind kind) {
  return kind != kKindNarimono && !isGagakuWind(kind) && kind != kKindWesternStaff &&
         kind != kKindLyrics;
}

// Tuplets are not written for the narimono, biwa, gagaku winds and lyrics.
bool takesTuplets(InstrumentKind kind) {
  return kind != kKindNarimono && kind != kKindBiwa && !isGagakuWind(kind) && kind != kKindLyrics;
}

// A new signature cannot go into the first measure of a segment: that measure already starts a
// signature.
bool inFirstMeasureOfSegment(const Score& score, Tick column) {
  const MeasureMap map(score.beats, drawExtent(score));
  // Each segment is tested as [start, start + length), with the end computed in 64 bits so it
  // cannot overflow. Segments with no measures never match.
  return std::any_of(map.segments().begin(), map.segments().end(), [column](const auto& s) {
    return s.measureCount > 0 && s.start <= column && int64_t{column} < int64_t{s.start} + s.length;
  });
}

// Where the second entry's segment starts; none when the walk never reaches it.
std::optional<Tick> secondSignatureStart(const Score& score) {
  // With fewer than two signature entries nothing follows the first. A second entry that the
  // measure walk never reaches also counts as none.
  if (score.beats.size() < 2) return std::nullopt;
  const MeasureMap map(score.beats, drawExtent(score));
  if (map.segments().size() < 2) return std::nullopt;
  return map.segments()[1].start;
}

std::optional<Tick> secondTuningPos(const Score& score, int32_t track) {
  // Returns the pos of the track's second entry in list order, which is the earliest column a
  // tuning can be deleted from.
  bool seenFirst = false;
  for (const TuningEntry& t : score.tunings) {
    if (t.track != track) continue;
    if (seenFirst) return t.pos;
    seenFirst = true;
  }
  return std::nullopt;
}

bool tuningAt(const Score& score, int32_t track, Tick column) {
  return std::any_of(score.tunings.begin(), score.tunings.end(),
                     [&](const TuningEntry& t) { return t.track == track && t.pos == column; });
}

}  // namespace

bool isEnabled(EditCommand command, const CkanataDoc& doc, const EditSelection& selection,
               const ClipboardBuffer& clipboard) {
  // While the score plays, every command is disabled, undo and redo included.
  if (doc.isPlaying()) return false;
  const Score& score = doc.score();
  const int32_t track = doc.currentTrack();
  const bool hasTrack = score.hasTrack(track);
  // Without a current track the kind is -1, which never equals kKindSanshin. The other kind tests
  // are paired with hasTrack.
  const InstrumentKind kind = hasTrack ? doc.currentTrackRecord().kind : -1;
  const Tick column = selection.insertColumn;
  const bool hasColumn = column >= 0;
  // The ruler hands over [smaller, larger); a range ending before its start is no range.
  const bool hasRange = selection.rangeStart >= 0 && selection.rangeEnd >= selection.rangeStart;
  const bool hasNotes = hasTrack && !selection.selectedNotes.empty();

  switch (command) {
    case EditCommand::Undo:
      return doc.canUndo();
    case EditCommand::Redo:
      return doc.canRedo();
    case EditCommand::Copy:
    case EditCommand::Cut:
    case EditCommand::Delete:
      return hasNotes;
    case EditCommand::Paste:
      // Paste needs a current track and a column as well as clipboard data; the clipboard's source
      // track is not compared here.
      return hasTrack && clipboard.hasData && hasColumn;
    case EditCommand::TimeInsert:
    case EditCommand::TimeDelete:
    case EditCommand::RepeatInsert:
      return hasRange;
    case EditCommand::RepeatInsertCircle:
      return hasRange && kind == kKindSanshin;
    case EditCommand::TimeSignatureInsert:
      return hasColumn && !inFirstMeasureOfSegment(score, column);
    case EditCommand::TimeSignatureModify:
    case EditCommand::TempoModify:
      return hasColumn;
    case EditCommand::TimeSignatureDelete: {
      if (!hasColumn) return false;
      const std::optional<Tick> second = secondSignatureStart(score);
      // Only columns at or after the second segment's start qualify, so the first signature can
      // never be deleted.
      return second && column >= *second;
    }
    case EditCommand::TempoInsert:
      // A column holds at most one tempo entry, so a column that already has one cannot take
      // another.
      return hasColumn && std::none_of(score.tempos.begin(), score.tempos.end(),
                                       [column](const TempoEntry& t) { return t.pos == column; });
    case EditCommand::TempoDelete:
      // Columns before the second tempo entry refuse deletion, which keeps the first entry in
      // place.
      return hasColumn && score.tempos.size() >= 2 && column >= score.tempos[1].pos;
    case EditCommand::TuningInsert:
      return hasColumn && hasTrack && hasTunings(kind) && !tuningAt(score, track, column);
    case EditCommand::TuningModify:
      return hasColumn && hasTrack && hasTunings(kind);
    case EditCommand::TuningDelete: {
      if (!hasColumn || !hasTrack || !hasTunings(kind)) return false;
      const std::optional<Tick> second = secondTuningPos(score, track);
      return second && column >= *second;
    }
    case EditCommand::RepeatDelete:
      return hasColumn && repeatEntryAt(score, column).has_value();
    case EditCommand::Triplet:
    case EditCommand::Quintuplet:
    case EditCommand::Sextuplet:
      // Tuplets also need a grid row under the cursor, besides a column and a kind that takes
      // tuplets.
      return selection.contextRow >= 0 && hasColumn && hasTrack && takesTuplets(kind);
  }
  // Reached only for a value outside the enumerators, since every case returns.
  return false;
}

bool undoEdit(CkanataDoc& doc, EditSelection& selection) {
  // A default clipboard is enough because the undo check never reads it.
  if (!isEnabled(EditCommand::Undo, doc, selection, ClipboardBuffer{})) return false;
  doc.undo();
  // The document keeps the edited note only when every event stayed in its place.
  selection.selectedNotes.clear();
  if (doc.editedNote()) selection.selectedNotes.push_back(*doc.editedNote());
  return true;
}

bool redoEdit(CkanataDoc& doc, EditSelection& selection) {
  if (!isEnabled(EditCommand::Redo, doc, selection, ClipboardBuffer{})) return false;
  doc.redo();
  // Redo restores no selection.
  selection.selectedNotes.clear();
  return true;
}

bool runEditCommand(EditCommand command, CkanataDoc& doc, EditSelection& selection,
                    ClipboardBuffer& clipboard) {
  switch (command) {
    case EditCommand::Undo:
      return undoEdit(doc, selection);
    case EditCommand::Redo:
      return redoEdit(doc, selection);
    case EditCommand::Copy:
      return copyNotes(doc, selection, clipboard);
    case EditCommand::Cut:
      return cutNotes(doc, selection, clipboard);
    case EditCommand::Paste:
      return pasteNotes(doc, selection, clipboard);
    case EditCommand::Delete:
      return deleteNotes(doc, selection);
    case EditCommand::TimeInsert:
      return insertTime(doc, selection);
    case EditCommand::TimeSignatureDelete:
      return deleteTimeSignature(doc, selection);
    case EditCommand::TempoDelete:
      return deleteTempo(doc, selection);
    case EditCommand::TuningDelete:
      return deleteTuning(doc, selection);
    case EditCommand::RepeatInsert:
      // The two repeat commands share insertRepeat and differ only in the mark style they pass.
      return insertRepeat(doc, selection, RepeatMarkStyle::Triangle);
    case EditCommand::RepeatInsertCircle:
      return insertRepeat(doc, selection, RepeatMarkStyle::Circle);
    case EditCommand::RepeatDelete:
      return deleteRepeat(doc, selection);
    case EditCommand::Triplet:
      return insertTuplet(doc, selection, 3);
    case EditCommand::Quintuplet:
      return insertTuplet(doc, selection, 5);
    case EditCommand::Sextuplet:
      return insertTuplet(doc, selection, 6);
    case EditCommand::TimeDelete:
    case EditCommand::TimeSignatureInsert:
    case EditCommand::TimeSignatureModify:
    case EditCommand::TempoInsert:
    case EditCommand::TempoModify:
    case EditCommand::TuningInsert:
    case EditCommand::TuningModify:
      // These commands are not carried out here, and they report that nothing changed.
      return false;
  }
  return false;
}

}  // namespace kanata
