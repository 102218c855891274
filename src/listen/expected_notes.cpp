#include "listen/expected_notes.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "core/measure_map.h"
#include "core/string_table.h"
#include "core/timeline.h"
#include "document/note_objects.h"
#include "instruments/pitch_names.h"
#include "instruments/row_table.h"
#include "midi/midi_message.h"
#include "midi/playback_schedule.h"

namespace kanata::listen {

namespace {

// Notes struck this close after the one before are heard as one with it: a chord, a stroke
// across strings, a grace note before its note, a glissando; any of their pitches is right.
constexpr int64_t kTogetherMs = 90;
// MIDI note 24 is pitch 0, "C1".
constexpr int32_t kMidiOfPitchZero = 24;

bool isNoteOff(const MidiShortMessage& m) {
  return (m.status & 0xF0) == 0x80;
}

struct Sounded {
  int64_t onMs = 0;
  int64_t offMs = -1;
  Tick tick = 0;
  int32_t midi = 0;
  std::vector<int32_t> cents;
};

// The note-group event of the track that holds tick, the latest written when several do.
const ScoreEvent* eventAt(const Score& score, int32_t track, Tick tick) {
  const ScoreEvent* found = nullptr;
  for (const ScoreEvent& event : score.events) {
    if (event.pos > tick) break;
    if (event.track == track && isNoteGroup(event.type) && tick < event.pos + event.len)
      found = &event;
  }
  return found;
}

// Where the note sounding at tick is written, and its written form: a sub-note of a group is
// placed by where its share of the group's time begins.
std::pair<Tick, std::string> writtenAt(const Score& score, int32_t track, const RowTable& rows,
                                       Tick tick) {
  const ScoreEvent* event = eventAt(score, track, tick);
  if (event == nullptr) return {tick, {}};
  const int32_t count = std::max(1, event->count);
  const int64_t sub = std::clamp<int64_t>(
      int64_t{tick - event->pos} * count / std::max<Tick>(1, event->len), 0, count - 1);
  std::string written;
  const int32_t row = rowOfNote(rows, *event, static_cast<int32_t>(sub));
  if (row >= 0 && static_cast<std::size_t>(row) < rows.rows.size())
    written = rows.rows[static_cast<std::size_t>(row)].label;
  return {static_cast<Tick>(event->pos + event->len * sub / count), written};
}

// The notes of slot's channel with the pitches their bends reach, in the order struck.
std::vector<Sounded> soundedNotes(const PlaybackSchedule& schedule, int32_t slot) {
  std::vector<Sounded> notes;
  std::vector<std::size_t> open;  // indices of notes still sounding
  Tick tick = 0;
  int64_t bendCents = 0;
  for (const ScheduleAction& action : schedule.actions) {
    if (action.kind == ScheduleActionKind::Position) tick = action.a;
    if (action.kind != ScheduleActionKind::Midi || action.slot != slot) continue;
    const MidiShortMessage& m = action.midi;
    if (isPitchBend(m)) {
      bendCents = int64_t{bendOf(m)} * 100 / kBendPerSemitone;
      for (std::size_t i : open) {
        const int32_t cents = static_cast<int32_t>(notes[i].midi * 100 + bendCents);
        if (std::ranges::find(notes[i].cents, cents) == notes[i].cents.end())
          notes[i].cents.push_back(cents);
      }
    } else if (isNoteOn(m)) {
      notes.push_back(
          {action.timeMs, -1, tick, m.data1, {static_cast<int32_t>(m.data1 * 100 + bendCents)}});
      open.push_back(notes.size() - 1);
    } else if (isNoteOff(m)) {
      const auto it =
          std::ranges::find_if(open, [&](std::size_t i) { return notes[i].midi == m.data1; });
      if (it != open.end()) {
        notes[*it].offMs = action.timeMs;
        open.erase(it);
      }
    }
  }
  return notes;
}

}  // namespace

Tick tickAtWrittenMs(std::span<const ExpectedNote> expected, int64_t writtenMs) {
  const auto after =
      std::upper_bound(expected.begin(), expected.end(), writtenMs,
                       [](int64_t ms, const ExpectedNote& note) { return ms < note.ms; });
  if (after == expected.begin()) return expected.empty() ? 0 : expected.front().tick;
  return std::prev(after)->tick;
}

bool isListenableKind(InstrumentKind kind) {
  return kind != kKindWadaiko && kind != kKindNarimono && kind != kKindLyrics;
}

Result<std::vector<ExpectedNote>> expectedNotes(const Score& score, int32_t track,
                                                const ExpectedRange& range) {
  if (!score.hasTrack(track)) return Failure{kStrListenNoTrack, std::to_string(track)};
  const Track& info = score.tracks[static_cast<std::size_t>(track)];
  if (!isListenableKind(info.kind)) return Failure{kStrListenNothingToHear, {}};

  // Muting is a playback choice: the learner plays the track whether it sounds or not.
  Score played = score;
  for (std::size_t t = 0; t < played.tracks.size(); ++t)
    played.tracks[t].sound = static_cast<int32_t>(t) == track ? 1 : 0;
  PlaybackOptions options;
  options.from = range.from;
  options.to = range.to;
  const PlaybackSchedule schedule = buildPlaybackSchedule(played, options);

  int32_t preset = 0;
  for (const TuningEntry& tuning : score.tunings) {
    if (tuning.track == track) {
      preset = tuning.preset;
      break;
    }
  }
  const RowTable rows = info.kind == kKindWesternStaff
                            ? RowTable{}
                            : buildRowTable(info.kind, info.subKind, info.style, preset);
  const MeasureMap measures(score.beats, drawExtent(score));
  const int64_t startMs = schedule.actions.empty() ? 0 : schedule.actions.front().timeMs;

  std::vector<ExpectedNote> notes;
  int64_t lastOnMs = 0;
  int64_t longestMs = 0;  // of the notes heard as one, whose pitch is the one named
  for (const Sounded& s : soundedNotes(schedule, track)) {
    const auto [tick, written] = writtenAt(score, track, rows, s.tick);
    // The notes one written note makes (a stroke, a run) are one, however spread.
    const bool together =
        !notes.empty() && (s.onMs - lastOnMs < kTogetherMs ||
                           (tick == notes.back().tick && written == notes.back().written));
    const int64_t soundsMs = (s.offMs < 0 ? schedule.endMs : s.offMs) - s.onMs;
    lastOnMs = s.onMs;
    if (together) {
      ExpectedNote& chord = notes.back();
      if (soundsMs > longestMs) {
        longestMs = soundsMs;
        chord.midi = s.midi;
      }
      chord.lengthMs =
          std::max(chord.lengthMs, (s.offMs < 0 ? schedule.endMs : s.offMs) - (chord.ms + startMs));
      for (int32_t c : s.cents)
        if (std::ranges::find(chord.targetCents, c) == chord.targetCents.end())
          chord.targetCents.push_back(c);
      continue;
    }
    longestMs = soundsMs;
    ExpectedNote note;
    note.ms = s.onMs - startMs;
    note.lengthMs = std::max<int64_t>(0, (s.offMs < 0 ? schedule.endMs : s.offMs) - s.onMs);
    note.midi = s.midi;
    note.targetCents = s.cents;
    note.tick = tick;
    note.written = written.empty() ? pitchLabel(note.midi - kMidiOfPitchZero) : written;
    if (const auto measure = measures.measureAt(note.tick)) {
      const Tick beatLength = std::max<Tick>(1, kTicksPerWhole / std::max(1, measure->denominator));
      note.measure = measure->index;
      note.beat = static_cast<int32_t>((note.tick - measure->start) / beatLength) + 1;
    }
    notes.push_back(std::move(note));
  }
  if (notes.empty()) return Failure{kStrListenNothingToHear, {}};
  // Several strings ringing at once are heard an octave or two off as often as not.
  for (ExpectedNote& note : notes) {
    if (note.targetCents.size() < 2) continue;
    const std::vector<int32_t> own = note.targetCents;
    for (int32_t cents : own)
      for (int32_t octaves : {-2400, -1200, 1200, 2400})
        note.targetCents.push_back(cents + octaves);
  }
  return notes;
}

}  // namespace kanata::listen
