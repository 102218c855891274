#include "app/strips/view_scale.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/strips/ruler_layout.h"
#include "app/strips/strip_tiles.h"
#include "core/timeline.h"
#include "document/grid_selection.h"
#include "document/kanata_doc.h"
#include "render/kit/font_faces.h"

namespace kanata {
namespace {

// Windows 0xF8F8F8, 0xC0C0C0 and 0x0000FF (red).
const QColor kBackground(0xF8, 0xF8, 0xF8);
const QColor kGreyInk(0xC0, 0xC0, 0xC0);
const QColor kCursorColour(0xFF, 0x00, 0x00);
// Wide enough for the longest ruler text; the texts are not clipped to it anyway.
constexpr int kTextBoxWidth = 200;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine;

}  // namespace

CkanataViewScale::CkanataViewScale(CkanataDoc& doc, EditSelection& selection, QWidget* parent)
    : TimeAxisStrip(stripContentWidth(doc.score()), parent), doc_(doc), selection_(selection) {
  setObjectName(QStringLiteral("CkanataViewScale"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  subscription_ = doc_.subscribe([this](const DocumentChange& change) { documentChanged(change); });
}

CkanataViewScale::~CkanataViewScale() {
  doc_.unsubscribe(subscription_);
}

QSize CkanataViewScale::sizeHint() const {
  return {QWidget::sizeHint().width(), kRulerHeight};
}

void CkanataViewScale::selectionChanged() {
  update();
}

void CkanataViewScale::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const int offset = horizontalOffset();
  const QRect dirty = event->rect();
  painter.fillRect(dirty, kBackground);

  const RulerLayout layout = layoutRuler(doc_.score(), height(), int64_t{offset} + dirty.left(),
                                         int64_t{offset} + dirty.right() + 1);
  for (const int64_t x : layout.measureTicks) {
    painter.fillRect(static_cast<int>(x - offset), height() - kRulerRowHeight, 1, kRulerRowHeight,
                     Qt::black);
  }
  painter.setFont(qtFont(Font{FontFace::Gothic, kRulerRowHeight}));
  for (const RulerText& text : layout.texts) {
    painter.setPen(text.ink == RulerInk::Grey ? kGreyInk : QColor(Qt::black));
    painter.drawText(
        QRect(static_cast<int>(text.x - offset), text.y, kTextBoxWidth, kRulerRowHeight),
        kTextFlags, QString::fromStdString(text.text));
  }

  if (selection_.insertColumn >= 0) {
    const int64_t x = int64_t{selection_.insertColumn} * kScreenPixelsPerTick - offset;
    if (x >= dirty.left() && x <= dirty.right())
      painter.fillRect(static_cast<int>(x), 0, 1, height(), kCursorColour);
  }
  paintBand(painter);
  paintCursor(painter, dirty);
}

// The band inverts what lies under it: the one being dragged, or else the selected range.
void CkanataViewScale::paintBand(QPainter& painter) const {
  int64_t from = 0;
  int64_t to = 0;
  if (drag_) {
    from = drag_->bandStart();
    to = drag_->bandEnd();
  } else if (selection_.hasRange()) {
    from = selection_.rangeStart;
    to = selection_.rangeEnd;
  }
  // Only the visible part: a range may be far wider than any pixel count fits.
  const int64_t offset = horizontalOffset();
  const int64_t left = std::max<int64_t>(from * kScreenPixelsPerTick - offset, 0);
  const int64_t right = std::min<int64_t>(to * kScreenPixelsPerTick - offset, width());
  if (right <= left) return;
  painter.setCompositionMode(QPainter::CompositionMode_Difference);
  painter.fillRect(static_cast<int>(left), 0, static_cast<int>(right - left), height(), Qt::white);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

int64_t CkanataViewScale::contentX(const QMouseEvent& event) const {
  return static_cast<int64_t>(std::floor(event.position().x())) + horizontalOffset();
}

void CkanataViewScale::mousePressEvent(QMouseEvent* event) {
  if (doc_.isPlaying()) {
    drag_.reset();
    return;
  }
  if (event->button() == Qt::LeftButton) {
    drag_.emplace(contentX(*event), drawExtent(doc_.score()));
    update();
  } else if (drag_) {
    // Another button gives the band up, as Escape would.
    drag_.reset();
    update();
  }
}

void CkanataViewScale::mouseMoveEvent(QMouseEvent* event) {
  if (drag_ && drag_->moveTo(contentX(*event))) update();
}

void CkanataViewScale::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && drag_) {
    const RulerClick click =
        drag_->finish(contentX(*event), event->modifiers().testFlag(Qt::ShiftModifier));
    drag_.reset();
    update();
    if (!doc_.isPlaying()) finishClick(click);
  } else if (event->button() == Qt::RightButton && !doc_.isPlaying()) {
    // The menu judges paste and the time commands by the column and range as they are: a right
    // click here moves neither.
    emit contextMenuRequested(event->globalPosition().toPoint());
  }
}

void CkanataViewScale::finishClick(const RulerClick& click) {
  const RulerMarks marks = applyRulerClick(rulerMarks(selection_), click);
  selectTimeRange(doc_, selection_, marks.column, marks.rangeStart, marks.rangeEnd);
  update();
  emit timeRangeSelected(marks.rangeStart, marks.rangeEnd);
}

void CkanataViewScale::documentChanged(const DocumentChange& change) {
  if (change.selectionReset) {
    // The note objects were rebuilt for another track: nothing of the old selection holds.
    selection_.clearAll();
    drag_.reset();
  }
  if (!change.scoreChanged && !change.trackChanged && !change.selectionReset) return;
  setContentWidth(stripContentWidth(doc_.score()));
  update();
}

}  // namespace kanata
