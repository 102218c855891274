#pragma once
// The row header beside the editing grid: the same row bands, each row's label, and the
// sounding pitch of every row that starts a band. It has no scroll bar of its own: the window
// shares the grid's vertical scroll bar with it and sets the offset here.

#include <QColor>
#include <QSize>
#include <QWidget>
#include <string>
#include <vector>

#include "core/score.h"
#include "document/document_change.h"
#include "instruments/row_table.h"

namespace kanata {

class CkanataDoc;

// The shading of a row, shared with the grid: bands alternate between tinted and white, and the
// rest, technique and symbol rows have colours of their own.
enum class RowShade { White, Band, Rest, Symbol };
std::vector<RowShade> rowShades(const RowTable& table);
QColor rowShadeColour(RowShade shade);

// The pitch label ("D1") of every row that starts a band of note rows and has a pitch under the
// tuning; empty for all other rows.
std::vector<std::string> rowPitchLabels(const Track& track, const TuningEntry& tuning,
                                        const RowTable& table);

class CkanataViewEditHead : public QWidget {
  Q_OBJECT

 public:
  // doc must outlive the pane.
  explicit CkanataViewEditHead(CkanataDoc& doc, QWidget* parent = nullptr);
  ~CkanataViewEditHead() override;
  CkanataViewEditHead(const CkanataViewEditHead&) = delete;
  CkanataViewEditHead& operator=(const CkanataViewEditHead&) = delete;

  // The scroll height: 14 px for every row of the current track.
  int contentHeight() const { return contentHeight_; }
  int verticalOffset() const { return offset_; }
  // From the shared scroll bar; clamped to the content, and not announced back.
  void setVerticalOffset(int px);

  QSize sizeHint() const override;

 signals:
  // The header moved itself: back to the top after a track change, or the rows shrank.
  void verticalOffsetChanged(int px);
  void contentHeightChanged(int px);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void documentChanged(const DocumentChange& change);
  // Clamps px to the content; returns whether the offset changed.
  bool moveTo(int px);

  CkanataDoc& doc_;
  int contentHeight_ = 0;
  int offset_ = 0;
  int subscription_ = 0;
};

}  // namespace kanata
