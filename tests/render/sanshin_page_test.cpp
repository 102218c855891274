// The sanshin column of a landscape page: each beat a box down the column, the characters in
// it at 12 px a Tick, chord runs side by side, the tuning label at the column's right edge.

#include <gtest/gtest.h>

#include <vector>

#include "instruments/catalogue.h"
#include "instruments/pitch_names.h"
#include "render/families/renderer_set.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "render/page/page_content.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::listing;
using testing::scoreOf;
using testing::trackOfKind;

// Page-resolution id of the sanshin glyph sheet; every expected blit in this file names it.
constexpr int kPage = kSanshinSheet.pageId;
// A window as wide as the 190-px band and tall enough to take every call, so band() without a
// window records the whole column.
constexpr Rect kEverything{0, 0, 190, 100000};

// Builds one sanshin item; technique defaults to 0, the value the items without a corner use here.
SanshinItem on(int32_t string, int32_t note, int32_t technique = 0) {
  return {.note = note, .string = string, .technique = technique};
}

// Wraps a single item as a note group on track 0 starting at pos and lasting len Ticks.
ScoreEvent groupOf(Tick pos, Tick len, SanshinItem item) {
  return testing::group(0, pos, len, std::vector<NoteItem>{item});
}

// The renderer set is built once and shared by every test; it picks the renderer for track 0 of
// the given score and asks it for that track's page content.
const PageContent& content(const Score& score) {
  static const RendererSet set(false);
  const PageContent* page = set.forTrack(score, 0)->pageContent(score, 0);
  EXPECT_NE(page, nullptr);
  return *page;
}

// Records the calls of track 0's band drawn into window, in the order the page content issues
// them.
std::vector<DrawCall> band(const Score& score, const AppSettings& settings,
                           const Rect& window = kEverything) {
  RecordingCanvas canvas;
  content(score).drawBand(canvas, score, 0, settings, window);
  return canvas.calls();
}

bool isBlit(const DrawCall& call) {
  return std::holds_alternative<BlitCall>(call);
}

// The header takes exactly one band step: the first band after it sits at firstBand − bandStep,
// 1506 − 179 = 1327. The title and author points are measured from firstBand.
TEST(SanshinPage, LandscapeColumnsOf190PxAndThreeMeasures) {
  const Score score = scoreOf({trackOfKind(kKindSanshin)}, {});
  const PageFrame frame = content(score).frame(score, 0, {});
  EXPECT_EQ(frame.layout, PageLayout::VerticalColumns);
  EXPECT_EQ(frame.pageWidth, 1696);
  EXPECT_EQ(frame.pageHeight, 1220);
  EXPECT_EQ(frame.bandThickness, 190);
  EXPECT_EQ(frame.pxPerTick, 12);
  EXPECT_EQ(frame.longestBand, 96);
  EXPECT_EQ(frame.firstBand, 1506);
  EXPECT_EQ(frame.firstBandAfterHeader, 1506 - 179);
  EXPECT_EQ(frame.bandStep, 179);
  EXPECT_EQ(frame.bandTop, 10);
  EXPECT_EQ(frame.titleAt, (Point{1506 + 127, 100}));
  EXPECT_EQ(frame.authorAt, (Point{1506 + 115, 720}));
}

