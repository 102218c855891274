#pragma once
// The notation strips of a pane, stacked one per row, painted from cached tiles. A tile is drawn
// once, through the renderer's window and from its track's part of the score, and then only
// copied: scrolling and the play cursor cost no notation drawing, and no bitmap ever spans the
// whole piece. The tiles know the extent and the settings they were drawn with: a new extent
// drops those from the nearer end on, new settings drop all. Every other change of the score
// must be announced with scoreChanged(), which drops the tiles the change may alter.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/strips/strip_tile_cache.h"
#include "app/strips/track_parts.h"
#include "core/score.h"
#include "core/tick_range.h"
#include "document/app_settings.h"
#include "document/document_change.h"
#include "render/families/notation_renderer.h"
#include "render/families/renderer_set.h"

class QPainter;

namespace kanata {

inline constexpr int kStripTileWidth = 512;

// The width of every time-axis pane: DrawExtent at 6 px a Tick.
int stripContentWidth(const Score& score);

// Which strips a pane stacks: count tracks from firstTrack, in order, and whether each strip
// ends in a black line across its bottom row.
struct StripRows {
  int firstTrack = 0;
  int count = 0;
  bool bottomLines = false;
};

// Tiles [firstColumn, firstColumn + count) of track's strip on white, each kStripTileWidth wide
// (the last one cut at extentWidth), drawn in one pass through the renderer's window (no
// renderer: white only), with the black line on their bottom row when asked. A known spread of
// score's events lets the renderer start its walk near the tiles.
std::vector<QImage> drawStripTiles(const NotationRenderer* renderer, const Score& score, int track,
                                   const AppSettings& settings, int extentWidth, int firstColumn,
                                   int count, bool bottomLine,
                                   std::optional<EventSpread> spread = std::nullopt);

class StripTiles {
 public:
  StripTiles(bool withWesternStaff, std::size_t capBytes);

  // Paints the part dirty (pane coordinates) of the rows scrolled to scroll: the strips where
  // there is content, white around them.
  void paint(QPainter& painter, const QRect& dirty, QPoint scroll, const Score& score,
             const AppSettings& settings, const StripRows& rows);
  // The score changed from the one the held tiles show to score, as change says: drops the
  // tiles of every strip where its renderer says the change may alter it, or all of them when
  // the change does not say where.
  void scoreChanged(const Score& score, const DocumentChange& change);
  // The score changed in any way (events, lists, tracks or the current track): forgets
  // everything drawn.
  void invalidate();
  // Something else the drawing depends on changed: draws every tile again.
  void dropTiles();

  // How many tiles have been drawn so far: a cached tile is never drawn again.
  uint64_t tilesDrawn() const { return tilesDrawn_; }
  const StripTileCache& cache() const { return cache_; }

 private:
  // Draws the tiles of one strip row in [firstColumn, lastColumn] that are not held, each run
  // of neighbours in one pass.
  void drawMissing(const Score& score, const AppSettings& settings, int track, int firstColumn,
                   int lastColumn, int extentWidth, bool bottomLine);
  // The tiles of each track over the Ticks dropped for it.
  void dropTicks(const std::map<int, TickRange>& ticks);
  // Every strip's tiles from px on.
  void dropFrom(int px);
  const QImage& tile(const Score& score, const AppSettings& settings, int track, int column,
                     int extentWidth, bool bottomLine);
  // Tiles drawn from the track's part of the score.
  std::vector<QImage> draw(const Score& score, const AppSettings& settings, int track,
                           int firstColumn, int count, int extentWidth, bool bottomLine);

  RendererSet renderers_;
  StripTileCache cache_;
  TrackParts parts_;            // what the strips drawn so far read of the score
  std::optional<Score> shown_;  // the score the held tiles were drawn from
  int drawnExtent_ = -1;
  AppSettings drawnSettings_;
  uint64_t tilesDrawn_ = 0;
};

}  // namespace kanata
