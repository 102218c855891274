// A change of the score drops only the strip tiles it may alter: which tiles go when one note is
// placed, and that every tile kept through a run of edits is the tile drawn afresh.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/strips/strip_tiles.h"
#include "document/kanata_doc.h"
#include "render/families/renderer_set.h"
#include "strip_view_test_support.h"

namespace kanata {
namespace {

constexpr int kKoto = 0;        // decorations only
constexpr int kShakuhachi = 1;  // Kinko: octave marks and beat ticks run from note to note
constexpr int kLyrics = 2;
constexpr int kTracks = 3;

ScoreEvent syllable(Tick pos, std::string text) {
  ScoreEvent e = test::stripComment(kLyrics, pos, "");
  e.lyric = std::move(text);
  return e;
}

// About 10500 px (21 tiles) a strip. The koto has a long triplet at 800 standing alone; the
// shakuhachi is low but for one high note at 1200, then rests, then high again from 1400, so
// the octave mark at 1400 depends on the note at 1200.
Score longScore() {
  Score score;
  for (const InstrumentKind kind : {kKindKoto, kKindShakuhachi, kKindLyrics}) {
    score.tracks.push_back(Track{.kind = kind});
    score.trackNames.push_back("");
  }
  score.beats = {{0, 4, 4}};
  for (Tick pos = 0; pos <= 1600; pos += 8) {
    if (pos < 800 || pos >= 960) score.events.push_back(test::stripNote(kKoto, pos, 8, {3}));
    const int32_t note = pos == 1200 || pos >= 1400 ? 20 : pos > 1200 ? -1 : 5;
    score.events.push_back(test::stripNote(kShakuhachi, pos, 8, {note}));
    if (pos % 16 == 0) score.events.push_back(syllable(pos, "あ"));
  }
  score.events.push_back(test::stripNote(kKoto, 800, 160, {3, 4, 5}));
  std::stable_sort(score.events.begin(), score.events.end(),
                   [](const ScoreEvent& a, const ScoreEvent& b) {
                     return a.pos != b.pos ? a.pos < b.pos : a.track < b.track;
                   });
  return score;
}

using Keys = std::set<std::pair<int, int>>;  // track, column

// A document and the tiles of a full-score pane following it, as the pane does.
class TileDrops : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadScore(doc, longScore());
    doc.subscribe(
        [this](const DocumentChange& change) { tiles.scoreChanged(doc.score(), change); });
  }

  // Draws every tile of every strip.
  void paintAll() {
    QImage pane(stripContentWidth(doc.score()), kTracks * kStripHeight, QImage::Format_RGB32);
    QPainter painter(&pane);
    tiles.paint(painter, pane.rect(), {0, 0}, doc.score(), settings, rows);
  }
  // Paints nothing, but lets the tiles see the score's extent as a paint would.
  void paintNothing() {
    QImage pane(1, 1, QImage::Format_RGB32);
    QPainter painter(&pane);
    tiles.paint(painter, QRect(), {0, 0}, doc.score(), settings, rows);
  }

  Keys held() const {
    Keys keys;
    for (const TileKey& key : tiles.cache().keys())
      keys.emplace(key.track, key.column);
    return keys;
  }

  void insert(ScoreEvent e) {
    doc.queueInsertion(std::move(e));
    doc.commit();
  }
  // The index of track's event at pos.
  std::size_t eventAt(int track, Tick pos) const {
    const auto& events = doc.score().events;
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (events[i].track == track && events[i].pos == pos) return i;
    }
    ADD_FAILURE() << "no event of track " << track << " at " << pos;
    return 0;
  }
  void remove(int track, Tick pos) {
    doc.queueRemoval(eventAt(track, pos));
    doc.commit();
  }

  // Every tile held is the tile drawn now from the document's score; returns how many.
  std::size_t expectHeldTilesFresh(const std::string& step) const {
    const RendererSet renderers(false);
    const int extent = stripContentWidth(doc.score());
    for (const TileKey& key : tiles.cache().keys()) {
      const std::vector<QImage> fresh =
          drawStripTiles(renderers.forTrack(doc.score(), key.track), doc.score(), key.track,
                         settings, extent, key.column, 1, true);
      EXPECT_EQ(test::describe(test::firstDifference(*tiles.cache().peek(key), fresh.front())),
                "equal")
          << step << ": track " << key.track << ", column " << key.column;
    }
    return tiles.cache().size();
  }

  CkanataDoc doc;
  AppSettings settings;
  StripTiles tiles{/*withWesternStaff=*/false, std::size_t{256} << 20};
  const StripRows rows{0, kTracks, true};
};

