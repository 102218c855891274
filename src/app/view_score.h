#pragma once
// The notation preview of the edit mode: the current track's strip, 220 px high, with the
// Western-staff renderer. It has no scroll bar of its own: the child frame shares one
// horizontal scroll bar between the preview, the ruler and the grid and sets the offset here.
// The slots under "playback" are the pane's answers to the player's notices.

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <cstdint>

#include "app/play_cursor.h"
#include "app/strip_tiles.h"
#include "document/app_settings.h"
#include "document/document_change.h"

namespace kanata {

class CkanataDoc;

class CkanataViewScore : public QWidget {
  Q_OBJECT

 public:
  // doc and settings must outlive the view.
  CkanataViewScore(CkanataDoc& doc, const AppSettings& settings, QWidget* parent = nullptr);
  ~CkanataViewScore() override;
  CkanataViewScore(const CkanataViewScore&) = delete;
  CkanataViewScore& operator=(const CkanataViewScore&) = delete;

  // The scroll width: DrawExtent × 6.
  int contentWidth() const { return contentWidth_; }
  int horizontalOffset() const { return offset_; }
  // From the shared scroll bar; clamped to the content, and not announced back.
  void setHorizontalOffset(int px);

  // The answers to the player's queries: the width it may show (client width plus a scroll
  // bar's extent) and the scroll position (y always 0).
  int queryWidth() const;
  QPoint queryScroll() const { return {offset_, 0}; }

  // For tests: tiles drawn so far (a cached tile is not drawn again).
  uint64_t tilesDrawn() const { return tiles_.tilesDrawn(); }

  QSize sizeHint() const override;

 public slots:
  // Playback.
  void playBegin();
  void playPosition(int px);
  void playEnd();
  void scrollTo(QPoint position);
  // The settings changed: draw the notation again.
  void redrawAll();

 signals:
  // The view moved itself (scrollTo, or the content shrank under the offset).
  void horizontalOffsetChanged(int px);
  void contentWidthChanged(int px);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void documentChanged(const DocumentChange& change);
  // Clamps px to the content; returns whether the offset changed.
  bool moveTo(int px);
  void updateAreas(const std::vector<QRect>& areas);

  CkanataDoc& doc_;
  const AppSettings& settings_;
  StripTiles tiles_;
  PlayCursor cursor_;
  int contentWidth_ = 0;
  int offset_ = 0;
  int subscription_ = 0;
};

}  // namespace kanata
