#pragma once
// Who is playing, in one place: the one player, the output it is given once the synthesizer has
// opened, the document that plays and the number of its playback, and the auditions of the
// grid. Documents ask it whether they play (it is their PlaybackState); the main frame and the
// panes listen to its signals. The player's notices reach it through a relay that only posts,
// so the playback thread never waits for the user interface.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "core/result.h"
#include "core/score.h"
#include "document/kanata_doc.h"
#include "document/playback_state.h"
#include "midi/midi_output_open.h"
#include "midi/midi_player.h"
#include "midi/playback_schedule.h"

namespace kanata {

class PlaybackRelay;

class PlaybackController : public QObject, public PlaybackState {
  Q_OBJECT

 public:
  // Plays into output until openOutput hands over another one.
  explicit PlaybackController(std::unique_ptr<MidiOutput> output, QObject* parent = nullptr);
  // Ends playback and auditions before the relay goes, and lets go of the documents it answers.
  ~PlaybackController() override;
  PlaybackController(const PlaybackController&) = delete;
  PlaybackController& operator=(const PlaybackController&) = delete;

  // Opens the output in the background (a SoundFont loads for a while). Auditions take it once
  // it is ready; the first play waits for it rather than play silently.
  void openOutput(std::function<Result<OpenedOutput>()> open);
  // Hands the opened output to the player when it is ready and nothing plays, without waiting;
  // the shell calls it whenever it idles, so the output's message shows soon after start-up.
  void applyOpenedOutput();

  // From now on doc asks this controller whether it plays.
  void attach(const std::shared_ptr<CkanataDoc>& doc);

  // Plays doc's score from start, stopping any other playback first. Returns whether the
  // schedule had to stop early (too many actions).
  bool play(const std::shared_ptr<CkanataDoc>& doc, Tick start);
  // The same for practice: a range, looped, at a speed.
  bool play(const std::shared_ptr<CkanataDoc>& doc, const PlaybackOptions& options);
  void stop();
  // Stops only when doc is the one playing (it is about to close).
  void stopIfPlaying(const CkanataDoc& doc);
  // A row of doc's current track sounds for a moment beside any playback; it is no playback.
  // False when the row has nothing to sound.
  bool audition(const CkanataDoc& doc, int32_t row);

  // A listening practice moves the same cursors and shows its next note in the same diagram as
  // playback does, though nothing plays: its place, its note, and its end (a playEnd).
  void showPracticeBegin(const CkanataDoc* doc);
  void showPracticePlace(const CkanataDoc* doc, Tick tick);
  void showPracticeNote(const CkanataDoc* doc, int track, int a, int b, bool fingering, bool on);
  void showPracticeEnd();

  bool isPlaying(const CkanataDoc& doc) const override;
  // The document playing now, or null.
  std::shared_ptr<CkanataDoc> playingDocument() const;
  MidiPlayer& player() { return *player_; }

 signals:
  // A document started or stopped playing (stopped, ended, or replaced by another).
  void playingStarted();
  void playingStopped();
  // What the output had to say when it opened (a failure, or a silent fallback).
  void outputMessage(const QString& text);

  // The player's notices. Begin and positions are those of the playing document's playback;
  // every playback's end is told, so a stopped document's panes hide their cursor too.
  void playBegin(const kanata::CkanataDoc* doc);
  void playPosition(const kanata::CkanataDoc* doc, int tick);
  void playEnd();
  // The instrument notices name the document (only to compare) and the track that sounds.
  void instrumentNoteOn(const kanata::CkanataDoc* doc, int track, int a, int b);
  void instrumentNoteOnSet(const kanata::CkanataDoc* doc, int track, int a, int fingering);
  void instrumentNoteOff(const kanata::CkanataDoc* doc, int track, int a);

 private:
  void relayedEnd(quint64 playback);
  // The document of playback when it is the current one, else null.
  const CkanataDoc* documentOf(quint64 playback) const;

  PlaybackRelay* relay_ = nullptr;
  std::unique_ptr<MidiPlayer> player_;
  std::future<Result<OpenedOutput>> pendingOutput_;
  quint64 nextPlayback_ = 1;
  quint64 activePlayback_ = 0;
  std::weak_ptr<CkanataDoc> playingDoc_;
  std::vector<std::weak_ptr<CkanataDoc>> attached_;
};

}  // namespace kanata
