#pragma once
// Importing the notes of one entry of a MIDI file (a track chunk of a format-1 file, a channel of
// a format-0 file) as a new Western-staff track, with each length snapped to a note value the
// grid offers. The import reads the whole entry before the document changes, so a broken file
// leaves the document as it was.

#include <cstdint>
#include <span>
#include <vector>

#include "core/result.h"
#include "core/score.h"
#include "document/kanata_doc.h"
#include "midi/smf_import_scan.h"

namespace kanata {

// A MIDI part comes in as a Western-staff track.
inline constexpr InstrumentKind kMidiImportKind = kKindWesternStaff;

// The length in Ticks of a note that lasts d file ticks, snapped to 1, 2, 3, 4, 6, 7, 8, 12, 14,
// 16, 24, 28 or 32 Ticks.
Tick snapMidiLength(int64_t d, int32_t division);

// The entry's notes inside octave window r (MIDI notes 12r to 12r + 35, stored as 0 to 35) as
// one-note events on the given track, in the order their note-offs come. A note-off closes the
// earliest open note of its pitch; note-offs with none open and notes never closed are dropped.
// Fails with string 600 when the file or a chunk read is broken, or a note starts later than a
// score can hold.
Result<std::vector<ScoreEvent>> importMidiEvents(std::span<const uint8_t> bytes, int32_t entry,
                                                 int32_t window, int32_t track);

// The import command after its dialogs: appends the Western-staff track named as the choice
// says (one undo step), merges its notes (a second undo step) and selects it. Refuses with
// string 605 at 15 tracks and with string 600 for a broken file; the document is then unchanged.
Result<Done> importMidiTrack(CkanataDoc& doc, std::span<const uint8_t> bytes,
                             const MidiTrackChoice& choice, int32_t window);

}  // namespace kanata
