// Narimono pages: the frame of its columns and the strip turned down a column.

#include "render/families/narimono_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/families/narimono_lines.h"
#include "render/families/renderer_set.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "render/page/page_plan.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::blitCall;
using testing::lineCall;
using testing::listing;
using testing::scoreOf;
using testing::trackOfKind;

constexpr int kPage = kNarimonoSheet.pageId;

ScoreEvent strokes(Tick pos, std::vector<NarimonoItem> items) {
  ScoreEvent e = testing::group(0, pos, 8, std::move(items));
  e.type = EventType::NarimonoNote;
  return e;
}

const PageContent& content(const Score& score) {
  static const RendererSet set(false);
  const PageContent* page = set.forTrack(score, 0)->pageContent(score, 0);
  EXPECT_NE(page, nullptr);
  return *page;
}

// The band's calls without its rules: the lines running the band's length from its top and the
// rules across it every 8 Ticks.
std::vector<DrawCall> band(const Score& score, int thickness) {
  RecordingCanvas canvas;
  content(score).drawBand(canvas, score, 0, AppSettings{}, {0, 0, thickness, 100000});
  std::vector<DrawCall> found;
  for (const DrawCall& call : canvas.calls()) {
    const auto* line = std::get_if<LineCall>(&call);
    const bool rule = line != nullptr &&
                      (line->pen == kBlackPen || line->pen == kNarimonoDottedPen ||
                       line->pen == kNarimonoDashedPen) &&
                      (line->from.y == 0 || line->from.y == line->to.y);
    if (!rule) found.push_back(call);
  }
  return found;
}

TEST(NarimonoPage, ColumnsOf380PxOr260WithoutTheFluteLine) {
  struct Case {
    int32_t style;
    int band;
    std::vector<int> firstPage;  // the columns' left edges
  };
  // Four columns of 128 Ticks: three fit on the first page, the fourth starts the next.
  AppSettings bare;
  bare.printTitle = false;
  bare.printAuthor = false;
  for (const Case& test : {Case{7, 380, {775, 406, 37}}, Case{3, 260, {895, 646, 397, 148}},
                           Case{4, 380, {775, 406, 37}}}) {
    Score score = scoreOf({trackOfKind(kKindNarimono, test.style)}, {strokes(400, {{1, 1, 0}})});
    const PageFrame frame = content(score).frame(score, 0, bare);
    EXPECT_EQ(frame.bandThickness, test.band);
    EXPECT_EQ(frame.bandTop, 350);
    EXPECT_EQ(frame.longestBand, 128);
    EXPECT_EQ(frame.firstBandAfterHeader, 884 - test.band + 11);
    const PagePlan plan = planPages(frame, score, 0, bare);
    std::vector<int> lefts;
    for (const PlacedBand& placed : plan.pages.front().bands)
      lefts.push_back(placed.destination.left);
    EXPECT_EQ(lefts, test.firstPage) << "style " << test.style;
    EXPECT_EQ(plan.pageCount(), test.band == 380 ? 2 : 1);
  }
  AppSettings header;
  header.printTitle = true;
  header.printAuthor = true;
  Score score = scoreOf({trackOfKind(kKindNarimono, 7)}, {});
  score.info.author = "作者";
  const PagePlan plan = planPages(content(score).frame(score, 0, header), score, 0, header);
  EXPECT_EQ(plan.pages.front().bands.front().destination.left, 515);
  ASSERT_EQ(plan.headerTexts.size(), 2u);
  EXPECT_EQ(plan.headerTexts[0].origin, (Point{1057, 448}));
  EXPECT_EQ(plan.headerTexts[1].origin, (Point{1045, 1196}));
}

TEST(NarimonoPage, TheStripTurnedDownTheColumnAtTwiceItsWidth) {
  // 大鼓 rightmost: a screen offset o from the centre line is x = 190 − 2o across 380 px. A
  // stroke's cell hangs 12 px above its position, so its ink starts there; the link runs between
  // the ink's middles.
  const Score score = scoreOf({trackOfKind(kKindNarimono, 7)},
                              {strokes(0, {{1, 4, 0}, {6, 1, 0}}), strokes(16, {{1, 4, 3}})});
  EXPECT_EQ(
      listing(band(score, 380)),
      listing({blitCall(kPage, 3, 0, 310, -12, 60),
               verticalTextCall({291, 6}, "ヤア", {FontFace::Gothic, 22}, kNarimonoRed),
               lineCall(340, 36, 340, 128, Pen{kBlack, 2}), blitCall(kPage, 3, 0, 310, 116, 60)}));
}

TEST(NarimonoPage, AStrokeIsWrittenInTheColumnHoldingItsTick) {
  const Score score =
      scoreOf({trackOfKind(kKindNarimono, 7)}, {strokes(124, {{1, 4, 0}, {6, 1, 0}})});
  const auto drawn = [&](const Rect& window) {
    RecordingCanvas canvas;
    content(score).drawBand(canvas, score, 0, AppSettings{}, window);
    return std::count_if(canvas.calls().begin(), canvas.calls().end(), [](const DrawCall& call) {
      return std::holds_alternative<BlitCall>(call) ||
             (std::holds_alternative<TextCall>(call) && !std::get<TextCall>(call).text.empty());
    });
  };
  // The columns of Ticks 0..128 and 128..256, as the page frame asks for them.
  EXPECT_EQ(drawn({0, 0, 380, 128 * 8 + 1}), 2);
  EXPECT_EQ(drawn({0, 128 * 8, 380, 256 * 8 + 1}), 0);
}

TEST(NarimonoPage, TheFluteLinesCommentsOnlyWhereItIsPrinted) {
  const auto commentAt = [](int32_t style) {
    ScoreEvent flute = testing::comment(0, 8, "笛");
    flute.textValue = kNarimonoFluteComment;
    ScoreEvent left = testing::comment(0, 8, "左");
    left.textValue = 3;
    const Score score = scoreOf({trackOfKind(kKindNarimono, style)}, {flute, left});
    return listing(band(score, style == 3 ? 260 : 380));
  };
  const Font font{FontFace::Gothic, 24};
  EXPECT_EQ(commentAt(7), listing({verticalTextCall({90, 64}, "笛", font, kBlack),
                                   verticalTextCall({180, 64}, "左", font, kNarimonoGreen)}));
  EXPECT_EQ(commentAt(3), listing({verticalTextCall({60, 64}, "左", font, kNarimonoGreen)}));
}

}  // namespace
}  // namespace kanata
