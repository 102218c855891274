#pragma once
// From a written note to a pitch: NotePitch, its inverse PitchValue, and MidiNote. Notes store
// the instrument's own coordinates (a position, a hole, a string, a stroke); only these
// functions turn them into semitones.
//
// A tuning or value outside the tables (a preset, base, string, style or sub-kind a file may
// hold, or a free tuning with a short custom list) has no pitch: the functions return nullopt
// and never read outside a table. Such a note does not sound, and conversion and transposition
// treat it as unplayable.

#include <cstdint>
#include <optional>

#include "core/score.h"
#include "instruments/catalogue.h"

namespace kanata {

// Semitones; mod 12 (in 0..11, also for negatives) names the note, 0 = C.
using PitchNumber = int32_t;

// v, s and t are the kind's note value and second and third values (e.g. shamisen: position,
// string; biwa: fret, string, presses). A kind-15 entry is computed as its shown kind.
std::optional<PitchNumber> notePitch(const TuningEntry& entry, NotationKind kind, int32_t v,
                                     int32_t s, int32_t t);

// The same for a track's note: kind 15 is computed as its shown kind, and a kind-15 track whose
// sub-kind is not 2, 3 or 4 has no pitch at all.
std::optional<PitchNumber> notePitch(const Track& track, const TuningEntry& entry, int32_t v,
                                     int32_t s, int32_t t);

// The value that sounds p on string s. Kinds without such a rule give 0; a tuning or string
// outside the tables, or a value beyond the integer range, gives nullopt.
std::optional<int32_t> pitchValue(const TuningEntry& entry, NotationKind kind, PitchNumber p,
                                  int32_t s);

// The MIDI note a track's note sounds, or nullopt when it is silent (a rest, a sign, a silent
// row, no pitch, or a note outside 0..127).
std::optional<int32_t> midiNote(const Track& track, const TuningEntry& entry, int32_t v, int32_t s,
                                int32_t t);

}  // namespace kanata
