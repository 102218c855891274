#include "midi/playback_schedule.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/tempo_map.h"
#include "core/tick_clock.h"
#include "core/timeline.h"
#include "midi/channel_map.h"
#include "midi/midi_message.h"
#include "midi/note_rules.h"
#include "midi/score_walk.h"

namespace kanata {
namespace {

// Rule times in playback milliseconds: each part is cut to whole Ticks first, then timed at the
// tempo of the event's Tick.
int64_t delayMs(const RuleTime& time, int32_t tempo) {
  return ticksToMs(time.at.ticks / time.at.divisor, tempo) +
         runOffset(ticksToMs(time.unit.ticks / time.unit.divisor, tempo), time.step, time.steps);
}

// A note sounds 7000/7500 of its time, leaving a short gap before the next on its channel.
int64_t soundingMs(const RuleLength& length, int32_t tempo) {
  const int64_t ticks = length.length.ticks / length.length.divisor;
  return ticks * kSoundingMsTimesTempo / (tempo > 0 ? tempo : kDefaultTempo) / length.steps;
}

class ScheduleBuilder {
 public:
  explicit ScheduleBuilder(const Score& score) : score_(score), rules_(score, {.pitchBend = true}) {
    rules_.setWorkLimit(kMaxScheduleActions);
  }

  // One pass: the channels' set-up, then every Tick from `from` until `to` (or the song end),
  // by time. With limitMs, nothing starts at or after it and every note ends by it.
  PlaybackSchedule build(Tick from, std::optional<Tick> to, std::optional<int64_t> limitMs) {
    limitMs_ = limitMs;
    setUpChannels();
    const TempoMap tempos(score_.tempos, songEnd(score_));
    TickClock clock;
    ScoreWalk walk(score_, from);
    std::vector<SoundRequest> requests;
    while (const std::optional<WalkStep> step = walk.next()) {
      if (to && step->tick >= *to) break;
      if (full()) {
        schedule_.truncated = true;
        break;
      }
      const int32_t tempo = tempos.tempoAt(step->tick);
      const TickTime time = clock.advance(step->tick, tempo, step->jumped);
      add(time.startMs, ScheduleActionKind::Position, -1, step->tick);
      for (std::size_t e = step->firstEvent; e < step->endEvent && !full(); ++e) {
        requests.clear();
        rules_.sound(e, requests);
        for (const SoundRequest& request : requests) {
          schedule(score_.events[e].track, request, time.startMs, tempo);
        }
      }
      schedule_.endMs = time.endMs;
    }
    std::stable_sort(
        schedule_.actions.begin(), schedule_.actions.end(),
        [](const ScheduleAction& a, const ScheduleAction& b) { return a.timeMs < b.timeMs; });
    centreBendsBeforeNotes();
    return std::move(schedule_);
  }

 private:
  bool full() const {
    return schedule_.actions.size() >= kMaxScheduleActions || rules_.work() >= kMaxScheduleActions;
  }

  void add(int64_t timeMs, ScheduleActionKind kind, int32_t slot = -1, int32_t a = 0,
           int32_t b = 0) {
    schedule_.actions.push_back({timeMs, kind, {}, slot, a, b});
  }

  void send(int64_t timeMs, int32_t slot, MidiShortMessage message) {
    schedule_.actions.push_back({timeMs, ScheduleActionKind::Midi, message, slot, 0, 0});
  }

  void setUpChannels() {
    for (int32_t slot = 0; slot < static_cast<int32_t>(score_.tracks.size()); ++slot) {
      const auto channel = ChannelMap::channelOf(slot);
      if (!channel) continue;
      send(0, slot, programChangeMessage(*channel, rules_.normalProgram(slot)));
      send(0, slot, controlChangeMessage(*channel, kControllerRpnLsb, 0));
      send(0, slot, controlChangeMessage(*channel, kControllerRpnMsb, 0));
      send(0, slot, controlChangeMessage(*channel, kControllerDataEntry, kBendRangeSemitones));
      send(0, slot, pitchBendMessage(*channel, 0));
    }
  }

  void schedule(int32_t slot, const SoundRequest& request, int64_t tickMs, int32_t tempo) {
    const uint8_t channel = *ChannelMap::channelOf(slot);  // the rules sound no other slot
    const int64_t at = tickMs + delayMs(request.time, tempo);
    if (limitMs_ && at >= *limitMs_) return;
    switch (request.type) {
      case SoundRequestType::Bend:
        send(at, slot, pitchBendMessage(channel, request.value));
        break;
      case SoundRequestType::Program:
        send(at, slot, programChangeMessage(channel, request.value));
        break;
      case SoundRequestType::Note: {
        send(at, slot, noteOnMessage(channel, request.value));
        // Every track's: the diagram shows the current track's, which may change as it plays.
        if (request.fingering > 0) {
          add(at, ScheduleActionKind::InstNoteOnSet, slot, request.a, request.fingering);
        } else {
          add(at, ScheduleActionKind::InstNoteOn, slot, request.a, request.b);
        }
        int64_t off = at + soundingMs(request.length, tempo);
        if (limitMs_) off = std::min(off, *limitMs_);
        send(off, slot, noteOffMessage(channel, request.value));
        add(off, ScheduleActionKind::InstNoteOff, slot, request.a);
        break;
      }
    }
  }

