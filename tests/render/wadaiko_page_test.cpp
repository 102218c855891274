#include <gtest/gtest.h>

#include <vector>

#include "render/families/notation_families.h"
#include "render/families/note_value_cells.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "render/page/page_content.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::eventOf;
using testing::lineCall;
using testing::listing;
using testing::scoreOf;
using testing::textCall;
using testing::trackOfKind;

// The drum's line in a row without tempo room; measure lines run 40 px either side.
constexpr int kLine = 115;
constexpr int kPageSheet = kNoteValueSheet.pageId;

const NotationRenderer& wadaiko() {
  static const auto renderer =
      familyRow(NotationFamily::Wadaiko).makeRenderer(familyRow(NotationFamily::Wadaiko));
  return *renderer;
}

DrawCall pageCell(int column, int row, int x, int top) {
  return BlitCall{kPageSheet, {column, row, 40, 60}, {x, top}};
}

TEST(WadaikoPages, RowsOf190Or210PxAndTheScreenRulesAtTwiceTheSize) {
  const Score empty = scoreOf({trackOfKind(kKindWadaiko)}, {});
  const PageContent* content = wadaiko().pageContent(empty, 0);
  ASSERT_NE(content, nullptr);
  AppSettings tempo;
  tempo.printTempo = true;
  const PageFrame frame = content->frame(empty, 0, {});
  EXPECT_EQ(frame.layout, PageLayout::HorizontalRows);
  EXPECT_EQ(frame.bandThickness, 190);
  EXPECT_EQ(content->frame(empty, 0, tempo).bandThickness, 210);
  EXPECT_EQ(frame.pxPerTick, 8);
  EXPECT_EQ(frame.longestBand, 128);

  // A right-hand quarter, a left-hand rim eighth and a rest, a tie and a triplet, at 8 px a Tick.
  const Score score =
      scoreOf({trackOfKind(kKindWadaiko)},
              {testing::group<WadaikoItem>(0, 0, 8, {{1, 0}}),
               testing::group<WadaikoItem>(0, 8, 4, {{0, 1}}),
               testing::group<WadaikoItem>(0, 12, 4, {{-1, 0}}), eventOf(EventType::Tie, 0, 16, 8),
               testing::group<WadaikoItem>(0, 16, 8, {{1, 0}, {1, 0}, {0, 0}})});
  RecordingCanvas canvas;
  content->drawBand(canvas, score, 0, {}, {0, 0, 400, 190});
  std::vector<DrawCall> kept;
  for (const DrawCall& call : canvas.calls()) {
    const auto* line = std::get_if<LineCall>(&call);
    // Measure lines: the row's lines at x = 0 and beyond the window.
    if (line != nullptr && line->from.x == line->to.x && line->to.y - line->from.y == 80) continue;
    kept.push_back(call);
  }
  const int c = kLine;
  const std::vector<DrawCall> expected{
      // The drum's line the whole row strip long (128 Ticks), then the signature (PrintBeat).
      lineCall(0, c, 1024, c),
      textCall(0, 20, "4分の4拍子", Font{FontFace::Gothic, 15}),
      pageCell(2, kNoteValueNoteRow, 16, c - 60),
      pageCell(3, kNoteValueCrossRow, 64, c - 40),
      pageCell(3, kNoteValueRestRow, 96, c - 60),
      BezierCall{{Point{128, c + 22}, Point{144, c + 30}, Point{176, c + 30}, Point{192, c + 22}},
                 kBlackPen},
      pageCell(3, kNoteValueNoteRow, 128, c - 60),
      pageCell(3, kNoteValueNoteRow, 128 + 21, c - 60),
      pageCell(3, kNoteValueNoteRow, 128 + 42, c - 40),
      // The bracket over the left-hand item: ticks from c + 2 (t − 22), number at m − 6.
      lineCall(136, c - 54, 136, c - 62),
      lineCall(184, c - 54, 184, c - 62),
      lineCall(136, c - 62, 148, c - 62),
      lineCall(184, c - 62, 172, c - 62),
      textCall(154, c - 74, "3", Font{FontFace::ArialBold, 24}),
  };
  EXPECT_EQ(listing(kept), listing(expected));
}

}  // namespace
}  // namespace kanata
