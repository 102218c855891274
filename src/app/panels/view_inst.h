#pragma once
// The instrument diagram: the small pane under the track information that shows the current
// track's instrument and marks on it how each of its notes sounding now is played. The notes
// come from playback and from the grid's auditions; the pane takes no input.

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <span>
#include <vector>

#include "document/document_change.h"
#include "render/diagram/sounding_list.h"

namespace kanata {

class CkanataDoc;

class CkanataViewInst : public QWidget {
  Q_OBJECT

 public:
  // doc must outlive the pane.
  explicit CkanataViewInst(CkanataDoc& doc, QWidget* parent = nullptr);
  ~CkanataViewInst() override;
  CkanataViewInst(const CkanataViewInst&) = delete;
  CkanataViewInst& operator=(const CkanataViewInst&) = delete;

  QSize sizeHint() const override;

  // A note of a track starts or stops sounding; the pane repaints at once when the track is the
  // current one.
  void noteOn(int track, int a, int b);
  void noteOnSet(int track, int a, int fingering);
  void noteOff(int track, int a);
  // The document's playback began or ended (ran out or was stopped): at its end whatever still
  // shows goes, even if a note-off was lost. While it plays the pane keeps the sounding notes of
  // every track, so that a switch to another track shows that track's at once.
  void playBegin();
  void playEnd();

  // The current track's notes sounding now.
  std::span<const SoundingEntry> sounding() const { return shown().entries(); }
  // What the pane says while the current track's instrument has no picture; empty otherwise.
  QString emptyText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void documentChanged(const DocumentChange& change);
  // Empties the list and loads the picture again when the current track, the number of tracks
  // or the current track's kind is not the one the pane shows.
  void followTrack();
  // Where a note of track goes: its playback list while the document plays, else (an audition)
  // the current track's list; none for a track it cannot be.
  SoundingList* listFor(int track);
  const SoundingList& shown() const;

  CkanataDoc& doc_;
  int subscription_ = 0;
  SoundingList sounding_;  // the current track's auditions
  InstrumentKind pictureKind_ = -1;
  QImage picture_;
  bool playing_ = false;
  std::vector<SoundingList> played_;  // by track, while the document plays
};

}  // namespace kanata
