// The pieces under the notation panes: a strip drawn from its track's part of the score, the tile
// cache's memory cap and order of eviction, the cursor's repaint areas and the auto-scroll rule.

#include "app/strips/strip_tiles.h"

#include <gtest/gtest.h>

#include <QImage>

#include "app/strips/play_cursor.h"
#include "app/strips/strip_tile_cache.h"
#include "render/families/renderer_set.h"
#include "render/kit/recording_canvas.h"
#include "score_generator.h"

namespace kanata {
namespace {

// Every kind of track and record, lyrics tracks among them (their syllables show on every
// strip), through windows at the start, in the middle and over the end.
TEST(StripScoreOf, DrawsEveryTracksStripAsTheWholeScoreDoes) {
  const RendererSet renderers(true);
  for (const auto& tracks : {testing::tracksOfEveryKind(), testing::lyricsAndKotoTracks()}) {
    const Score score = testing::generateScore(5, {.tracks = tracks, .eventsPerTrack = 60});
    const int extent = stripContentWidth(score);
    for (int track = 0; track < static_cast<int>(score.tracks.size()); ++track) {
      const Score part = stripScoreOf(score, track);
      EXPECT_LT(part.events.size(), score.events.size());
      const NotationRenderer* renderer = renderers.forTrack(score, track);
      ASSERT_NE(renderer, nullptr);
      for (const int left : {0, extent / 2 - 256, extent - 300}) {
        const Rect window{left, 0, left + kStripTileWidth, kStripHeight};
        RecordingCanvas whole;
        RecordingCanvas fromPart;
        renderer->drawStrip(whole, score, track, {extent, kStripHeight}, {}, window);
        renderer->drawStrip(fromPart, part, track, {extent, kStripHeight}, {}, window);
        EXPECT_EQ(fromPart.calls(), whole.calls()) << "track " << track << " at " << left;
        EXPECT_FALSE(whole.calls().empty());
      }
    }
  }
}

QImage tileOfWidth(int width) {
  return QImage(width, 10, QImage::Format_RGB32);  // 40 bytes a column
}

TEST(StripTileCache, DropsTheLeastRecentlyUsedTilesBeyondTheCap) {
  StripTileCache cache(4000);  // room for ten 10-column tiles
  for (int column = 0; column < 10; ++column)
    cache.insert({0, column}, tileOfWidth(10));
  EXPECT_EQ(cache.bytes(), 4000u);
  ASSERT_NE(cache.find({0, 0}), nullptr);  // now the most recently used

  cache.insert({1, 0}, tileOfWidth(20));
  EXPECT_EQ(cache.size(), 9u);
  EXPECT_EQ(cache.find({0, 1}), nullptr);
  EXPECT_EQ(cache.find({0, 2}), nullptr);
  EXPECT_NE(cache.find({0, 0}), nullptr);
  EXPECT_NE(cache.find({0, 3}), nullptr);
  EXPECT_EQ(cache.bytes(), 4000u);

  // Replacing a tile counts its new size only.
  cache.insert({1, 0}, tileOfWidth(10));
  EXPECT_EQ(cache.bytes(), 3600u);
  EXPECT_EQ(cache.find({1, 0})->width(), 10);
}

TEST(StripTileCache, KeepsTheNewestTileEvenWhenItAloneExceedsTheCap) {
  StripTileCache cache(1000);
  cache.insert({0, 0}, tileOfWidth(10));
  const QImage& big = cache.insert({0, 1}, tileOfWidth(100));
  EXPECT_EQ(big.width(), 100);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.find({0, 0}), nullptr);
  cache.clear();
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
}

TEST(PlayCursor, RepaintsTheOldAndTheNewColumnInPaneCoordinates) {
  PlayCursor cursor;
  EXPECT_EQ(cursor.moveTo(130, 100, 220), (std::vector<QRect>{{30, 0, 1, 220}}));
  EXPECT_EQ(cursor.moveTo(136, 100, 220), (std::vector<QRect>{{30, 0, 1, 220}, {36, 0, 1, 220}}));
  EXPECT_EQ(cursor.moveTo(136, 100, 220), (std::vector<QRect>{{36, 0, 1, 220}}));
  // After a scroll the old column is where it now shows.
  EXPECT_EQ(cursor.moveTo(142, 120, 220), (std::vector<QRect>{{16, 0, 1, 220}, {22, 0, 1, 220}}));
  EXPECT_EQ(cursor.end(120, 220), (std::vector<QRect>{{22, 0, 1, 220}}));
  EXPECT_FALSE(cursor.column());
  EXPECT_TRUE(cursor.end(120, 220).empty());
  cursor.moveTo(10, 0, 220);
  cursor.begin();
  EXPECT_TRUE(cursor.moveTo(20, 0, 220).size() == 1);
}

TEST(PlayScrollTarget, ScrollsWhenTheCursorNearsTheRightEdgeOrIsLeftOfTheView) {
  struct Case {
    int cursor, scroll, width, content;
    std::optional<int> target;
  };
  const Case cases[] = {
      {0, 0, 1000, 6000, std::nullopt},
      {799, 0, 1000, 6000, std::nullopt},
      {800, 0, 1000, 6000, 800},       // the last 200 px
      {5700, 4800, 1000, 6000, 5000},  // not past the end
      {2994, 3000, 1000, 6000, std::nullopt},
      {2993, 3000, 1000, 6000, 2993},  // left of the view
      {900, 0, 1000, 960, -40},        // a view wider than the piece: the pane clamps at 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(playScrollTarget(c.cursor, c.scroll, c.width, c.content), c.target)
        << c.cursor << " at " << c.scroll;
  }
}

}  // namespace
}  // namespace kanata
