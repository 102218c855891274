/*
 * Plays a schedule on one thread, and each audition on a short-lived thread of its own, all
 * sending to output_. control_ lets one play, stop, setOutput, audition or destruction run at a
 * time, so threads are joined before the output changes. mutex_ and changed_ hold the playback
 * flags and wake a sleeping playback thread on stop. auditionMutex_ and auditionChanged_ do the
 * same for auditions.
 */
#include "midi/midi_player.h"

#include <optional>
#include <utility>
#include <vector>

#include "midi/midi_message.h"
#include "midi/midi_player_priority.h"
#include "midi/midi_player_sounding.h"

namespace kanata {

MidiPlayer::MidiPlayer(std::unique_ptr<MidiOutput> output) : output_(std::move(output)) {
  // Replaced so that run and runAudition can call output_ without a check.
  if (!output_) output_ = std::make_unique<NullMidiOutput>();
}

MidiPlayer::~MidiPlayer() {
  // Held so that no play or audition starts while the threads are being joined.
  const std::lock_guard control(control_);
  stopThread();
  reapAuditions(true);
}

void MidiPlayer::play(PlaybackSchedule schedule, std::shared_ptr<PlaybackObserver> observer,
                      const void* owner) {
  const std::lock_guard control(control_);
  // Joins the previous playback, which has already silenced its notes and told PlayEnd, before the
  // flags are reset.
  stopThread();
  {
    const std::lock_guard lock(mutex_);
    stopRequested_ = false;
    finished_ = false;
    playing_ = true;
    owner_ = owner;
    // Taken before the thread starts, so that the thread's own start-up counts as lateness.
    origin_ = Clock::now();
  }
  thread_ = std::thread([this, schedule = std::move(schedule), observer = std::move(observer)] {
    run(schedule, observer.get());
  });
}

void MidiPlayer::stop() {
  // playbackThread_ holds this thread's id only while run executes on it.
  if (playbackThread_.load() == std::this_thread::get_id()) {
    // From an observer: only ask, since the thread cannot wait for itself.
    requestStop();
    return;
  }
  const std::lock_guard control(control_);
  stopThread();
}

void MidiPlayer::setOutput(std::unique_ptr<MidiOutput> output) {
  const std::lock_guard control(control_);
  stopThread();
  reapAuditions(true);
  output_ = output ? std::move(output) : std::make_unique<NullMidiOutput>();
}

void MidiPlayer::audition(AuditionPlan plan, std::shared_ptr<PlaybackObserver> observer) {
  if (plan.notes.empty()) return;
  const std::lock_guard control(control_);
  // Each click starts a thread; the ones whose note has ended are joined here, so the list
  // holds little more than what still sounds.
  reapAuditions(false);
  // A list keeps self's address fixed while other entries are erased, and the thread writes
  // self.finished through that reference.
  AuditionThread& self = auditions_.emplace_back();
  try {
    self.thread = std::thread([this, plan = std::move(plan), observer = std::move(observer),
                               &self] { runAudition(plan, observer.get(), self); });
  } catch (...) {
    // An entry whose thread never started cannot be joined, so it is removed before the exception
    // goes on.
    auditions_.pop_back();
    throw;
  }
}

void MidiPlayer::runAudition(const AuditionPlan& plan, PlaybackObserver* observer,
                             AuditionThread& self) {
  static_assert(kAuditionVelocity == kNoteOnVelocity, "auditions strike as playback does");
  output_->send(programChangeMessage(plan.channel, plan.program));
  // A sho chord tells the diagram once per pipe, as playback does; each note-off takes one back.
  for (const int32_t note : plan.notes) {
    output_->send(noteOnMessage(plan.channel, note));
    if (observer) observer->instrumentNoteOn(plan.track, plan.instrumentA, plan.instrumentB);
  }
  {
    std::unique_lock lock(auditionMutex_);
    // The notes sound for kAuditionDuration, or less once reapAuditions(true) sets
    // auditionsEnding_ and notifies.
    auditionChanged_.wait_until(lock, Clock::now() + kAuditionDuration,
                                [this] { return auditionsEnding_; });
  }
  for (const int32_t note : plan.notes) {
    output_->send(noteOffMessage(plan.channel, note));
    if (observer) observer->instrumentNoteOff(plan.track, plan.instrumentA);
  }
  const std::lock_guard lock(auditionMutex_);
  // Set last and under the lock, so a reap that sees it joins a thread with nothing left to send.
  self.finished = true;
}

void MidiPlayer::reapAuditions(bool endAll) {
  if (endAll) {
    {
      const std::lock_guard lock(auditionMutex_);
      auditionsEnding_ = true;
    }
    auditionChanged_.notify_all();
  }
  for (auto it = auditions_.begin(); it != auditions_.end();) {
    // With endAll, each thread has just been woken and is joined whether or not it has finished
    // yet.
    bool finished = endAll;
    if (!finished) {
      const std::lock_guard lock(auditionMutex_);
      finished = it->finished;
    }
    if (!finished) {
      ++it;
      continue;
    }
    it->thread.join();
    it = auditions_.erase(it);
  }
  if (endAll) {
    // Every audition has been joined and none starts while control_ is held.
    const std::lock_guard lock(auditionMutex_);
    auditionsEnding_ = false;
  }
}

bool MidiPlayer::isPlaying() const {
  const std::lock_guard lock(mutex_);
  return playing_;
}

bool MidiPlayer::isPlaying(const void* owner) const {
  const std::lock_guard lock(mutex_);
  return playing_ && owner_ == owner;
}

bool MidiPlayer::waitUntilFinished(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return finished_; });
}

