// A strip drawn through a window makes exactly the calls of the whole strip whose ink touches
// the window, whatever the family, whatever the window and however the notes before it shaped
// their marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/timeline.h"
#include "render/families/notation_families.h"
#include "render/families/renderer_set.h"
#include "render/families/shakuhachi_note_walk.h"
#include "render/kit/recording_canvas.h"
#include "render/strip/strip_decorations.h"
#include "score_generator.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::kStripHeight;
using testing::trackOfKind;

// A track of every kind, both shakuhachi schools, every shamisen style, lyrics-pitch tracks shown
// as either koto and two lyrics tracks.
std::vector<Track> tracksOfEveryFamily() {
  std::vector<Track> tracks = testing::tracksOfEveryKind();
  tracks.push_back(trackOfKind(kKindShakuhachi, 0));
  for (int32_t style = 1; style <= 3; ++style)
    tracks.push_back(trackOfKind(kKindShamisen, style));
  tracks.push_back({kKindLyricsPitch, 3, 3, 0, 1});
  tracks.push_back({kKindLyricsPitch, 4, 4, 0, 1});
  tracks.push_back(trackOfKind(kKindLyrics));
  tracks.push_back(trackOfKind(kKindLyrics));
  return tracks;
}

// Rests, notes of every length, chords, tuplets, charts, comments, breath marks, ties and
// syllables in every item layout, over changing signatures, tunings and repeats.
Score plausibleScore(uint32_t seed) {
  return testing::generateScore(
      seed, {.tracks = tracksOfEveryFamily(), .eventsPerTrack = 90, .plausibleNotes = true});
}

// Every item field anywhere from −1 to 99999 (notes off the sheets, odd variants, fingering
// codes with digits of no hole state), a few negative lengths, and lengths and comments that
// reach over many windows.
Score craftedScore(uint32_t seed) {
  Score score =
      testing::generateScore(seed, {.tracks = tracksOfEveryFamily(), .eventsPerTrack = 60});
  for (std::size_t i = 0; i < score.events.size(); i += 17)
    score.events[i].len = -40;
  for (std::size_t i = 5; i < score.events.size(); i += 97)
    score.events[i].len = i % 2 == 0 ? 3000 : -700;
  for (std::size_t i = 9; i < score.events.size(); i += 89) {
    score.events[i].text = std::string(120, 'x');
    score.events[i].lyric = std::string(90, 'y');
  }
  return score;
}

std::vector<DrawCall> touching(const std::vector<DrawCall>& calls, const Rect& window) {
  std::vector<DrawCall> kept;
  for (const DrawCall& call : calls) {
    const std::optional<Rect> bounds = inkBounds(call);
    if (bounds && bounds->intersects(window)) kept.push_back(call);
  }
  return kept;
}

// Draws a strip of score, whole (no window) or through a window.
using StripDrawing = std::function<void(Canvas&, std::optional<Rect>)>;

void expectWindowsMatch(const StripDrawing& draw, int extentPx, const std::string& name) {
  std::vector<std::pair<std::string, Rect>> windows{
      {"start", {0, 0, 1600, kStripHeight}},
      {"middle", {2000, 0, 3600, kStripHeight}},
      {"a few columns", {1000, 0, 1003, kStripHeight}},
      {"a band across", {0, 100, 5000, 130}},
      {"over the left edge", {-50, -10, 30, 300}},
      {"past the end", {extentPx + 10, 0, extentPx + 1610, kStripHeight}},
  };
  // Narrow windows sliding along the strip put an edge next to every kind of mark.
  for (int x = -100; x < extentPx + 100; x += 53) {
    windows.push_back({"sliding at " + std::to_string(x), {x, 0, x + 90, kStripHeight}});
  }
  RecordingCanvas whole;
  draw(whole, std::nullopt);
  for (const auto& [where, window] : windows) {
    RecordingCanvas part;
    draw(part, window);
    EXPECT_EQ(testing::listing(part.calls()), testing::listing(touching(whole.calls(), window)))
        << name << ", " << where;
  }
}

// With and without the spread of the events given: a walk started near the window by it must
// make the same calls.
void expectRendererWindowsMatch(const NotationRenderer& renderer, const Score& score, int track,
                                const std::string& name) {
  const int extentPx = stripX(drawExtent(score));
  const EventSpread spread = EventSpread::of(score.events);
  ASSERT_TRUE(spread.ordered) << "only an ordered list's walk starts near the window";
  for (bool fingering : {false, true}) {
    AppSettings settings;
    settings.shakuhachiFingering = fingering;
    settings.shinobueFingering = fingering;
    settings.shinobueKanji = fingering;
    for (bool spreadGiven : {false, true}) {
      expectWindowsMatch(
          [&](Canvas& canvas, std::optional<Rect> window) {
            std::optional<StripWindow> given;
            if (window)
              given = StripWindow(*window, spreadGiven ? std::optional(spread) : std::nullopt);
            renderer.drawStrip(canvas, score, track, {extentPx, kStripHeight}, settings, given);
          },
          extentPx,
          name + ", track " + std::to_string(track) + (fingering ? ", charts" : "") +
              (spreadGiven ? ", spread given" : ""));
    }
  }
}