  // A note starts at the centre: where the last bend of its channel left the pitch elsewhere, a
  // bend back goes just before the note-on.
  void centreBendsBeforeNotes() {
    std::array<int32_t, ChannelMap::kSlotCount> bends{};
    std::vector<ScheduleAction> out;
    out.reserve(schedule_.actions.size());
    for (const ScheduleAction& action : schedule_.actions) {
      if (action.kind == ScheduleActionKind::Midi && action.slot >= 0) {
        auto& bend = bends[static_cast<std::size_t>(action.slot)];
        if (isNoteOn(action.midi) && bend != 0) {
          const uint8_t channel = action.midi.status & 0x0F;
          out.push_back({action.timeMs, ScheduleActionKind::Midi, pitchBendMessage(channel, 0),
                         action.slot, 0, 0});
          bend = 0;
        }
        if (isPitchBend(action.midi)) bend = bendOf(action.midi);
      }
      out.push_back(action);
    }
    schedule_.actions = std::move(out);
  }

  const Score& score_;
  NoteRules rules_;
  std::optional<int64_t> limitMs_;
  PlaybackSchedule schedule_;
};

// When the Ticks from `from` up to `to` have passed, timed as the pass plays them.
int64_t rangeEndMs(const Score& score, Tick from, std::optional<Tick> to) {
  const TempoMap tempos(score.tempos, songEnd(score));
  TickClock clock;
  ScoreWalk walk(score, from);
  int64_t end = 0;
  std::size_t steps = 0;
  while (const std::optional<WalkStep> step = walk.next()) {
    // A pass this long is cut short by the action limit anyway.
    if ((to && step->tick >= *to) || ++steps > kMaxScheduleActions) break;
    end = clock.advance(step->tick, tempos.tempoAt(step->tick), step->jumped).endMs;
  }
  return end;
}

int64_t atSpeed(int64_t ms, int32_t speedPercent) {
  return ms * PlaybackOptions::kNormalSpeedPercent / speedPercent;
}

void addNotice(PlaybackSchedule& schedule, int64_t timeMs, ScheduleActionKind kind) {
  ScheduleAction notice;
  notice.timeMs = timeMs;
  notice.kind = kind;
  // After every action due by then: note-offs still due later follow the notice.
  const auto at = std::upper_bound(
      schedule.actions.begin(), schedule.actions.end(), timeMs,
      [](int64_t time, const ScheduleAction& action) { return time < action.timeMs; });
  schedule.actions.insert(at, notice);
}

}  // namespace

PlaybackSchedule buildPlaybackSchedule(const Score& score, Tick startTick) {
  PlaybackOptions whole;
  whole.from = startTick;
  return buildPlaybackSchedule(score, whole);
}

PlaybackSchedule buildPlaybackSchedule(const Score& score, const PlaybackOptions& options) {
  const int32_t speed = std::clamp(options.speedPercent, PlaybackOptions::kMinSpeedPercent,
                                   PlaybackOptions::kMaxSpeedPercent);
  const int32_t loops = std::max(options.loops, 0);
  const bool bounded = options.to.has_value() || loops != 1;
  std::optional<int64_t> limit;
  if (bounded) limit = rangeEndMs(score, options.from, options.to);
  const PlaybackSchedule pass = ScheduleBuilder(score).build(options.from, options.to, limit);
  const int64_t periodMs = limit.value_or(pass.endMs);

  PlaybackSchedule out;
  out.truncated = pass.truncated;
  out.actions.push_back({0, ScheduleActionKind::PlayBegin, {}, -1, 0, 0});
  if (loops == 0 && periodMs > 0) {
    out.actions.insert(out.actions.end(), pass.actions.begin(), pass.actions.end());
    for (ScheduleAction& action : out.actions)
      action.timeMs = atSpeed(action.timeMs, speed);
    out.endMs = atSpeed(periodMs, speed);
    out.loop = ScheduleLoop{1, out.endMs};
    return out;
  }
  // Every pass after the first comes one period later; passes that would pass the action limit
  // are left out, as a long score is cut.
  const int32_t passes = pass.actions.empty() ? 1 : std::max(loops, 1);
  int32_t played = 0;
  for (; played < passes; ++played) {
    if (played > 0 && out.actions.size() + pass.actions.size() > kMaxScheduleActions) {
      out.truncated = true;
      break;
    }
    const int64_t offset = periodMs * played;
    for (ScheduleAction action : pass.actions) {
      action.timeMs += offset;
      out.actions.push_back(action);
    }
  }
  // Scaled last, so that every time of every pass is exactly the one at full speed stretched.
  for (ScheduleAction& action : out.actions)
    action.timeMs = atSpeed(action.timeMs, speed);
  out.endMs = atSpeed(bounded ? periodMs * played : periodMs, speed);
  addNotice(out, out.endMs, ScheduleActionKind::PlayEnd);
  return out;
}

}  // namespace kanata
