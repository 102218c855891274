/*
 * Shows the current track's notation in a plain widget that keeps its own horizontal offset and
 * content width. The window's shared scroll bar drives it. setHorizontalOffset moves it silently,
 * while scrollTo, a resize or a change in content width emits horizontalOffsetChanged whenever the
 * clamped offset actually moves. A content width change also emits contentWidthChanged. The play
 * slots repaint only the areas that PlayCursor returns, except playBegin, which repaints
 * everything. All moves go through moveTo, which keeps the offset between 0 and contentWidth_ −
 * width().
 */
#include "app/view_score.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "document/kanata_doc.h"

namespace kanata {
namespace {

// One track, a few screens of scrolling back and forth.
constexpr std::size_t kPreviewCacheBytes = std::size_t{16} << 20;

}  // namespace

CkanataViewScore::CkanataViewScore(CkanataDoc& doc, const AppSettings& settings, QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      settings_(settings),
      tiles_(/*withWesternStaff=*/true, kPreviewCacheBytes),
      contentWidth_(stripContentWidth(doc.score())) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  subscription_ = doc_.subscribe([this](const DocumentChange& change) { documentChanged(change); });
}

CkanataViewScore::~CkanataViewScore() {
  doc_.unsubscribe(subscription_);
}

// The result is dropped: the scroll bar that called already knows the position.
void CkanataViewScore::setHorizontalOffset(int px) {
  moveTo(px);
}

int CkanataViewScore::queryWidth() const {
  return width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QSize CkanataViewScore::sizeHint() const {
  // The height is fixed at kStripRowHeight.
  return {QWidget::sizeHint().width(), kStripRowHeight};
}

void CkanataViewScore::playBegin() {
  cursor_.begin();
  update();
}

void CkanataViewScore::playPosition(int px) {
  // Only the cursor's old and new areas are repainted, not the whole strip.
  updateAreas(cursor_.moveTo(px, offset_, height()));
}

void CkanataViewScore::playEnd() {
  updateAreas(cursor_.end(offset_, height()));
}

void CkanataViewScore::scrollTo(QPoint position) {
  if (moveTo(position.x())) emit horizontalOffsetChanged(offset_);
}

void CkanataViewScore::redrawAll() {
  tiles_.dropTiles();
  update();
}

void CkanataViewScore::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const int track = doc_.currentTrack();
  const StripRows rows{track, doc_.score().hasTrack(track) ? 1 : 0, false};
  tiles_.paint(painter, event->rect(), {offset_, 0}, doc_.score(), settings_, rows);
  cursor_.paint(painter, event->rect(), offset_, height());
}

void CkanataViewScore::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A wider widget lowers the largest offset. For example, with content 3000, width 1000 and
  // offset 2000, a resize to 1500 clamps the offset to 1500 and announces it.
  if (moveTo(offset_)) emit horizontalOffsetChanged(offset_);
}

void CkanataViewScore::documentChanged(const DocumentChange& change) {
  if (!change.scoreChanged && !change.trackChanged) return;
  // Cached tiles are invalidated, then the width is checked against the new score.
  tiles_.invalidate();
  const int width = stripContentWidth(doc_.score());
  if (width != contentWidth_) {
    contentWidth_ = width;
    emit contentWidthChanged(contentWidth_);
    // The new width is announced before the offset, and the offset is re-clamped only when the
    // width changed.
    if (moveTo(offset_)) emit horizontalOffsetChanged(offset_);
  }
  update();
}

bool CkanataViewScore::moveTo(int px) {
  // std::max keeps the upper bound at 0 or more, which std::clamp requires. Content 3000 with
  // width 1000 gives [0, 2000]. Content narrower than the widget pins the offset at 0.
  const int clamped = std::clamp(px, 0, std::max(0, contentWidth_ - width()));
  if (clamped == offset_) return false;
  offset_ = clamped;
  update();
  return true;
}

void CkanataViewScore::updateAreas(const std::vector<QRect>& areas) {
  for (const QRect& area : areas)
    update(area);
}

}  // namespace kanata
