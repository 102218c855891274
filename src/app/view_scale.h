#pragma once
// The time ruler above the editing grid: time signatures, measure ticks and numbers, tempos, the
// insertion column and the selected time range. Dragging a band, clicking or Shift-clicking
// here sets the column and the range of the window's selection, which the grid shares; the
// right button asks the window for the grid's context menu.
//
// It has no scroll bar of its own: the window shares one horizontal scroll bar between the
// preview, the ruler and the grid and sets the offset here. The slots under "playback" are the
// pane's answers to the player's notices.

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <optional>

#include "app/play_cursor.h"
#include "app/ruler_mouse.h"
#include "core/score.h"
#include "document/document_change.h"
#include "document/edit_selection.h"

namespace kanata {

class CkanataDoc;

class CkanataViewScale : public QWidget {
  Q_OBJECT

 public:
  // doc and selection must outlive the ruler.
  CkanataViewScale(CkanataDoc& doc, EditSelection& selection, QWidget* parent = nullptr);
  ~CkanataViewScale() override;
  CkanataViewScale(const CkanataViewScale&) = delete;
  CkanataViewScale& operator=(const CkanataViewScale&) = delete;

  // The scroll width: DrawExtent × 6.
  int contentWidth() const { return contentWidth_; }
  int horizontalOffset() const { return offset_; }
  // From the shared scroll bar; clamped to the content, and not announced back.
  void setHorizontalOffset(int px);
  // The player's query: the scroll position (y always 0).
  QPoint queryScroll() const { return {offset_, 0}; }

  QSize sizeHint() const override;

 public slots:
  // The grid changed the column, the range or the notes: show them.
  void selectionChanged();
  // Playback.
  void playBegin();
  void playPosition(int px);
  void playEnd();
  void scrollTo(QPoint position);

 signals:
  // A click or drag set the range [from, to) (−1, −1: none) and the selection with it.
  void timeRangeSelected(kanata::Tick from, kanata::Tick to);
  // The right button came up: the grid's context menu, at a screen position.
  void contextMenuRequested(QPoint globalPosition);
  // The ruler moved itself (scrollTo, or the content shrank under the offset).
  void horizontalOffsetChanged(int px);
  void contentWidthChanged(int px);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void documentChanged(const DocumentChange& change);
  int64_t contentX(const QMouseEvent& event) const;
  void finishClick(const RulerClick& click);
  void paintBand(QPainter& painter) const;
  // Clamps px to the content; returns whether the offset changed.
  bool moveTo(int px);
  void updateAreas(const std::vector<QRect>& areas);

  CkanataDoc& doc_;
  EditSelection& selection_;
  std::optional<RulerDrag> drag_;
  PlayCursor cursor_;
  int contentWidth_ = 0;
  int offset_ = 0;
  int subscription_ = 0;
};

}  // namespace kanata
