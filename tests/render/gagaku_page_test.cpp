#include "render/families/gagaku_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/families/gagaku_renderer.h"
#include "render/families/notation_families.h"
#include "render/families/renderer_set.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::listing;
using testing::scoreOf;
using testing::trackOfKind;

constexpr int kPage = kHichirikiSheet.pageId;
constexpr Rect kEverything{0, 0, 250, 100000};

ScoreEvent windGroup(Tick pos, Tick len, GagakuWindItem item) {
  ScoreEvent e = testing::eventOf(EventType::Note, 0, pos, len);
  e.count = 1;
  e.items.emplace_back(item);
  return e;
}

// A page cell drawn three quarters of its size, centred on (across, along).
DrawCall pageCell(int column, int row, int across, int along) {
  constexpr int kDrawn = 45;
  return ScaledBlitCall{kPage,
                        {column, row, 60, 60},
                        {across - kDrawn / 2, along - kDrawn / 2, across - kDrawn / 2 + kDrawn,
                         along - kDrawn / 2 + kDrawn}};
}

std::vector<DrawCall> band(const Score& score, const AppSettings& settings = {}) {
  static const RendererSet set(false);
  const PageContent* content = set.forTrack(score, 0)->pageContent(score, 0);
  EXPECT_NE(content, nullptr);
  RecordingCanvas canvas;
  if (content != nullptr) content->drawBand(canvas, score, 0, settings, kEverything);
  return canvas.calls();
}

TEST(GagakuPage, ColumnsOf250PxWithTheStripTurnedDownTheColumn) {
  const Score score =
      scoreOf({trackOfKind(kKindHichiriki)},
              {windGroup(0, 16, {.role = 1, .note = 6}), windGroup(0, 16, {.role = 2, .note = 4}),
               windGroup(24, 8, {.role = 1, .note = 5})});
  std::vector<DrawCall> expected;
  // The strip ends at Tick 128: four 4/4 measures, a mark a quarter into each, at the right.
  for (Tick t : {0, 32, 64, 96}) {
    const int column = t == 64 ? kGagakuStrongColumn : kGagakuWeakColumn;
    expected.push_back(pageCell(column, kGagakuMarkRow, 194, 6 * (t + 8)));
  }
  // The hole name on the grid at the left; the syllable stacked on it, right of the centre
  // line and half a cell further right; the off-grid hole small and nearer the centre line.
  expected.push_back(pageCell(6, 2, 74, 48));
  expected.push_back(pageCell(16, 0, 128 + 15, 48));
  expected.push_back(pageCell(5, 3, 83, 144 + 24));
  EXPECT_EQ(listing(band(score)), listing(expected));
  const GagakuRenderer sho(GagakuWind::Sho, familyRow(NotationFamily::Sho).decorations);
  const PageContent* content = sho.pageContent(score, 0);
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->frame(score, 0, {}).bandThickness, 250);
}

}  // namespace
}  // namespace kanata
