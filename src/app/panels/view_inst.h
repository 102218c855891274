#pragma once
// The instrument diagram: the small pane under the track information that shows the current
// track's instrument and marks on it how each of its notes sounding now is played. The notes
// come from playback and from the grid's auditions; the pane takes no input.

#include <QImage>
#include <QSize>
#include <QWidget>
#include <span>

#include "document/document_change.h"
#include "render/sounding_list.h"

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

  // A note of the current track starts or stops sounding; the pane repaints at once.
  void noteOn(int a, int b);
  void noteOnSet(int a, int fingering);
  void noteOff(int a);
  // The document's playback began or ended (ran out or was stopped): at its end whatever still
  // shows goes, even if a note-off was lost. A playback reports the notes of the track that was
  // current when it began; while another track is current they are not shown on its picture.
  void playBegin();
  void playEnd();

  std::span<const SoundingEntry> sounding() const { return sounding_.entries(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void documentChanged(const DocumentChange& change);
  // Empties the list and loads the picture again when the current track, the number of tracks
  // or the current track's kind is not the one the pane shows.
  void followTrack();
  // Whether a note-on now belongs to the track the pane shows.
  bool showsNotes() const;

  CkanataDoc& doc_;
  int subscription_ = 0;
  SoundingList sounding_;
  InstrumentKind pictureKind_ = -1;
  QImage picture_;
  bool playing_ = false;
  int32_t playedTrack_ = -1;
};

}  // namespace kanata