// One case per row of the family table: a family added there is tested here.
class FamilyStripWindow : public ::testing::TestWithParam<NotationFamilyRow> {
 protected:
  void expectForEachTrack(const Score& score, const std::string& name) const {
    const NotationFamilyRow& row = GetParam();
    const RendererSet set(true);
    const NotationRenderer* renderer = set.forFamily(row.family);
    ASSERT_NE(renderer, nullptr);
    int tracks = 0;
    for (int track = 0; track < static_cast<int>(score.trackCount()); ++track) {
      if (set.forTrack(score, track) != renderer) continue;
      ++tracks;
      expectRendererWindowsMatch(*renderer, score, track, name);
    }
    EXPECT_GT(tracks, 0) << "no track of the family in " << name;
  }
};

TEST_P(FamilyStripWindow, WindowedCallsAreTheWholeStripsCallsThatTouchTheWindow) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    expectForEachTrack(plausibleScore(seed), "score " + std::to_string(seed));
  }
}

TEST_P(FamilyStripWindow, HoldsForCraftedValues) {
  expectForEachTrack(craftedScore(11), "crafted score");
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, FamilyStripWindow, ::testing::ValuesIn(notationFamilies()),
                         [](const ::testing::TestParamInfo<NotationFamilyRow>& row) {
                           return std::string(row.param.name);
                         });

// A family that carries state from group to group and cannot jump: each group writes how many
// groups of the track came before it. The walk's default resume reads the skipped groups.
class CountingPainter final : public StripNoteGroupPainter {
 public:
  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    ++seen_;
    if (group.visible) {
      canvas.text({clampPx(stripX(group.event.pos)), group.centre + group.stack},
                  std::to_string(seen_), kTextFont);
    }
  }

 private:
  int seen_ = 0;
};

TEST(StripWindow, AFamilyWithoutItsOwnResumeIsHandedEverySkippedGroup) {
  const Score score = plausibleScore(4);
  const int extentPx = stripX(drawExtent(score));
  expectWindowsMatch(
      [&](Canvas& canvas, std::optional<Rect> window) {
        CountingPainter painter;
        drawDecoratedStrip(canvas, score, 0, {extentPx, kStripHeight}, window,
                           StripDecorationStyle{}, &painter);
      },
      extentPx, "counting painter");
}

// Everything the walk reads from one group on, group by group.
struct Reading {
  ShakuhachiGroup group;
  std::vector<ShakuhachiItemMarks> items;
  bool operator==(const Reading&) const = default;
};

std::vector<Reading> readFrom(ShakuhachiNoteWalk& walk, const Score& score, int track,
                              std::size_t from) {
  std::vector<Reading> read;
  for (std::size_t i = from; i < score.events.size(); ++i) {
    const ScoreEvent& e = score.events[i];
    if (e.track != track || !isNoteGroup(e.type)) continue;
    Reading r{walk.beginGroup(i), {}};
    for (int item = 0; item < r.group.count; ++item)
      r.items.push_back(walk.nextItem());
    read.push_back(std::move(r));
  }
  return read;
}

TEST(StripWindow, ResumingTheWalkReadsOnAsTheWholeWalkDoes) {
  const std::vector<Track> schools{trackOfKind(kKindShakuhachi, 0),
                                   trackOfKind(kKindShakuhachi, 1)};
  Score crafted = testing::generateScore(5, {.tracks = schools, .eventsPerTrack = 80});
  for (std::size_t i = 0; i < crafted.events.size(); i += 13)
    crafted.events[i].len = -12;
  for (const Score& score :
       {testing::generateScore(1,
                               {.tracks = schools, .eventsPerTrack = 120, .plausibleNotes = true}),
        testing::generateScore(2,
                               {.tracks = schools, .eventsPerTrack = 120, .plausibleNotes = true}),
        crafted}) {
    for (int track : {0, 1}) {
      for (bool fingering : {false, true}) {
        ShakuhachiNoteWalk whole(score, track, fingering);
        const std::vector<Reading> reference = readFrom(whole, score, track, 0);
        std::size_t groupsBefore = 0;
        for (std::size_t end = 0; end <= score.events.size(); ++end) {
          ShakuhachiNoteWalk resumed(score, track, fingering);
          resumed.resumeAt(end);
          const std::vector<Reading> rest = readFrom(resumed, score, track, end);
          ASSERT_EQ(rest.size(), reference.size() - groupsBefore);
          ASSERT_TRUE(std::equal(rest.begin(), rest.end(), reference.begin() + groupsBefore))
              << "track " << track << (fingering ? ", charts" : "") << ", resumed at " << end;
          if (end < score.events.size() && score.events[end].track == track &&
              isNoteGroup(score.events[end].type)) {
            ++groupsBefore;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kanata
