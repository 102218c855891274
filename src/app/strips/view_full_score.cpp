/*
 * Shows every track's strip stacked in a scroll area that moves both ways, painting from cached
 * tiles and drawing the play cursor over them. Document change notices refresh the tiles and
 * recompute the scroll ranges. The scroll bar values serve as the scroll position that painting,
 * the cursor and the player's queries all read. The subscription taken in the constructor is
 * released in the destructor.
 */
#include "app/strips/view_full_score.h"

#include <QContextMenuEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "document/kanata_doc.h"

namespace kanata {
namespace {

// Enough for a few screens of fifteen strips even on a large monitor (a tile is 440 KiB).
constexpr std::size_t kFullScoreCacheBytes = std::size_t{64} << 20;
// A quarter note across, a tenth of a strip down.
constexpr int kLineStepX = 48;
constexpr int kLineStepY = kStripHeight / 10;

}  // namespace

CkanataView::CkanataView(CkanataDoc& doc, const AppSettings& settings, QWidget* parent)
    : QAbstractScrollArea(parent),
      doc_(doc),
      settings_(settings),
      tiles_(/*withWesternStaff=*/false, kFullScoreCacheBytes) {
  // Qt does not clear the viewport before paintEvent, so the tiles must cover each dirty
  // rectangle.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  horizontalScrollBar()->setSingleStep(kLineStepX);
  verticalScrollBar()->setSingleStep(kLineStepY);
  subscription_ = doc_.subscribe([this](const DocumentChange& change) { documentChanged(change); });
  // Sets ranges for the current score; resizeEvent recomputes them once the viewport has its real
  // size.
  updateScrollBars();
}

CkanataView::~CkanataView() {
  doc_.unsubscribe(subscription_);
}

QSize CkanataView::contentSize() const {
  return {stripContentWidth(doc_.score()), static_cast<int>(doc_.trackCount()) * kStripHeight};
}

int CkanataView::queryWidth() const {
  // Adds one scroll bar's extent whether or not the vertical bar is showing.
  return viewport()->width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QPoint CkanataView::queryScroll() const {
  return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CkanataView::playBegin() {
  cursor_.begin();
  viewport()->update();
}

void CkanataView::playPosition(int px) {
  // Passes the horizontal scroll value so the cursor is placed relative to the scroll, then
  // repaints only the areas the cursor returns.
  updateAreas(cursor_.moveTo(px, horizontalScrollBar()->value(), viewport()->height()));
}

void CkanataView::playEnd() {
  updateAreas(cursor_.end(horizontalScrollBar()->value(), viewport()->height()));
}

void CkanataView::scrollTo(QPoint position) {
  // QScrollBar clamps each value to its range, so a position past the content stops at the last
  // page.
  horizontalScrollBar()->setValue(position.x());
  verticalScrollBar()->setValue(position.y());
}

void CkanataView::redrawAll() {
  // Cached tiles were drawn with the old settings, so all of them go before the repaint.
  tiles_.dropTiles();
  viewport()->update();
}

void CkanataView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QPoint scroll = queryScroll();
  // Rows for every track, starting from the first.
  const StripRows rows{0, static_cast<int>(doc_.trackCount()), true};
  tiles_.paint(painter, event->rect(), scroll, doc_.score(), settings_, rows);
  cursor_.paint(painter, event->rect(), scroll.x(), viewport()->height());
}

void CkanataView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

void CkanataView::contextMenuEvent(QContextMenuEvent* event) {
  emit contextMenuRequested(event->globalPos());
}

void CkanataView::documentChanged(const DocumentChange& change) {
  // Other kinds of change leave the strips and scroll ranges as they are.
  if (!change.scoreChanged && !change.trackChanged) return;
  tiles_.scoreChanged(doc_.score(), change);
  updateScrollBars();
  viewport()->update();
}

void CkanataView::updateScrollBars() {
  const QSize content = contentSize();
  const QSize page = viewport()->size();
  // Example: content 3000 px wide in a 1000 px viewport gives range 0 to 2000 with a page of 1000;
  // content smaller than the viewport gives range 0 to 0.
  horizontalScrollBar()->setRange(0, std::max(0, content.width() - page.width()));
  horizontalScrollBar()->setPageStep(page.width());
  verticalScrollBar()->setRange(0, std::max(0, content.height() - page.height()));
  verticalScrollBar()->setPageStep(page.height());
}

void CkanataView::updateAreas(const std::vector<QRect>& areas) {
  for (const QRect& area : areas)
    viewport()->update(area);
}

}  // namespace kanata
