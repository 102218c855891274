/*
 * Draws a lyrics track's strip through the lyrics family's renderer. It checks that the strip
 * shows its own syllables on the centre line and repeat signs across the grid, and nothing of the
 * other tracks' items. The expected list is in drawing order once the beat lines are filtered out.
 * A second part checks redrawRange for this track and for another one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/families/notation_families.h"
#include "render/kit/recording_canvas.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::kCentre;
using testing::kStripHeight;
using testing::lineCall;
using testing::listing;
using testing::lyric;
using testing::textCall;
using testing::trackOfKind;

constexpr int c = kCentre;

TEST(LyricsStrip, OwnSyllablesOnTheCentreLineAndTallRepeatSigns) {
  Score score = testing::scoreOf(
      {trackOfKind(kKindLyrics), trackOfKind(kKindLyrics), trackOfKind(kKindWadaiko)},
      {lyric(0, 0, "さ"), lyric(1, 4, "く"), testing::comment(0, 6, "序"), lyric(0, 8, "ら"),
       testing::group<WadaikoItem>(2, 8, 8, {{1, 0}})});
  // pos 16 and span 16 at 6 px a Tick give lines at 96 and 192. Each line has a bar on its outer
  // side and two dots on its inner side, and the count is written above at c - 37.
  score.repeats.push_back({.pos = 16, .span = 16, .count = 3});
  // A tuning entry on this track, which the strip must not draw.
  score.tunings.push_back({.track = 0, .pos = 0});
  RecordingCanvas canvas;
  const NotationFamilyRow& row = familyRow(NotationFamily::Lyrics);
  const auto renderer = row.makeRenderer(row);
  renderer->drawStrip(canvas, score, 0, {960, kStripHeight}, AppSettings{});
  const std::vector<DrawCall> expected{
      lineCall(96, c - 36, 96, c + 36),
      FillRectCall{{91, c - 36, 94, c + 36}, kBlackBrush},
      lineCall(192, c - 36, 192, c + 36),
      FillRectCall{{195, c - 36, 198, c + 36}, kBlackBrush},
      EllipseCall{{100, c - 5, 102, c - 3}, kBlackPen, kBlackBrush},
      EllipseCall{{100, c + 3, 102, c + 5}, kBlackPen, kBlackBrush},
      EllipseCall{{188, c - 5, 190, c - 3}, kBlackPen, kBlackBrush},
      EllipseCall{{188, c + 3, 190, c + 5}, kBlackPen, kBlackBrush},
      textCall(96, c - 37, "3回繰り返し", kSmallFont),
      // Only this track's syllables: no comments, other lyrics, notes or tuning boxes.
      textCall(0, c, "さ", kTextFont),
      textCall(48, c, "ら", kTextFont),
  };
  std::vector<DrawCall> kept;
  for (const DrawCall& call : canvas.calls()) {
    if (!testing::isBeatLine(call)) kept.push_back(call);
  }
  EXPECT_EQ(listing(kept), listing(expected));

  // An edit of this track reaches as far as its syllables' ink; other tracks reach nothing.
  EXPECT_EQ(renderer->redrawRange(score, 0, 0, {8, 9}), (TickRange{8, 16}));
  // Track 1 is another lyrics track, and an edit there gives this strip an empty range.
  EXPECT_EQ(renderer->redrawRange(score, 0, 1, {4, 5}), TickRange{});
}

}  // namespace
}  // namespace kanata