MidiPlayer::Clock::time_point MidiPlayer::startTime() const {
  const std::lock_guard lock(mutex_);
  return origin_;
}

void MidiPlayer::requestStop() {
  {
    const std::lock_guard lock(mutex_);
    stopRequested_ = true;
  }
  changed_.notify_all();
}

void MidiPlayer::stopThread() {
  requestStop();
  if (thread_.joinable()) thread_.join();
}

bool MidiPlayer::waitUntil(Clock::time_point due) {
  std::unique_lock lock(mutex_);
  // The predicate gives true when a stop came first, hence the negation.
  return !changed_.wait_until(lock, due, [this] { return stopRequested_; });
}

void MidiPlayer::markEnded() {
  const std::lock_guard lock(mutex_);
  playing_ = false;
  owner_ = nullptr;
}

void MidiPlayer::run(const PlaybackSchedule& schedule, PlaybackObserver* observer) {
  // Set before anything can call the observer, so a stop() from an observer only asks.
  playbackThread_.store(std::this_thread::get_id());
  raiseToRealTimePriority();
  const Clock::time_point origin = startTime();
  SoundingState sounding;
  bool endTold = false;
  // Both the schedule's PlayEnd and the call after silencing reach tellEnd; only the first one
  // marks the end and tells the observer.
  const auto tellEnd = [&] {
    if (endTold) return;
    endTold = true;
    markEnded();
    if (observer) observer->playEnd();
  };

  bool stopped = false;
  const std::vector<ScheduleAction>& actions = schedule.actions;
  const std::optional<ScheduleLoop> loop = schedule.loop;
  // Without a positive period and a first action inside the list, the schedule plays once.
  const bool loops = loop && loop->periodMs > 0 && loop->firstAction < actions.size();
  int64_t passOffsetMs = 0;
  for (std::size_t i = 0;; ++i) {
    if (i == actions.size()) {
      if (!loops) break;
      // A looped range: the same actions again, one period later, until stopped.
      i = loop->firstAction;
      // For example, with 10 actions, firstAction 4 and periodMs 2000, action 4 follows action 9
      // at its own time plus 2000 ms, and on the next pass at its own time plus 4000 ms.
      passOffsetMs += loop->periodMs;
    }
    const ScheduleAction& action = actions[i];
    // A stop during the wait ends the loop before this action is sent.
    if (!waitUntil(origin + std::chrono::milliseconds(passOffsetMs + action.timeMs))) {
      stopped = true;
      break;
    }
    switch (action.kind) {
      case ScheduleActionKind::Midi:
        output_->send(action.midi);
        // Recorded so that notes and bends left open can be undone on the way out.
        sounding.sent(action.midi);
        break;
      case ScheduleActionKind::PlayBegin:
        if (observer) observer->playBegin();
        break;
      case ScheduleActionKind::Position:
        if (observer) observer->playPosition(action.a);
        break;
      case ScheduleActionKind::PlayEnd:
        tellEnd();
        break;
      case ScheduleActionKind::InstNoteOn:
        sounding.instrumentNoteOn(action.slot, action.a);
        if (observer) observer->instrumentNoteOn(action.slot, action.a, action.b);
        break;
      case ScheduleActionKind::InstNoteOnSet:
        sounding.instrumentNoteOn(action.slot, action.a);
        if (observer) observer->instrumentNoteOnSet(action.slot, action.a, action.b);
        break;
      case ScheduleActionKind::InstNoteOff:
        sounding.instrumentNoteOff(action.slot, action.a);
        if (observer) observer->instrumentNoteOff(action.slot, action.a);
        break;
    }
  }
  // A schedule without its own PlayEnd still ends when its last Tick has passed.
  if (!stopped && !endTold) waitUntil(origin + std::chrono::milliseconds(schedule.endMs));

  // Runs on every way out of the loop, whether stopped or finished.
  for (const MidiShortMessage& message : sounding.takeSilencingMessages())
    output_->send(message);
  // Instrument notes still shown are released to the observer, even if the schedule already told
  // PlayEnd.
  for (const InstrumentNote& note : sounding.takeOpenInstrumentNotes()) {
    if (observer) observer->instrumentNoteOff(note.track, note.a);
  }
  tellEnd();
  // Cleared before finished_ is set, so a caller woken by waitUntilFinished takes stop()'s joining
  // path.
  playbackThread_.store(std::thread::id());
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  changed_.notify_all();
}

}  // namespace kanata