TEST(SanshinPage, CharactersInTheBoxesAndRunsSideBySide) {
  Score score =
      scoreOf({trackOfKind(kKindSanshin)}, {groupOf(0, 8, on(1, 0)), groupOf(12, 4, on(3, 5, 2)),
                                            groupOf(16, 8, on(1, 0)), groupOf(16, 8, on(3, 0))});
  // Beat and tuning printing are off so only the item blits are compared; printTuning is turned on
  // again below to check the label by itself.
  AppSettings settings;
  settings.printBeat = false;
  settings.printTuning = false;
  std::vector<DrawCall> blits;
  for (const DrawCall& call : band(score, settings)) {
    if (isBlit(call)) blits.push_back(call);
  }
  // A quarter: the 60-px cell centred on the axis (93) and in its 96-px beat. The second eighth:
  // the 50-px lower cell with its 掛音 corner, centred in its 48 px. A run of two: 50 px each,
  // the first on the right.
  const std::vector<DrawCall> expected{
      testing::blitCall(kPage, 0, 6, 93 - 30, 18, 60),
      BlitCall{kPage, {5, 0 + kSanshinLowerRowOffset, 50, 50}, {93 - 25, 144 - 1}},
      BlitCall{kPage, {6, kSanshinMarkRow + kSanshinLowerRowOffset, 50, 50}, {93 - 25, 144 - 1}},
      BlitCall{kPage, {0, 6 + kSanshinLowerRowOffset, 50, 50}, {93, 192 + 23}},
      BlitCall{kPage, {0, 0 + kSanshinLowerRowOffset, 50, 50}, {93 - 50, 192 + 23}},
  };
  // The y values follow 12 px a Tick: the eighth at Tick 12 starts at 144, and the run at Tick 16
  // starts at 192, with its two cells at x 93 and 93 − 50.
  EXPECT_EQ(listing(blits), listing(expected));

  // The tuning label down the right edge where the entry stands.
  score.tunings.push_back({.track = 0, .pos = 32, .preset = 0, .base = 3});
  // The entry at Tick 32 lands at y = 32 × 12 = 384, and the label's x of 190 is the band's full
  // thickness, its right edge.
  settings.printTuning = true;
  const std::string label = tuningLabel(kKindSanshin, score.tunings[0], true);
  const std::vector<DrawCall> calls = band(score, settings);
  EXPECT_NE(
      std::find(calls.begin(), calls.end(),
                DrawCall{verticalTextCall({190, 384}, label, {FontFace::Gothic, 20}, kBlack)}),
      calls.end());
}

// Fills 200 Ticks so both windows fall on drawn content. It then checks that a clipped draw gives
// the same calls, in the same order, as filtering the whole band by ink bounds.
TEST(SanshinPage, AWindowDrawsExactlyItsShare) {
  Score score = scoreOf({trackOfKind(kKindSanshin), trackOfKind(kKindLyrics)}, {});
  // String cycles 1–3, note 0–11 and technique 0–7 with t. Every 16 Ticks a second group on string
  // 3 at the same position forms a run of two, and every 8 Ticks a lyric goes on track 1.
  for (Tick t = 0; t < 200; t += 4) {
    score.events.push_back(groupOf(t, 4, on(1 + t % 3, t % 12, t % 8)));
    if (t % 16 == 0) score.events.push_back(groupOf(t, 4, on(3, 7)));
    if (t % 8 == 0) score.events.push_back(testing::lyric(1, t, "て"));
  }
  // A tie on track 0 at Tick 40, 24 Ticks long, from string 1 to string 3; it is appended after
  // the loop and so needs the sort below.
  ScoreEvent tie = testing::eventOf(EventType::Tie, 0, 40, 24);
  tie.tieFrom = 1;
  tie.tieTo = 3;
  score.events.push_back(tie);
  // The sort is stable, so groups sharing a position keep their run order and the late tie goes
  // after the other events at Tick 40.
  std::stable_sort(score.events.begin(), score.events.end(),
                   [](const ScoreEvent& a, const ScoreEvent& b) { return a.pos < b.pos; });
  score.repeats.push_back({.pos = 32, .span = 64, .count = 2});
  const std::vector<DrawCall> whole = band(score, {});
  for (const Rect window : {Rect{0, 300, 190, 700}, Rect{0, 1100, 190, 1400}}) {
    std::vector<DrawCall> expected;
    for (const DrawCall& call : whole) {
      // Calls with no ink bounds are never expected, so a windowed draw must leave them out too.
      const std::optional<Rect> ink = inkBounds(call);
      if (ink && ink->intersects(window)) expected.push_back(call);
    }
    EXPECT_EQ(listing(band(score, {}, window)), listing(expected));
  }
}

}  // namespace
}  // namespace kanata
