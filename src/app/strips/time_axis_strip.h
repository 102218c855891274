#pragma once
// A pane on the time axis with no scroll bar of its own, as the notation preview and the time
// ruler are: its content is 6 px a Tick up to the draw extent, its horizontal offset comes from
// the window's shared bar (or from the pane itself when playback scrolls it), and it draws the
// play cursor over whatever it paints. The slots under "playback" are the answers to the
// player's notices.

#include <QPoint>
#include <QWidget>
#include <vector>

#include "app/strips/play_cursor.h"

class QPainter;

namespace kanata {

class TimeAxisStrip : public QWidget {
  Q_OBJECT

 public:
  int contentWidth() const { return contentWidth_; }
  int horizontalOffset() const { return offset_; }
  // From the shared scroll bar; clamped to the content, and not announced back.
  void setHorizontalOffset(int px);
  // The player's query: the scroll position (y always 0).
  QPoint queryScroll() const { return {offset_, 0}; }

 public slots:
  // Playback.
  void playBegin();
  void playPosition(int px);
  void playEnd();
  void scrollTo(QPoint position);

 signals:
  // The pane moved itself (scrollTo, or the content shrank under the offset).
  void horizontalOffsetChanged(int px);
  void contentWidthChanged(int px);

 protected:
  TimeAxisStrip(int contentWidth, QWidget* parent);

  // After a score change: announces a new width and keeps the offset on the content.
  void setContentWidth(int px);
  void paintCursor(QPainter& painter, const QRect& dirty) const;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Clamps px to the content; returns whether the offset changed.
  bool moveTo(int px);
  void updateAreas(const std::vector<QRect>& areas);

  PlayCursor cursor_;
  int contentWidth_ = 0;
  int offset_ = 0;
};

}  // namespace kanata
