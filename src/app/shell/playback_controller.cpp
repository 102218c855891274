/*
 * Runs MIDI playback and auditions for documents and turns the player's reports into signals that
 * name the document. Each play takes a new number. The relay reports events under that number, and
 * documentOf drops any event whose number is no longer active, so late events from a stopped
 * playback reach no pane. An output opened in the background is applied only before a play or an
 * audition, and only while nothing plays. Documents are held weakly and get this controller as
 * their playback state, which the destructor clears; the practice methods emit the same signals
 * directly.
 */
#include "app/shell/playback_controller.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "app/shell/playback_relay.h"
#include "app/shell/shell_strings.h"
#include "midi/audition.h"
#include "midi/playback_schedule.h"
#include "render/kit/qt_text.h"

namespace kanata {

PlaybackController::PlaybackController(std::unique_ptr<MidiOutput> output, QObject* parent)
    : QObject(parent),
      relay_(new PlaybackRelay(this)),
      player_(std::make_unique<MidiPlayer>(std::move(output))) {
  // Begin and position pass only for the active playback; the note signals are forwarded as they
  // come.
  connect(relay_, &PlaybackRelay::playBegin, this, [this](quint64 playback) {
    if (const CkanataDoc* doc = documentOf(playback)) emit playBegin(doc);
  });
  connect(relay_, &PlaybackRelay::playPosition, this, [this](quint64 playback, int tick) {
    if (const CkanataDoc* doc = documentOf(playback)) emit playPosition(doc, tick);
  });
  connect(relay_, &PlaybackRelay::playEnd, this, &PlaybackController::relayedEnd);
  connect(relay_, &PlaybackRelay::instrumentNoteOn, this, &PlaybackController::instrumentNoteOn);
  connect(relay_, &PlaybackRelay::instrumentNoteOnSet, this,
          &PlaybackController::instrumentNoteOnSet);
  connect(relay_, &PlaybackRelay::instrumentNoteOff, this, &PlaybackController::instrumentNoteOff);
}

PlaybackController::~PlaybackController() {
  // The player's threads post to the relay; they end before it goes.
  player_.reset();
  // Documents still alive drop their pointer to this controller, which is about to go.
  for (const std::weak_ptr<CkanataDoc>& attached : attached_)
    if (auto doc = attached.lock()) doc->setPlaybackState(nullptr);
}

void PlaybackController::openOutput(std::function<Result<OpenedOutput>()> open) {
  pendingOutput_ = std::async(std::launch::async, std::move(open));
}

void PlaybackController::attach(const std::shared_ptr<CkanataDoc>& doc) {
  // Pruning expired entries keeps the list from growing, and the check stops duplicates; the
  // playback state is set again even for a known document.
  std::erase_if(attached_, [](const std::weak_ptr<CkanataDoc>& d) { return d.expired(); });
  const bool known =
      std::any_of(attached_.begin(), attached_.end(),
                  [&doc](const std::weak_ptr<CkanataDoc>& d) { return d.lock() == doc; });
  if (!known) attached_.push_back(doc);
  doc->setPlaybackState(this);
}

void PlaybackController::applyOpenedOutput() {
  // The output is never swapped mid-playback; the future stays pending for a later call.
  if (!pendingOutput_.valid() || player_->isPlaying()) return;
  // A zero wait only polls, so this never blocks.
  if (pendingOutput_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  Result<OpenedOutput> opened = pendingOutput_.get();
  // get() consumes the future, so a failure is reported once and the player keeps its old output.
  if (!opened) {
    emit outputMessage(qtText(kSynthUnavailable) + QString::fromStdString(opened.failure().detail));
    return;
  }
  // The notice is the CLI's; the window says it in its own language.
  if (!opened->notice.empty()) emit outputMessage(qtText(kNoAudioDevice));
  player_->setOutput(std::move(opened->output));
}

bool PlaybackController::play(const std::shared_ptr<CkanataDoc>& doc, Tick start) {
  PlaybackOptions whole;
  whole.from = start;
  return play(doc, whole);
}

bool PlaybackController::play(const std::shared_ptr<CkanataDoc>& doc,
                              const PlaybackOptions& options) {
  stop();  // another document may be playing
  if (pendingOutput_.valid()) {
    pendingOutput_.wait();  // the first play waits for the synthesizer rather than play silently
    applyOpenedOutput();
  }
  attach(doc);
  PlaybackSchedule schedule = buildPlaybackSchedule(doc->score(), options);
  const bool truncated = schedule.truncated;
  // Each play takes the next number; zero is reserved for auditions and for no playback.
  activePlayback_ = nextPlayback_++;
  playingDoc_ = doc;
  player_->play(std::move(schedule), relay_->observer(activePlayback_, doc.get()), doc.get());
  emit playingStarted();
  // The result says whether the schedule was truncated, not whether playing started.
  return truncated;
}

void PlaybackController::stop() {
  // The stopped signal is emitted only when something was playing, so stopping while idle is
  // silent.
  const bool wasPlaying = activePlayback_ != 0;
  activePlayback_ = 0;
  playingDoc_.reset();
  player_->stop();
  if (wasPlaying) emit playingStopped();
}

void PlaybackController::stopIfPlaying(const CkanataDoc& doc) {
  if (isPlaying(doc)) stop();
}

bool PlaybackController::audition(const CkanataDoc& doc, int32_t row) {
  applyOpenedOutput();
  std::optional<AuditionPlan> plan = planAudition(doc.score(), doc.currentTrack(), doc.rows(), row);
  // No plan means nothing is sent to the player.
  if (!plan) return false;
  player_->audition(std::move(*plan), relay_->observer(0, &doc));  // numbered 0: no playback
  return true;
}

bool PlaybackController::isPlaying(const CkanataDoc& doc) const {
  // An expired document yields null, which never matches a live document.
  return activePlayback_ != 0 && playingDoc_.lock().get() == &doc;
}

std::shared_ptr<CkanataDoc> PlaybackController::playingDocument() const {
  return activePlayback_ != 0 ? playingDoc_.lock() : nullptr;
}

const CkanataDoc* PlaybackController::documentOf(quint64 playback) const {
  return playback != 0 && playback == activePlayback_ ? playingDoc_.lock().get() : nullptr;
}

void PlaybackController::relayedEnd(quint64 playback) {
  // The end of a playback that was stopped for another one belongs to nobody any more.
  if (playback != 0 && playback == activePlayback_) {
    activePlayback_ = 0;
    playingDoc_.reset();
    emit playingStopped();
  }
  // Emitted for every relayed end, stale or current, so every pane ends its cursor.
  emit playEnd();
}

void PlaybackController::showPracticeBegin(const CkanataDoc* doc) {
  emit playBegin(doc);
}

void PlaybackController::showPracticePlace(const CkanataDoc* doc, Tick tick) {
  emit playPosition(doc, tick);
}

void PlaybackController::showPracticeNote(const CkanataDoc* doc, int track, int a, int b,
                                          bool fingering, bool on) {
  // An off ignores b and the fingering flag; with fingering set, b is passed as the fingering.
  if (!on) {
    emit instrumentNoteOff(doc, track, a);
  } else if (fingering) {
    emit instrumentNoteOnSet(doc, track, a, b);
  } else {
    emit instrumentNoteOn(doc, track, a, b);
  }
}

void PlaybackController::showPracticeEnd() {
  emit playEnd();
}

}  // namespace kanata
