#pragma once
// The one player: a thread that sends each action of a schedule when it is due and tells an
// observer the notices among them. The schedule is its own copy, so edits to the score while
// it plays cannot reach it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "midi/audition.h"
#include "midi/midi_output.h"
#include "midi/midi_player_observer.h"
#include "midi/playback_schedule.h"

namespace kanata {

class MidiPlayer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit MidiPlayer(std::unique_ptr<MidiOutput> output);
  // Stops any playback and every audition (notes off) and waits for their threads.
  ~MidiPlayer();
  MidiPlayer(const MidiPlayer&) = delete;
  MidiPlayer& operator=(const MidiPlayer&) = delete;

  // Starts playing schedule now. A playback still running, of this owner or another, is stopped
  // first, exactly as stop() does. owner names who plays (a document); it is compared, never
  // read. observer may be null. A schedule with a loop plays until stop().
  void play(PlaybackSchedule schedule, std::shared_ptr<PlaybackObserver> observer,
            const void* owner = nullptr);
  // Ends the playback at once: every note still sounding gets its note-off, bent channels
  // return to centre, the instrument notes still shown are released, and the observer is told
  // PlayEnd unless it already was. Returns when the thread has ended; called from an observer
  // (on the playback thread) it only asks, and the thread ends right after.
  void stop();

  // From play until PlayEnd is told. Note-offs due after the end may still be on their way.
  bool isPlaying() const;
  bool isPlaying(const void* owner) const;
  // Waits until the thread has sent everything or was stopped; false on timeout.
  bool waitUntilFinished(std::chrono::milliseconds timeout) const;
  // The moment the action times of the last playback count from.
  Clock::time_point startTime() const;

  // Sounds plan beside any playback and returns at once: its own short-lived thread sends the
  // program change, the notes and, kAuditionDuration later, their note-offs, and tells observer
  // (may be null) instrumentNoteOn and instrumentNoteOff for each note. Auditions overlap
  // freely; stop() leaves them alone, and they are no playback to isPlaying(). Like play, not
  // to be called from an observer.
  void audition(AuditionPlan plan, std::shared_ptr<PlaybackObserver> observer);

  // Stops any playback first and ends every audition early, their note-offs going to the old
  // output.
  void setOutput(std::unique_ptr<MidiOutput> output);

 private:
  void run(const PlaybackSchedule& schedule, PlaybackObserver* observer);
  // Sleeps until due; false when a stop came first.
  bool waitUntil(Clock::time_point due);
  void markEnded();
  void requestStop();
  void stopThread();

  struct AuditionThread {
    std::thread thread;
    bool finished = false;  // under auditionMutex_
  };
  void runAudition(const AuditionPlan& plan, PlaybackObserver* observer, AuditionThread& self);
  // Joins the auditions that have ended; with endAll, first cuts the others short.
  void reapAuditions(bool endAll);

  std::unique_ptr<MidiOutput> output_;
  std::mutex control_;  // one play, stop or setOutput at a time
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopRequested_ = false;
  bool finished_ = true;
  bool playing_ = false;
  const void* owner_ = nullptr;
  Clock::time_point origin_{};
  std::atomic<std::thread::id> playbackThread_{};
  std::thread thread_;

  // Started and reaped under control_, so no audition outlives the output it sends to.
  std::list<AuditionThread> auditions_;
  std::mutex auditionMutex_;
  std::condition_variable auditionChanged_;
  bool auditionsEnding_ = false;
};

}  // namespace kanata
