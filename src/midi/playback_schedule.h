#pragma once
// Playback as data: every MIDI message and every notice for the panes, each at the millisecond
// it is due, in the order they are due. The player only sends what the schedule says, so the
// rules of how each instrument sounds live in one place and are tested without any clock.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/score.h"

namespace kanata {

// A MIDI channel message of two or three bytes (size 2 for program changes).
struct MidiShortMessage {
  uint8_t status = 0;
  uint8_t data1 = 0;
  uint8_t data2 = 0;
  uint8_t size = 3;
  bool operator==(const MidiShortMessage&) const = default;
};

enum class ScheduleActionKind : uint8_t {
  Midi,           // send `midi`
  PlayBegin,      // panes: playback starts
  Position,       // panes: the play cursor is at Tick `a`
  PlayEnd,        // panes: playback ended
  InstNoteOn,     // instrument diagram, for `slot`'s track: a = A value, b = B value
  InstNoteOnSet,  // instrument diagram, for `slot`'s track: a = A value, b = fingering code
  InstNoteOff,    // instrument diagram, for `slot`'s track: a = A value
};

struct ScheduleAction {
  int64_t timeMs = 0;  // from the start of playback
  ScheduleActionKind kind = ScheduleActionKind::Midi;
  MidiShortMessage midi;
  int32_t slot = -1;  // track slot the action belongs to, −1 for none
  int32_t a = 0;
  int32_t b = 0;
  bool operator==(const ScheduleAction&) const = default;
};

// A schedule that plays until it is stopped: after its last action it goes on with
// actions[firstAction] again, every time periodMs later than the time before.
struct ScheduleLoop {
  std::size_t firstAction = 0;
  int64_t periodMs = 0;
  bool operator==(const ScheduleLoop&) const = default;
};

struct PlaybackSchedule {
  std::vector<ScheduleAction> actions;  // by timeMs; equal times keep the order they were made
  int64_t endMs = 0;                    // when the last Tick has passed
  // The schedule stops early, at a Tick, once it holds kMaxScheduleActions.
  bool truncated = false;
  std::optional<ScheduleLoop> loop;  // none: it ends after its last action
};

// What to play for practice: a range of the score, played once, several times or until
// stopped, at a speed that stretches every time and keeps every pitch.
struct PlaybackOptions {
  Tick from = 0;
  std::optional<Tick> to;  // the first Tick not played; none: to the song end
  int32_t loops = 1;       // passes over the range; 0: until stopped
  int32_t speedPercent = kNormalSpeedPercent;

  static constexpr int32_t kNormalSpeedPercent = 100;
  static constexpr int32_t kMinSpeedPercent = 50;
  static constexpr int32_t kMaxSpeedPercent = 150;
};

// About 64 MB of actions: more than a day of music at tempo 120 with a Position every Tick. A
// crafted score (a repeat played two billion times, a song end eighty million Ticks away)
// would otherwise fill memory; its playback stops there instead.
inline constexpr std::size_t kMaxScheduleActions = std::size_t{1} << 21;

// The schedule of playing score from startTick, with every sounding track's notes reported to
// the instrument diagram (which shows the current track's, whichever that is as it plays). The
// score is a snapshot: the player never reads the live document.
// Note-offs (with their InstNoteOff) of notes still sounding at the end come after PlayEnd;
// every note-on has its note-off, on the same slot and note, so a player that stops early knows
// which notes sound.
PlaybackSchedule buildPlaybackSchedule(const Score& score, Tick startTick);

// The schedule of options' range. With an end Tick or more than one pass, every pass ends at the
// range's end: notes still sounding there are cut off, and each pass starts from the channels'
// set-up again, so all passes sound alike. The speed (clamped to 50..150 %) divides every time.
PlaybackSchedule buildPlaybackSchedule(const Score& score, const PlaybackOptions& options);

}  // namespace kanata
