/*
 * Paints a pane's notation strips by copying cached tiles, drawing only the tiles a repaint needs
 * and lacks. paint checks the settings and the extent the tiles were drawn with and fills white
 * outside the content. It then draws each row's runs of missing tiles in one pass and copies their
 * visible parts. scoreChanged asks each cached track's renderer for the Ticks a change may redraw
 * and drops those columns.
 */
#include "app/strips/strip_tiles.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <utility>

#include "core/timeline.h"
#include "render/kit/tile_row_canvas.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

// A beat line's pen reaches a pixel or two left of its Tick.
constexpr int kExtentInk = 8;

}  // namespace

int stripContentWidth(const Score& score) {
  return clampPx(stripX(drawExtent(score)));
}

std::vector<QImage> drawStripTiles(const NotationRenderer* renderer, const Score& score, int track,
                                   const AppSettings& settings, int extentWidth, int firstColumn,
                                   int count, bool bottomLine, std::optional<EventSpread> spread) {
  const int left = firstColumn * kStripTileWidth;
  std::vector<QImage> tiles;
  for (int i = 0; i < count; ++i) {
    // The last tile is cut at the extent: with extentWidth 1300 and firstColumn 2, left is 1024
    // and the tile is 276 px wide.
    const int width = std::min(kStripTileWidth, extentWidth - left - i * kStripTileWidth);
    QImage& tile = tiles.emplace_back(width, kStripHeight, QImage::Format_RGB32);
    tile.fill(Qt::white);
  }
  if (renderer != nullptr && !tiles.empty()) {
    TileRowCanvas canvas(tiles, left);
    // right is the content x just past the last tile, which may be cut short, so the window handed
    // to the renderer ends where the tiles end.
    const int right = left + (count - 1) * kStripTileWidth + tiles.back().width();
    renderer->drawStrip(canvas, score, track, {extentWidth, kStripHeight}, settings,
                        StripWindow(Rect{left, 0, right, kStripHeight}, spread));
  }
  if (bottomLine) {
    for (QImage& tile : tiles) {
      QPainter painter(&tile);
      painter.fillRect(0, kStripHeight - 1, tile.width(), 1, Qt::black);
    }
  }
  return tiles;
}

StripTiles::StripTiles(bool withWesternStaff, std::size_t capBytes)
    : renderers_(withWesternStaff), cache_(capBytes) {}

void StripTiles::paint(QPainter& painter, const QRect& dirty, QPoint scroll, const Score& score,
                       const AppSettings& settings, const StripRows& rows) {
  const int extent = stripContentWidth(score);
  if (settings != drawnSettings_) {
    cache_.clear();
    drawnSettings_ = settings;
  }
  if (extent != drawnExtent_) {
    // Beat lines and the long notes' further marks stop at the extent, and the last tile is
    // cut there: up to the nearer end the strips stay as they are.
    dropFrom(std::min(extent, drawnExtent_) - kExtentInk);
    drawnExtent_ = extent;
  }
  if (!shown_) shown_ = score;
  const QRect content(-scroll.x(), -scroll.y(), extent, rows.count * kStripHeight);
  // The parts of dirty right of the extent or below the last row get white, not tiles.
  for (const QRect& around : QRegion(dirty).subtracted(content)) {
    painter.fillRect(around, Qt::white);
  }
  const QRect visible = dirty & content;
  if (visible.isEmpty()) return;
  // Translating by scroll gives content coordinates, so columns come from plain division: x 1100
  // to 1600 covers columns 2 and 3.
  const QRect area = visible.translated(scroll);  // in content coordinates
  const int firstColumn = area.left() / kStripTileWidth;
  const int lastColumn = area.right() / kStripTileWidth;
  for (int row = area.top() / kStripHeight; row <= area.bottom() / kStripHeight; ++row) {
    const int track = rows.firstTrack + row;
    // Missing tiles are drawn first, so that neighbouring gaps cost one renderer pass and not one
    // pass per tile.
    drawMissing(score, settings, track, firstColumn, lastColumn, extent, rows.bottomLines);
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const QImage& image = tile(score, settings, track, column, extent, rows.bottomLines);
      const QPoint origin(column * kStripTileWidth - scroll.x(), row * kStripHeight - scroll.y());
      // Only the overlap of the tile and the visible area is copied; target.translated(-origin) is
      // that overlap in the tile's own pixels.
      const QRect target = QRect(origin, image.size()) & visible;
      painter.drawImage(target.topLeft(), image, target.translated(-origin));
    }
  }
}

