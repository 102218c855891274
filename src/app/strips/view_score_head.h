#pragma once
// The notation preview header: the track-settings button, the mute button with the speaker icon
// of the current track's sound flag, and, for a Western-staff track, the two clefs beside the
// preview's staves.

#include <QSize>
#include <QWidget>

#include "document/document_change.h"

class QPushButton;

namespace kanata {

class CkanataDoc;

class CkanataViewScoreHead : public QWidget {
  Q_OBJECT

 public:
  // doc must outlive the pane.
  explicit CkanataViewScoreHead(CkanataDoc& doc, QWidget* parent = nullptr);
  ~CkanataViewScoreHead() override;
  CkanataViewScoreHead(const CkanataViewScoreHead&) = delete;
  CkanataViewScoreHead& operator=(const CkanataViewScoreHead&) = delete;

  // The icon resource the mute button shows now (342 or 343).
  int muteIconId() const { return muteIcon_; }
  // Whether the clefs are drawn: the current track is a Western staff.
  bool showsClefs() const;

  QSize sizeHint() const override;

 signals:
  // The "譜面設定" button: the window opens the track settings (cmd::kTrackSettings).
  void trackSettingsRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void documentChanged(const DocumentChange& change);
  void showSound();

  CkanataDoc& doc_;
  QPushButton* settings_ = nullptr;
  QPushButton* mute_ = nullptr;
  int muteIcon_ = 0;
  int subscription_ = 0;
};

}  // namespace kanata
