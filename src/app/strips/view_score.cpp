/*
 * Shows the current track's notation as a time-axis strip, drawn through a StripTiles tile cache,
 * with the practice's verdict marks and the play cursor on top. The view subscribes to the
 * document on construction and unsubscribes on destruction. A change to the score or to the
 * current track is passed on to the tile cache and resets the strip's content width. redrawAll
 * drops every cached tile, for when the settings change.
 */
#include "app/strips/view_score.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <cstddef>
#include <utility>

#include "document/kanata_doc.h"

namespace kanata {
namespace {

// One track, a few screens of scrolling back and forth.
constexpr std::size_t kPreviewCacheBytes = std::size_t{16} << 20;

}  // namespace

// The base gets its content width from the score before the view subscribes to any change.
CkanataViewScore::CkanataViewScore(CkanataDoc& doc, const AppSettings& settings, QWidget* parent)
    : TimeAxisStrip(stripContentWidth(doc.score()), parent),
      doc_(doc),
      settings_(settings),
      tiles_(/*withWesternStaff=*/true, kPreviewCacheBytes) {
  // Qt does not erase the background before paintEvent, so every exposed pixel shows only what
  // paintEvent draws.
  setAttribute(Qt::WA_OpaquePaintEvent);
  subscription_ = doc_.subscribe([this](const DocumentChange& change) { documentChanged(change); });
}

CkanataViewScore::~CkanataViewScore() {
  doc_.unsubscribe(subscription_);
}

// For example, a client width of 800 and a scroll bar extent of 16 give 816. The extent depends on
// the style.
int CkanataViewScore::queryWidth() const {
  return width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

// The height is fixed at kStripHeight. The width is left to QWidget's own hint.
QSize CkanataViewScore::sizeHint() const {
  return {QWidget::sizeHint().width(), kStripHeight};
}

void CkanataViewScore::redrawAll() {
  tiles_.dropTiles();
  update();
}

void CkanataViewScore::setVerdictMarks(std::vector<VerdictMark> marks) {
  // Setting the same marks again causes no repaint.
  if (marks == verdictMarks_) return;
  verdictMarks_ = std::move(marks);
  update();
}

void CkanataViewScore::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const int track = doc_.currentTrack();
  // The strip has one row when the current track exists and none when it does not.
  const StripRows rows{track, doc_.score().hasTrack(track) ? 1 : 0, false};
  tiles_.paint(painter, event->rect(), {horizontalOffset(), 0}, doc_.score(), settings_, rows);
  // Painted after the tiles so the marks lie over the notation, and before the cursor so the
  // cursor stays on top.
  paintVerdictMarks(painter, verdictMarks_, event->rect(), horizontalOffset(), height());
  paintCursor(painter, event->rect());
}

void CkanataViewScore::documentChanged(const DocumentChange& change) {
  // Other kinds of change leave the strip as it is.
  if (!change.scoreChanged && !change.trackChanged) return;
  // The cache is told what changed, whereas redrawAll drops all tiles.
  tiles_.scoreChanged(doc_.score(), change);
  setContentWidth(stripContentWidth(doc_.score()));
  update();
}

}  // namespace kanata
