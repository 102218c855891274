#pragma once
// The editing grid: a piano roll of the current track, 6 px per Tick across and one 14-px row
// per row of the track's row table down. Notes are placed by a click on an empty cell, selected
// by a click, Ctrl-click or rubber band, moved and resized by dragging, deleted by a double
// click; the right button opens the edit context menu (through the window, which owns the
// menus). Mouse input is ignored while the document plays.
//
// It has no scroll bars of its own: the window shares the horizontal bar with the preview and
// the ruler and the vertical bar with the row header, and sets the offsets here.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/grid/grid_drag.h"
#include "app/strips/play_cursor.h"
#include "document/document_change.h"
#include "document/edit_selection.h"

namespace kanata {

class CkanataDoc;
class CkanataRectTracker;

class CkanataViewEdit : public QWidget {
  Q_OBJECT

 public:
  // doc and selection must outlive the grid.
  CkanataViewEdit(CkanataDoc& doc, EditSelection& selection, QWidget* parent = nullptr);
  ~CkanataViewEdit() override;
  CkanataViewEdit(const CkanataViewEdit&) = delete;
  CkanataViewEdit& operator=(const CkanataViewEdit&) = delete;

  // The scroll size: 6 × DrawExtent across, 14 px per row down.
  int contentWidth() const { return contentWidth_; }
  int contentHeight() const { return contentHeight_; }
  QPoint offset() const { return offset_; }
  // From the shared scroll bars; clamped to the content, and not announced back.
  void setHorizontalOffset(int px);
  void setVerticalOffset(int px);

  // The player's queries: the width it may show and the scroll position.
  int queryWidth() const;
  QPoint queryScroll() const { return offset_; }

  // The drag in progress, for tests and the benchmark; null when none.
  const NoteDrag* drag() const { return drag_ ? &*drag_ : nullptr; }

  QSize sizeHint() const override;

 public slots:
  // The ruler changed the column, the range or the selected notes.
  void selectionChanged();
  // Playback.
  void playBegin();
  void playPosition(int px);
  void playEnd();
  void scrollTo(QPoint position);

 signals:
  // The grid changed the selection, the column or the range: the ruler shows them.
  void selectionEdited();
  // The right button came up: the edit context menu at a screen position.
  void contextMenuRequested(QPoint globalPosition);
  // A note was placed or moved onto a row: play it.
  void auditionRequested(int32_t row);
  void horizontalOffsetChanged(int px);
  void verticalOffsetChanged(int px);
  void contentWidthChanged(int px);
  void contentHeightChanged(int px);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Band {
    GridPoint from;
    GridPoint to;
  };

  void documentChanged(const DocumentChange& change);
  GridPoint documentPoint(QPointF pane) const;
  void leftPress(const QMouseEvent& event);
  void rightPress(const QMouseEvent& event);
  void startDrag(const CkanataRectTracker& tracker, GridPoint at, bool ctrl);
  void finishDrag();
  void cancelDrag();
  void finishBand();
  void rebuildBackdrop();
  // The pane area the drag's group covers now (with the length label), for repainting.
  QRect dragArea() const;
  void paintDrag(QPainter& painter) const;
  void updateCursorShape(GridPoint at);
  bool moveTo(QPoint px);
  // Scrolls down to the current track's first note (and across to it when `across`), so a score
  // or track that starts low on the grid does not open on empty rows.
  void showFirstNotes(bool across);
  void updateContentSize();
  void changedSelection();

  CkanataDoc& doc_;
  EditSelection& selection_;
  int contentWidth_ = 0;
  int contentHeight_ = 0;
  QPoint offset_;
  // The first notes are shown once the grid has a size.
  bool firstNotesDue_ = true;
  int subscription_ = 0;
  PlayCursor cursor_;

  // The drag in progress: the objects, their references, the backdrop they move over.
  std::optional<NoteDrag> drag_;
  std::vector<NoteRef> dragRefs_;
  std::vector<NoteRef> hiddenRefs_;  // sorted
  NoteRef pressedNote_;
  bool pressedWasSelected_ = false;
  bool pressedWithCtrl_ = false;
  QImage backdrop_;
  std::optional<Band> band_;
  bool menuSuppressed_ = false;
};

}  // namespace kanata
