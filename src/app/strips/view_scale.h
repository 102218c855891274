#pragma once
// The time ruler above the editing grid: time signatures, measure ticks and numbers, tempos, the
// insertion column and the selected time range. Dragging a band, clicking or Shift-clicking
// here sets the column and the range of the window's selection, which the grid shares; the
// right button asks the window for the grid's context menu.
//
// Its offset and play cursor are those of every time-axis strip.

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <optional>

#include "app/strips/ruler_mouse.h"
#include "app/strips/time_axis_strip.h"
#include "core/score.h"
#include "document/document_change.h"
#include "document/edit_selection.h"

namespace kanata {

class CkanataDoc;

class CkanataViewScale : public TimeAxisStrip {
  Q_OBJECT

 public:
  // doc and selection must outlive the ruler.
  CkanataViewScale(CkanataDoc& doc, EditSelection& selection, QWidget* parent = nullptr);
  ~CkanataViewScale() override;
  CkanataViewScale(const CkanataViewScale&) = delete;
  CkanataViewScale& operator=(const CkanataViewScale&) = delete;

  QSize sizeHint() const override;

 public slots:
  // The grid changed the column, the range or the notes: show them.
  void selectionChanged();

 signals:
  // A click or drag set the range [from, to) (−1, −1: none) and the selection with it.
  void timeRangeSelected(kanata::Tick from, kanata::Tick to);
  // The right button came up: the grid's context menu, at a screen position.
  void contextMenuRequested(QPoint globalPosition);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void documentChanged(const DocumentChange& change);
  int64_t contentX(const QMouseEvent& event) const;
  void finishClick(const RulerClick& click);
  void paintBand(QPainter& painter) const;

  CkanataDoc& doc_;
  EditSelection& selection_;
  std::optional<RulerDrag> drag_;
  int subscription_ = 0;
};

}  // namespace kanata
