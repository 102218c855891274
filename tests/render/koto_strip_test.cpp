/*
 * Draws a koto track's strip through the koto family's renderer and compares the recorded calls
 * with expected cells of the koto screen sheet. strip() builds a one-track score, draws a 960 px
 * strip and drops the beat lines, the box grid, every filled rectangle and, unless asked, all
 * other lines. The cases then check string cells, sign and technique marks, glissandi, stacking,
 * tuplets and shoga, and a last test checks redrawRange. On the strip a Tick is 6 px, so a 4-Tick
 * box is 24 px and a quarter 48 px.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/families/notation_families.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::kCentre;
using testing::kStripHeight;
using testing::lineCall;
using testing::listing;
using testing::scoreOf;
using testing::textCall;
using testing::trackOfKind;

constexpr int c = kCentre;
constexpr int kSheet = kKotoSheet.screenId;
// Stacked items climb 24 px a box from here, and on a lyrics-pitch track the box sits at c - 36
// instead.
constexpr int top = c;  // an unstacked item's box on a koto track

// The fields in order are string or sign code, raise, technique and glissando, followed by an
// empty shoga.
KotoItem str(int32_t string, int32_t raise = 0, int32_t technique = 0, int32_t glissando = 0) {
  return {string, raise, technique, glissando, {}};
}

ScoreEvent strings(Tick pos, Tick len, std::vector<KotoItem> items) {
  return testing::group(0, pos, len, std::move(items));
}

DrawCall cell(int column, int row, int x, int y = top) {
  return testing::blitCall(kSheet, column, row, x, y, 24);
}
// Row 4 holds the signs and marks, while the string cells sit in the row given by the raise.
DrawCall mark(int column, int x, int y = top) {
  return cell(column, 4, x, y);
}
// A cell squeezed to half width: its group has less than 4 Ticks an item.
DrawCall narrow(int column, int row, int x, int y = top) {
  return ScaledBlitCall{kSheet, {column, row, 24, 24}, {x, y, x + 12, y + 24}};
}

// subKind is set directly; the cases use 3 and 4 and expect the koto cells at c - 36.
Track lyricsPitch(int32_t subKind) {
  Track track = trackOfKind(kKindLyricsPitch);
  track.subKind = subKind;
  return track;
}

// The glyphs, texts and non-grid lines the events put on the strip.
std::vector<DrawCall> strip(std::vector<ScoreEvent> events, Track track = trackOfKind(kKindKoto),
                            bool withLines = false) {
  const Score score = scoreOf({track}, std::move(events));
  RecordingCanvas canvas;
  const NotationFamilyRow& row = familyRow(NotationFamily::Koto);
  row.makeRenderer(row)->drawStrip(canvas, score, 0, {960, kStripHeight}, AppSettings{});
  std::vector<DrawCall> found;
  for (const DrawCall& call : canvas.calls()) {
    const auto* line = std::get_if<LineCall>(&call);
    // The beat lines and the box grid are whole verticals or the grid's two horizontals.
    const bool grid = line != nullptr && (line->pen == kBeatLinePen || line->from.x == line->to.x ||
                                          line->from.y == c - 36 || line->from.y == c + 36);
    // Grid lines are dropped in every case. Other lines are kept only when withLines is set, so
    // they stay out of most listings.
    if (line != nullptr && (grid || !withLines)) continue;
    // Filled rectangles, such as the repeat bars, are never compared here.
    if (std::holds_alternative<FillRectCall>(call)) continue;
    found.push_back(call);
  }
  return found;
}

struct Case {
  const char* name;
  std::vector<ScoreEvent> events;
  std::vector<DrawCall> expected;
  // Defaults to a koto track; cases that need another instrument set it last.
  Track track = trackOfKind(kKindKoto);
};

TEST(KotoStrip, StringCellsAndSigns) {
  // On the koto the string cell is column string − 1 in row raise, so 13 maps to column 12, but
  // the 17-string koto puts string 13 in column 15. A technique adds its mark in row 4 beside the
  // string. スクイ爪 (technique 2) replaces the string cell with column 7 when the same string was
  // just played, and a rest in between clears that. x follows the position at 6 px a Tick.
  const std::vector<Case> cases{
      {"巾 on the koto", {strings(0, 8, {str(13)})}, {cell(12, 0, 0)}},
      {"string 13 of the 17-string koto is the digit 3",
       {strings(0, 8, {str(13)})},
       {cell(15, 0, 0)},
       trackOfKind(kKindKoto17)},
      {"string 11 pressed twice: オ1",
       {strings(0, 8, {str(11, 2)})},
       {cell(13, 2, 0)},
       trackOfKind(kKindKoto17)},
      {"string 11 on the koto is 為 in its press form",
       {strings(0, 8, {str(12, 3)})},
       {cell(11, 3, 0)}},
      {"kind 15 shown as the 17-string koto",
       {strings(0, 8, {str(17)})},
       {cell(19, 0, 0, c - 36)},
       lyricsPitch(4)},
      {"string 14 on the koto: no cell", {strings(0, 8, {str(14)})}, {}},
      {"sign code 52: 後押", {strings(0, 8, {str(52)})}, {mark(8, 0)}},
      {"sign code 58: 輪連右", {strings(0, 8, {str(58)})}, {mark(16, 0)}},
      {"消爪 in the corner", {strings(0, 8, {str(5, 0, 1)})}, {cell(4, 0, 0), mark(5, 0)}},
      {"散爪左: the low arrow", {strings(0, 8, {str(5, 0, 3)})}, {cell(4, 0, 0), mark(17, 0)}},
      {"スクイ爪 on another string keeps the string",
       {strings(0, 8, {str(5)}), strings(8, 8, {str(6, 0, 2)})},
       {cell(4, 0, 0), cell(5, 0, 48), mark(6, 48)}},
      {"スクイ爪 on the string just played is ス",
       {strings(0, 8, {str(5)}), strings(8, 8, {str(5, 0, 2)})},
       {cell(4, 0, 0), mark(7, 48)}},
      {"a rest between breaks the string just played",
       {strings(0, 4, {str(5)}), strings(4, 4, {str(-1)}), strings(8, 8, {str(5, 0, 2)})},
       {cell(4, 0, 0), mark(1, 24), cell(4, 0, 48), mark(6, 48)}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(listing(strip(test.events, test.track)), listing(test.expected)) << test.name;
  }
}

TEST(KotoStrip, Glissandi) {
  // A glissando draws its start in the first box and its end string one box up (top - 24) in the
  // span's last box. It puts wavy mark 21 in each box after the first and adds continuation marks
  // as for a single string. Over 16 Ticks the end sits at x 72 and mark 2 sits at the quarter
  // line, x 48. In the 4-Tick case the start is the plain string cell, no wavy mark follows, and
  // technique 1 adds nothing.
  const std::vector<Case> cases{
      {"裏連 from 巾 to 五 over a half note",
       {strings(0, 16, {str(13, 0, 0, 45)})},
       {mark(13, 0), cell(4, 0, 72, top - 24), mark(21, 24), mark(21, 48), mark(21, 72),
        mark(2, 48)}},
      {"流爪 from 巾 over a quarter: カ",
       {strings(0, 8, {str(13, 0, 0, 61)})},
       {mark(14, 0), cell(0, 0, 24, top - 24), mark(21, 24)}},
      {"a glissando from a lower string writes the string",
       {strings(0, 8, {str(10, 1, 0, 42)})},
       {cell(9, 1, 0), cell(1, 0, 24, top - 24), mark(21, 24)}},
      {"the 17-string koto's top string is 17",
       {strings(0, 8, {str(17, 0, 0, 51)})},
       {mark(13, 0), cell(13, 0, 24, top - 24), mark(21, 24)},
       trackOfKind(kKindKoto17)},
      {"no techniques on a glissando",
       {strings(0, 4, {str(13, 0, 1, 81)})},
       {cell(12, 0, 0), cell(0, 0, 0, top - 24)}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(listing(strip(test.events, test.track)), listing(test.expected)) << test.name;
  }
}

TEST(KotoStrip, StackingShogaAndTuplets) {
  // The shoga is set after construction, because str() leaves it empty.
  ScoreEvent sung = strings(8, 8, {str(3)});
  std::get<KotoItem>(sung.items[0]).shoga = "テン";
  // Groups sharing a position stack upward 24 px each, in order. A tuplet of 3 over 48 px places
  // its narrow cells 16 px apart, with the bracket's "3" at x 21. A 2-Tick group is half a box (12
  // px) wide. A glissando that short squeezes only its start, and its end cell goes at x −12 so
  // its right edge meets the span's end at 12, just as 72 + 24 = 96 does for a half note.
  const std::vector<Case> cases{
      {"three groups at one position climb a box each",
       {strings(0, 8, {str(1)}), strings(0, 8, {str(3)}), strings(0, 8, {str(5)}),
        strings(8, 8, {str(7)})},
       {cell(0, 0, 0), cell(2, 0, 0, top - 24), cell(4, 0, 0, top - 48), cell(6, 0, 48)}},
      {"the shoga under the grid",
       {sung},
       {cell(2, 0, 48), textCall(48, c + 38, "テン", kSmallFont)}},
      {"a triplet spreads over its length with its bracket",
       {strings(0, 8, {str(1), str(2), str(3)})},
       {narrow(0, 0, 0), narrow(1, 0, 16), narrow(2, 0, 32),
        textCall(24 - 3, c + 12 - 34 - 6, "3", kSmallFont)}},
      {"a sixteenth is half a box wide, its signs too",
       {strings(0, 2, {str(5, 1, 1)}), strings(2, 2, {str(-1)}), strings(4, 4, {str(5)})},
       {narrow(4, 1, 0), narrow(5, 4, 0), narrow(1, 4, 12), cell(4, 0, 24)}},
      {"a sixteenth glissando squeezes its start, not its end or marks",
       {strings(0, 2, {str(13, 0, 0, 45)})},
       {narrow(13, 4, 0), cell(4, 0, -12, top - 24)}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(listing(strip(test.events, test.track)), listing(test.expected)) << test.name;
  }
}

TEST(KotoStrip, LyricsPitchTrackDrawsALine) {
  // mid is the middle of a box at c - 36. Over 16 Ticks the line runs from the first box's end,
  // 24, to 96 − 1.
  const int mid = c - 36 + 12;
  const std::vector<DrawCall> expected{cell(0, 0, 0, c - 36), lineCall(24, mid, 95, mid)};
  EXPECT_EQ(listing(strip({strings(0, 16, {str(1)})}, lyricsPitch(3), true)), listing(expected));
}

TEST(KotoStrip, GridTiesAndRepeatsSpanTheBoxes) {
  // A tie over the first quarter, plus a repeat at tick 8 spanning 16 Ticks with count 2.
  Score score = scoreOf({trackOfKind(kKindKoto)}, {testing::eventOf(EventType::Tie, 0, 0, 8)});
  score.repeats.push_back({8, 16, 2});
  RecordingCanvas canvas;
  const NotationFamilyRow& row = familyRow(NotationFamily::Koto);
  row.makeRenderer(row)->drawStrip(canvas, score, 0, {960, kStripHeight}, AppSettings{});
  const std::vector<DrawCall>& calls = canvas.calls();
  // Only the presence of each call is checked, not its order or the grid's many other calls.
  const auto has = [&](const DrawCall& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  };
  EXPECT_TRUE(has(lineCall(0, c - 36, 0, c + 36))) << "measure line";
  EXPECT_TRUE(has(lineCall(1, c - 36, 1, c + 36))) << "a whole note's second line";
  EXPECT_TRUE(has(lineCall(24, c - 6, 24, c + 36))) << "half-beat line";
  EXPECT_TRUE(has(lineCall(48, c - 36, 48, c + 36))) << "quarter line";
  EXPECT_TRUE(has(lineCall(48, c - 36, 48, c + 36))) << "repeat start";
  // The tie is a cubic curve from the note's start to the next quarter at 48 px, bowing 10 px
  // below its ends.
  EXPECT_TRUE(has(BezierCall{
      {Point{0, c - 7}, Point{12, c + 3}, Point{36, c + 3}, Point{48, c - 7}}, kBlackPen}))
      << "tie";
  // The repeat bar sits just left of the repeat's start line at 48, from x 43 to 46.
  EXPECT_TRUE(has(FillRectCall{{43, c - 36, 46, c + 36}, kBlackBrush})) << "repeat bar";
}

}  // namespace
}  // namespace kanata

namespace kanata {
namespace {

TEST(KotoStrip, AChangeReachesTheNextGroupThatReadsIt) {
  // The half note at 64 may become a スクイ爪's "ス" when the note before it changes.
  const Score score =
      scoreOf({trackOfKind(kKindKoto)}, {strings(0, 8, {str(5)}), strings(64, 16, {str(5, 0, 2)})});
  const NotationFamilyRow& row = familyRow(NotationFamily::Koto);
  // Editing the first group reaches the later スクイ爪 group, whose cell depends on the string played
  // before it. The range must therefore run at least to that group's end, 64 + 16 = 80.
  const TickRange reach = row.makeRenderer(row)->redrawRange(score, 0, 0, {0, 8});
  EXPECT_EQ(reach.start, 0);
  EXPECT_GE(reach.end, 80);
  // An edit of the later group itself starts its range at 53, before the group's own position.
  EXPECT_EQ(row.makeRenderer(row)->redrawRange(score, 0, 0, {64, 80}).start, 53);
}

}  // namespace
}  // namespace kanata