Keys columnsFrom(int track, int first, int last) {
  Keys keys;
  for (int column = first; column <= last; ++column)
    keys.emplace(track, column);
  return keys;
}

// At Tick 1050 (x 6300, in column 12) between notes of every track.
TEST_F(TileDrops, PlacingOneNoteDropsOnlyTheTilesItsChangeReaches) {
  struct Case {
    const char* name;
    ScoreEvent event;
    Keys dropped;
  };
  const Case cases[] = {
      // Only its own strip, only the tiles its ink may reach (a shoga can run into the next).
      {"koto note", test::stripNote(kKoto, 1050, 8, {3}), {{kKoto, 12}, {kKoto, 13}}},
      // Its own strip from the note on: every later note may read differently now.
      {"shakuhachi note", test::stripNote(kShakuhachi, 1050, 8, {5}),
       columnsFrom(kShakuhachi, 12, 20)},
      // A syllable shows on every strip.
      {"syllable", syllable(1050, "い"), {{kKoto, 12}, {kShakuhachi, 12}, {kLyrics, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::loadScore(doc, longScore());
    paintAll();
    const Keys before = held();
    ASSERT_EQ(before.size(), std::size_t{kTracks * 21});
    insert(c.event);
    const Keys after = held();
    Keys dropped;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::inserter(dropped, dropped.end()));
    EXPECT_EQ(dropped, c.dropped);
    expectHeldTilesFresh(c.name);
  }
}

// Each step keeps some tiles and changes pixels beyond its own note, so a rule left out shows
// as a kept tile that differs from the fresh one.
TEST_F(TileDrops, EveryTileKeptThroughEditsIsTheTileDrawnAfresh) {
  struct Step {
    const char* name;
    std::function<void()> edit;
  };
  const Step steps[] = {
      // The triplet at 800 is stacked above the new note: its bracket reaches column 11.
      {"note under a long triplet", [&] { insert(test::stripNote(kKoto, 800, 8, {3})); }},
      {"syllable", [&] { insert(syllable(1050, "いろは")); }},
      {"syllable removed", [&] { remove(kLyrics, 1040); }},
      // The first high note after the rests now carries the octave mark (column 18).
      {"high note removed", [&] { remove(kShakuhachi, 1200); }},
      // An off-beat note flips the Kinko beat ticks of every later note.
      {"off-beat note", [&] { insert(test::stripNote(kShakuhachi, 404, 4, {5})); }},
      {"note moved",
       [&] {
         ScoreEvent moved = doc.score().events[eventAt(kKoto, 400)];
         moved.pos = 1300;
         doc.queueRemoval(eventAt(kKoto, 400));
         doc.queueInsertion(std::move(moved));
         doc.commit();
       }},
      // The extent grows: beat lines run further and the last tile widens.
      {"note past the end", [&] { insert(test::stripNote(kKoto, 2000, 8, {3})); }},
      {"two edits unseen",
       [&] {
         insert(test::stripNote(kShakuhachi, 604, 4, {25}));
         remove(kKoto, 208);
       }},
      {"undo", [&] { doc.undo(); }},
      {"last note removed", [&] { remove(kKoto, 2000); }},
  };
  paintAll();
  for (const Step& step : steps) {
    step.edit();
    paintNothing();
    const std::size_t kept = expectHeldTilesFresh(step.name);
    if (std::string(step.name) != "undo") {
      EXPECT_GT(kept, 0u) << step.name;
    }
    paintAll();
  }
}

}  // namespace
}  // namespace kanata
