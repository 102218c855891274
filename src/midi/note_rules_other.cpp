// The drums, whose strokes sound fixed notes, and the sho, whose chords sound all their pipes.

#include <variant>

#include "instruments/tuning_tables.h"
#include "midi/note_rules_kinds.h"

namespace kanata::note_rules {
namespace {

// A rim stroke sounds with the program just below the drum's.
constexpr int32_t kRimProgramOffset = -1;
// Drum strokes of the dance ensemble ring for a fixed four Ticks, whatever their written length.
constexpr Tick kNarimonoStrokeTicks = 4;

constexpr int32_t kShoSinglePipe = 1;
constexpr int32_t kShoChord = 2;  // 合竹
constexpr int32_t kShoHold = 3;   // 引

}  // namespace

void soundWadaiko(SubNote& s) {
  const auto note = s.midi(s.values.a, s.values.b, s.values.c);
  if (!note) return;
  s.switchBack();
  if (std::get<WadaikoItem>(s.item).hit >= 1) {
    s.program(s.state.program + kRimProgramOffset);
    s.state.programChanged = true;
  }
  s.note(*note, s.start(), s.length(), s.values.a, s.values.b);
}

void soundNarimono(SubNote& s) {
  const auto note = s.midi(s.values.a, s.values.b, s.values.c);
  if (!note) return;
  s.note(*note, s.start(), RuleLength::of(kNarimonoStrokeTicks, s.count), s.values.a, s.values.b);
}

void soundSho(SubNote& s) {
  const int32_t value = s.values.a;
  const int32_t chord = s.values.b;
  if (chord == kShoHold || (chord == kShoSinglePipe && value <= 1)) return;
  if (chord != kShoChord) {
    playPlain(s);
    return;
  }
  for (int32_t pipe = 0; pipe < shoChordPipeCount(value); ++pipe) {
    if (const auto note = s.midi(value, kShoChord, pipe)) {
      s.note(*note, s.start(), s.length(), value, chord);
    }
  }
}

}  // namespace kanata::note_rules
