/*
 * Checks how the shamisen renderer lays out printed pages for each style: the page frame each
 * style asks for, and what one band draws into a given window. Each helper builds a score with one
 * shamisen track and one group of items. It then asks the renderer's page content for that score
 * to frame or draw, and records the result on a RecordingCanvas. The tests search the recorded
 * calls for particular lines, text and blits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/families/notation_families.h"
#include "render/families/shamisen_lines.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "render/page/page_content.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::lineCall;
using testing::scoreOf;
using testing::trackOfKind;

// Built once from the Shamisen family row on first use and shared by every test here; the static
// keeps the renderer alive, so the returned reference stays valid.
const NotationRenderer& shamisen() {
  static const auto renderer =
      familyRow(NotationFamily::Shamisen).makeRenderer(familyRow(NotationFamily::Shamisen));
  return *renderer;
}

// The style number picks the page form (0 to 3 below); the items go into a single group at tick 0,
// 8 ticks long.
Score scoreOfStyle(int32_t style, std::vector<ShamisenItem> items) {
  return scoreOf({trackOfKind(kKindShamisen, style)}, {testing::group(0, 0, 8, std::move(items))});
}

std::vector<DrawCall> bandCalls(const Score& score, const Rect& window) {
  RecordingCanvas canvas;
  // Draws with default AppSettings, so only the style and the window decide the band's look.
  shamisen().pageContent(score, 0)->drawBand(canvas, score, 0, AppSettings{}, window);
  return canvas.calls();
}

bool has(const std::vector<DrawCall>& calls, const DrawCall& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(ShamisenPages, EachStyleItsOwnForm) {
  const AppSettings plain;
  AppSettings withTempo;
  withTempo.printTempo = true;
  // The score is empty, so the frame depends only on the style and the settings.
  const auto frameOf = [](int32_t style, const AppSettings& settings) {
    const Score score = scoreOfStyle(style, {});
    return shamisen().pageContent(score, 0)->frame(score, 0, settings);
  };
  const PageFrame bunka = frameOf(0, plain);
  EXPECT_EQ(bunka.layout, PageLayout::HorizontalRows);
  EXPECT_EQ(bunka.bandThickness, 220);
  EXPECT_EQ(bunka.pxPerTick, 8);
  const PageFrame kateishiki = frameOf(1, plain);
  EXPECT_EQ(kateishiki.layout, PageLayout::VerticalColumns);
  EXPECT_EQ(kateishiki.bandThickness, 120);
  EXPECT_EQ(kateishiki.pxPerTick, 12);
  EXPECT_EQ(kateishiki.longestBand, 128);
  EXPECT_EQ(kateishiki.firstBand, 1069);
  EXPECT_EQ(kateishiki.laterFirstBand, 1050);
  const PageFrame numerals = frameOf(2, plain);
  EXPECT_EQ(numerals.bandThickness, 200);
  EXPECT_EQ(numerals.bandStep, 189);
  EXPECT_EQ(numerals.firstBand, 1000);
  // Style 3 is framed with printTempo on, so the first band after the header sits one bandStep
  // above 980: 980 − 209 = 771.
  const PageFrame tall = frameOf(3, withTempo);
  EXPECT_EQ(tall.bandThickness, 220);
  EXPECT_EQ(tall.bandStep, 209);
  EXPECT_EQ(tall.firstBandAfterHeader, 980 - 209);
}

TEST(ShamisenPages, BunkaRowsKeepTheStringLines) {
  ShamisenItem back{.note = 3, .string = 1, .stroke = 1};
  // A 1024 × 220 window matches the 220 px band thickness of style 0.
  const std::vector<DrawCall> calls = bandCalls(scoreOfStyle(0, {back}), {0, 0, 1024, 220});
  // Three lines 24 px apart around the row's line at 130; the note on the bottom one, green.
  for (const int y : {106, 130, 154})
    EXPECT_TRUE(has(calls, lineCall(0, y, 1024, y))) << y;
  EXPECT_TRUE(has(
      calls, horizontalTextCall({32 - 6, 154 - 12}, "3", kShamisenNumeralFont, kBackStrokeGreen)));
}

TEST(ShamisenPages, KateishikiColumnsTakeThePageCells) {
  // A 120 px wide, 1536 px tall window is one vertical column of the 120 px band thickness of
  // style 1.
  const std::vector<DrawCall> calls =
      bandCalls(scoreOfStyle(1, {{.note = 0, .string = 3}}), {0, 0, 120, 1536});
  EXPECT_TRUE(has(calls, testing::blitCall(kShamisenSheet.pageId, 0, 0, 24, 0, 48)));
}

TEST(ShamisenPages, NumeralColumnsAoyagiWithLines) {
  // Only vertical lines are counted, because these styles run in columns: style 3 draws three
  // string lines down the column and style 2 draws none.
  const auto lines = [](int32_t style) {
    int count = 0;
    for (const DrawCall& call :
         bandCalls(scoreOfStyle(style, {{.note = 0, .string = 2}}), {0, 0, 200, 1536})) {
      const auto* line = std::get_if<LineCall>(&call);
      if (line != nullptr && line->from.x == line->to.x) ++count;
    }
    return count;
  };
  EXPECT_EQ(lines(3), 3);
  EXPECT_EQ(lines(2), 0);
}

}  // namespace
}  // namespace kanata
