#pragma once
// The full-score view: every track's strip, one below the other in track order, 220 px each,
// with a black line across each strip's bottom row; it scrolls both ways. It has no
// Western-staff renderer, so Western-staff tracks show the empty strip. The slots under
// "playback" are the pane's answers to the player's notices.

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>
#include <cstdint>

#include "app/strips/play_cursor.h"
#include "app/strips/strip_tiles.h"
#include "document/app_settings.h"
#include "document/document_change.h"

namespace kanata {

class CkanataDoc;

class CkanataView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // doc and settings must outlive the view.
  CkanataView(CkanataDoc& doc, const AppSettings& settings, QWidget* parent = nullptr);
  ~CkanataView() override;
  CkanataView(const CkanataView&) = delete;
  CkanataView& operator=(const CkanataView&) = delete;

  // The scroll size: DrawExtent × 6 wide, 220 × the track count high.
  QSize contentSize() const;

  // The answers to the player's queries: the width it may show (client width plus a scroll
  // bar's extent) and the scroll position.
  int queryWidth() const;
  QPoint queryScroll() const;

  // For tests: tiles drawn so far (a cached tile is not drawn again).
  uint64_t tilesDrawn() const { return tiles_.tilesDrawn(); }

 public slots:
  // Playback.
  void playBegin();
  void playPosition(int px);
  void playEnd();
  void scrollTo(QPoint position);
  // The settings changed: draw the notation again.
  void redrawAll();

 signals:
  // A right click or the context-menu key: the frame opens the edit menu (119) at globalPos,
  // its commands disabled in this mode.
  void contextMenuRequested(QPoint globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void documentChanged(const DocumentChange& change);
  void updateScrollBars();
  void updateAreas(const std::vector<QRect>& areas);

  CkanataDoc& doc_;
  const AppSettings& settings_;
  StripTiles tiles_;
  PlayCursor cursor_;
  int subscription_ = 0;
};

}  // namespace kanata