void StripTiles::scoreChanged(const Score& score, const DocumentChange& change) {
  if (!change.scoreChanged && !change.trackChanged) return;
  // A track change, an unbounded Tick range, no recorded shown score, or a changed track list
  // gives no columns to limit the drop to, so everything goes.
  if (change.trackChanged || change.touchedTicks.isEverything() || !shown_ ||
      shown_->tracks != score.tracks) {
    invalidate();
    return;
  }
  // The tiles show the score before the change: what its events drew and what the new ones
  // draw both go. A strip's part of the score reads as the whole does and is far shorter to
  // walk: the held parts are asked, before the change and after it.
  const Score& before = *shown_;
  // The held parts are copied before markStale, while they still describe the score the tiles
  // show.
  std::map<int, Score> partsBefore;
  for (const TileKey& key : cache_.keys()) {
    if (partsBefore.contains(key.track)) continue;
    if (const Score* part = parts_.held(key.track)) partsBefore.emplace(key.track, *part);
  }
  parts_.markStale();
  std::map<int, TickRange> drops;
  for (const TileKey& key : cache_.keys()) {
    if (drops.contains(key.track)) continue;
    TickRange& drop = drops[key.track];
    const NotationRenderer* renderer = renderers_.forTrack(score, key.track);
    if (renderer == nullptr) continue;
    const auto part = partsBefore.find(key.track);
    const bool held = part != partsBefore.end();
    // The redraw range is asked of the old side and the new side and united. A track without a
    // held part is asked of the whole score on both sides.
    for (const Score* side :
         {held ? &part->second : &before, held ? &parts_.of(score, key.track) : &score}) {
      drop = drop.united(
          renderer->redrawRange(*side, key.track, change.touchedTrack, change.touchedTicks));
    }
  }
  dropTicks(drops);
  shown_ = score;
}

void StripTiles::invalidate() {
  cache_.clear();
  parts_.markStale();
  shown_.reset();
}

void StripTiles::dropTicks(const std::map<int, TickRange>& ticks) {
  // Columns start at 0: Ticks left of the strip drop nothing more.
  std::map<int, std::pair<int64_t, int64_t>> columns;
  for (const auto& [track, range] : ticks) {
    if (range.empty() || range.end <= 0) continue;
    // stripX(range.end) − 1 is the range's last pixel, so a range ending exactly on a tile edge
    // leaves the next tile alone.
    columns[track] = {std::max<int64_t>(stripX(range.start), 0) / kStripTileWidth,
                      (stripX(range.end) - 1) / kStripTileWidth};
  }
  if (columns.empty()) return;
  cache_.dropIf([&columns](const TileKey& key) {
    const auto found = columns.find(key.track);
    return found != columns.end() && key.column >= found->second.first &&
           key.column <= found->second.second;
  });
}

void StripTiles::dropFrom(int px) {
  const int first = std::max(px, 0) / kStripTileWidth;
  cache_.dropIf([first](const TileKey& key) { return key.column >= first; });
}

void StripTiles::dropTiles() {
  cache_.clear();
}

void StripTiles::drawMissing(const Score& score, const AppSettings& settings, int track,
                             int firstColumn, int lastColumn, int extentWidth, bool bottomLine) {
  for (int column = firstColumn; column <= lastColumn;) {
    // find also marks held tiles as recently used, so the tiles about to be copied are not the
    // first evicted by the inserts below.
    if (cache_.find({track, column}) != nullptr) {
      ++column;
      continue;
    }
    // end grows over the run of missing neighbours. The run [column, end) is drawn in one call and
    // inserted tile by tile, which leaves column at end.
    int end = column + 1;
    while (end <= lastColumn && cache_.find({track, end}) == nullptr)
      ++end;
    std::vector<QImage> drawn =
        draw(score, settings, track, column, end - column, extentWidth, bottomLine);
    for (QImage& image : drawn)
      cache_.insert({track, column++}, std::move(image));
  }
}

// Held after drawMissing unless the cap is smaller than the screen; then drawn on its own.
const QImage& StripTiles::tile(const Score& score, const AppSettings& settings, int track,
                               int column, int extentWidth, bool bottomLine) {
  if (const QImage* cached = cache_.find({track, column})) return *cached;
  std::vector<QImage> drawn = draw(score, settings, track, column, 1, extentWidth, bottomLine);
  return cache_.insert({track, column}, std::move(drawn.front()));
}

std::vector<QImage> StripTiles::draw(const Score& score, const AppSettings& settings, int track,
                                     int firstColumn, int count, int extentWidth, bool bottomLine) {
  // A track without a renderer still gets blank white tiles, and they count in tilesDrawn_.
  const NotationRenderer* renderer = renderers_.forTrack(score, track);
  tilesDrawn_ += static_cast<uint64_t>(count);
  if (renderer == nullptr) {
    return drawStripTiles(nullptr, score, track, settings, extentWidth, firstColumn, count,
                          bottomLine);
  }
  const TrackPart& part = parts_.partOf(score, track);
  return drawStripTiles(renderer, part.score, track, settings, extentWidth, firstColumn, count,
                        bottomLine, part.spread);
}

}  // namespace kanata
