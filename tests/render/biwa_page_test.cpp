// The biwa on pages: rows of 250 px at 8 px a Tick with the strip's tablature in them.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// A window as tall as the band and far wider than anything drawn here: the longest score below
// reaches Tick 300, which is 2400 px at 8 px a Tick, so band() with this window clips nothing.
constexpr Rect kEverything{0, 0, 100000, 250};

// One renderer set serves every test in the file; the page content is that of the renderer chosen
// for track 0.
const PageContent& content(const Score& score) {
  static const RendererSet set(false);
  const PageContent* page = set.forTrack(score, 0)->pageContent(score, 0);
  EXPECT_NE(page, nullptr);
  return *page;
}

// Returns the calls that track 0's band records on a fresh canvas when drawn inside window.
std::vector<DrawCall> band(const Score& score, const AppSettings& settings,
                           const Rect& window = kEverything) {
  RecordingCanvas canvas;
  content(score).drawBand(canvas, score, 0, settings, window);
  return canvas.calls();
}

ScoreEvent biwaNote(Tick pos, Tick len, BiwaItem item) {
  return testing::group(0, pos, len, std::vector<NoteItem>{item});
}

TEST(BiwaPage, RowsOf250PxWithTheTablatureAndItsSigns) {
  Score score = scoreOf({trackOfKind(kKindBiwa)},
                        {biwaNote(0, 8, {.note = 2, .string = 1}), biwaNote(8, 8, {.note = -1})});
  const PageFrame frame = content(score).frame(score, 0, {});
  EXPECT_EQ(frame.layout, PageLayout::HorizontalRows);
  EXPECT_EQ(frame.bandThickness, 250);
  EXPECT_EQ(frame.pxPerTick, 8);
  // The notes end at Tick 16, and 16 Ticks at 8 px a Tick make the 128 px band.
  EXPECT_EQ(frame.longestBand, 128);
  AppSettings settings;
  settings.printBeat = false;
  const std::vector<DrawCall> calls = band(score, settings);
  // The stopped note on the bottom line (centre 140 + 45) at 8 px a Tick, the rest's circled
  // マ from the page sheet drawn at the strip's size above the top line.
  const std::vector<DrawCall> expected{
      PolygonCall{{{32, 196}, {21, 196}, {37, 174}}, kBlackPen, kWhiteBrush},
      testing::textCall(30, 157, "2", kTextFont),
      ScaledBlitCall{kBiwaSheet.pageId, {2, 0, 60, 60}, {96 - 15, 65, 96 + 15, 95}},
  };
  // Only polygons, scaled blits and the text "2" are compared, so the band's other calls do not
  // enter the check.
  std::vector<DrawCall> items;
  std::copy_if(calls.begin(), calls.end(), std::back_inserter(items), [](const DrawCall& call) {
    return std::holds_alternative<PolygonCall>(call) ||
           std::holds_alternative<ScaledBlitCall>(call) ||
           (std::holds_alternative<TextCall>(call) && std::get<TextCall>(call).text == "2");
  });
  EXPECT_EQ(listing(items), listing(expected));
}

TEST(BiwaPage, AWindowDrawsExactlyItsShare) {
  Score score = scoreOf({trackOfKind(kKindBiwa), trackOfKind(kKindLyrics)}, {});
  // Every 4 Ticks up to Tick 296, a note cycles through frets 0 to 5, groups 1 to 4 and techniques
  // 0 to 12, with a lyric every 8 Ticks; at t = 12, for example, it is fret 0, press 4, group 4,
  // technique 12.
  for (Tick t = 0; t < 300; t += 4) {
    score.events.push_back(biwaNote(t, 4,
                                    {.note = t % 6,
                                     .press = t % 8,
                                     .string = 1 + (t / 4) % 4,
                                     .technique = t % 13,
                                     .extent = 4}));
    if (t % 8 == 0) score.events.push_back(testing::lyric(1, t, "あ"));
  }
  score.repeats.push_back({.pos = 32, .span = 64, .count = 3});
  AppSettings settings;
  // Repeat and tempo marks are switched on so that the band draws more than notes and lyrics.
  settings.printRepeat = true;
  settings.printTempo = true;
  const std::vector<DrawCall> whole = band(score, settings);
  for (const Rect window : {Rect{0, 0, 1025, 250}, Rect{1024, 0, 2049, 250}}) {
    std::vector<DrawCall> expected;
    for (const DrawCall& call : whole) {
      // The expected share is every call of the whole band whose ink meets the window, kept in the
      // whole band's order; a call without ink bounds is never expected.
      const std::optional<Rect> ink = inkBounds(call);
      if (ink && ink->intersects(window)) expected.push_back(call);
    }
    EXPECT_EQ(listing(band(score, settings, window)), listing(expected));
  }
}

}  // namespace
}  // namespace kanata
