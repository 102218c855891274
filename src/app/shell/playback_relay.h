#pragma once
// Hands the player's notices to the user-interface thread. The player calls its observer on the
// playback thread; the observer only posts each notice here, so the player never waits for a
// window, and the panes receive the notices as ordinary signals in the order they were due.

#include <QObject>
#include <cstdint>
#include <memory>

#include "core/score.h"
#include "document/kanata_doc.h"
#include "midi/midi_player_observer.h"

namespace kanata {

class PlaybackRelay : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // An observer for one playback, numbered so that the end of a stopped playback cannot be
  // mistaken for the end of the one that followed it. The relay must outlive the player's use
  // of the observer (the playback controller ends its player before the relay goes). Its
  // instrument notices name source, the document whose notes they are (only compared, never
  // used), so each window's diagram shows its own notes.
  std::shared_ptr<PlaybackObserver> observer(quint64 playback, const CkanataDoc* source = nullptr);

 signals:
  void playBegin(quint64 playback);
  void playPosition(quint64 playback, int tick);
  void playEnd(quint64 playback);
  void instrumentNoteOn(const kanata::CkanataDoc* source, int track, int a, int b);
  void instrumentNoteOnSet(const kanata::CkanataDoc* source, int track, int a, int fingering);
  void instrumentNoteOff(const kanata::CkanataDoc* source, int track, int a);
};

}  // namespace kanata
