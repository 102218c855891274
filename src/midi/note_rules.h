#pragma once
// How the score's notes sound: from one note-group event to the notes, pitch bends and program
// switches it makes, with every instrument's techniques (slides, presses, glissandi, chords,
// strokes across strings). Playback and MIDI file export both ask this engine, so each rule is
// written once; they differ only in how they turn its Tick times into their own units.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/score.h"

namespace kanata {

// ticks / divisor Ticks, kept unrounded.
struct TickFraction {
  int64_t ticks = 0;
  int64_t divisor = 1;
};

// When a request is due, after the Tick of the event that made it: at, plus unit × step / steps
// (the place of a run note in its run). The parts stay apart because playback rounds each to
// whole Ticks before turning them into milliseconds, while the file scales them to its finer
// ticks first.
struct RuleTime {
  TickFraction at;
  TickFraction unit;
  int64_t step = 0;
  int64_t steps = 1;

  // ticks / divisor after the event's Tick.
  static constexpr RuleTime after(int64_t ticks, int64_t divisor = 1) {
    RuleTime time;
    time.at = {ticks, divisor};
    return time;
  }
  // The same time plus part × partStep / partSteps.
  constexpr RuleTime withPart(TickFraction part, int64_t partStep, int64_t partSteps) const {
    RuleTime time = *this;
    time.unit = part;
    time.step = partStep;
    time.steps = partSteps;
    return time;
  }
};

// How long a note lasts: length / steps (the notes of a run share their sub-note's length).
struct RuleLength {
  TickFraction length;
  int64_t steps = 1;

  static constexpr RuleLength of(int64_t ticks, int64_t divisor, int64_t parts = 1) {
    RuleLength length;
    length.length = {ticks, divisor};
    length.steps = parts;
    return length;
  }
};

// unit × step / steps, the offset of a run note, without overflow: a crafted run can span
// billions of strings.
int64_t runOffset(int64_t unit, int64_t step, int64_t steps);

enum class SoundRequestType : uint8_t { Note, Bend, Program };

struct SoundRequest {
  SoundRequestType type = SoundRequestType::Note;
  RuleTime time;
  RuleLength length;  // notes only
  // Note: the MIDI note. Bend: 341 a semitone from the centre, the value to hold from now on.
  // Program: the General MIDI program.
  int32_t value = 0;
  // Notes, for the instrument diagram: the note's A and B values and its fingering code.
  int32_t a = 0;
  int32_t b = 0;
  int32_t fingering = 0;
};

struct NoteRuleOptions {
  // Off: shamisen slides are struck as plain notes and koto presses and releases (signs 52 to
  // 55) make nothing. The other bends sound either way.
  bool pitchBend = true;
};

class NoteRules {
 public:
  // The score must outlive the rules; it is read, never changed.
  NoteRules(const Score& score, NoteRuleOptions options);

  // Appends what the event at eventIndex sounds; nothing for events that are not note groups or
  // whose track is silent. Call in the order events are played: a track's program switches carry
  // over from one event to the next.
  void sound(std::size_t eventIndex, std::vector<SoundRequest>& out);

  // The program a track starts with and returns to; 0 for a slot without a track.
  int32_t normalProgram(int32_t track) const;
  // Whether a track sounds at all: a lyrics track and a muted one do not.
  bool sounds(int32_t track) const;

  // Requests made and chain events followed so far. A crafted score can make one event follow
  // a chain of hundreds of thousands, again on every repeat; callers bound their work with this,
  // and once it passes the limit the rules stop following chains.
  uint64_t work() const { return work_; }
  void setWorkLimit(uint64_t limit) { workLimit_ = limit; }

  // What the kind rules of one track work with.
  struct TrackState {
    bool sounds = false;
    int32_t program = 0;
    bool programChanged = false;
    TuningEntry tuning;
    // The events a note of this track can continue into (slides, presses, vibrato), by pos
    // then list index.
    std::vector<std::pair<Tick, std::size_t>> followers;
  };

 private:
  const Score& score_;
  NoteRuleOptions options_;
  std::vector<TrackState> tracks_;
  uint64_t work_ = 0;
  uint64_t workLimit_ = UINT64_MAX;
};

}  // namespace kanata
