// The narimono strip on recorded calls: the grid, the drums' cells, the calls, the links and the
// decorations as this family places them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/families/narimono_lines.h"
#include "render/families/notation_families.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::blitCall;
using testing::kCentre;
using testing::kStripHeight;
using testing::lineCall;
using testing::listing;
using testing::scoreOf;
using testing::textCall;
using testing::trackOfKind;

// c is the strip's centre line; every expected y below is an offset from it, and the grid's four
// lines span c − 90 to c + 90 in 30 px rows.
constexpr int c = kCentre;
// Cells come from the sheet's screen id, so the expected blits name the on-screen copy of the
// narimono sheet.
constexpr int kSheet = kNarimonoSheet.screenId;
// One-pixel pens in the two line colours, matching the pens the expected cross-row and wavy links
// are drawn with.
constexpr Pen kRedPen{kNarimonoRed, 1};
constexpr Pen kGreenPen{kNarimonoGreen, 1};

// Each item is read in the cases below as {line, stroke, link}; the whole group sits on track 0, 8
// Ticks long, retyped as a narimono note.
ScoreEvent strokes(Tick pos, std::vector<NarimonoItem> items) {
  ScoreEvent e = testing::group(0, pos, 8, std::move(items));
  e.type = EventType::NarimonoNote;
  return e;
}

// textValue picks the row the comment is written by: 0 to 3 the call rows, 4 below the grid at c +
// 50, 5 the strip's top at y = 0.
ScoreEvent lineComment(Tick pos, int32_t textValue, std::string text) {
  ScoreEvent e = testing::comment(0, pos, std::move(text));
  e.textValue = textValue;
  return e;
}

// The grid: rules across the drawing from x = 0 and the vertical rules over the four lines.
bool isGridLine(const DrawCall& call) {
  // A link at x = 0 from c − 66 to c − 54 is not taken for a rule, because only verticals spanning
  // exactly c − 90 to c + 90 count.
  const auto* line = std::get_if<LineCall>(&call);
  if (line == nullptr) return false;
  const bool across = line->from.x == 0 && line->from.y == line->to.y;
  const bool rule = line->from.x == line->to.x && line->from.y == c - 90 && line->to.y == c + 90;
  return across || rule;
}

// Every call of the strip is kept, grid and beat lines included; the repeat and grid tests need
// them all.
std::vector<DrawCall> stripCalls(const Score& score) {
  RecordingCanvas canvas;
  const NotationFamilyRow& row = familyRow(NotationFamily::Narimono);
  row.makeRenderer(row)->drawStrip(canvas, score, 0, {960, kStripHeight}, AppSettings{});
  return canvas.calls();
}

// The white gaps the grid's rules leave around the glyphs and texts drawn over them.
bool isKnockout(const DrawCall& call) {
  // Only white fills are knockouts, so the repeat sign's black bars are never filtered here.
  const auto* fill = std::get_if<FillRectCall>(&call);
  return fill != nullptr && fill->brush == kWhiteBrush;
}

// What the events put on the strip, without the beat lines and the grid.
std::vector<DrawCall> strip(std::vector<ScoreEvent> events, std::vector<Track> more = {}) {
  // The narimono track of style 7 is always track 0; extra tracks such as the lyrics track follow
  // it.
  std::vector<Track> tracks{trackOfKind(kKindNarimono, 7)};
  tracks.insert(tracks.end(), more.begin(), more.end());
  std::vector<DrawCall> found;
  for (const DrawCall& call : stripCalls(scoreOf(std::move(tracks), std::move(events)))) {
    // A repeat's full-height rules would also be dropped by isGridLine, which is why the repeat
    // check reads stripCalls directly.
    if (!testing::isBeatLine(call) && !isGridLine(call) && !isKnockout(call)) found.push_back(call);
  }
  return found;
}

// A Tick is 6 px and a cell starts 15 px left of its position, one 30 px row per step down from c
// − 90: cell(3, 0, 8) is at x = 33, top c − 90.
DrawCall cell(int column, int row, Tick pos) {
  return blitCall(kSheet, column, row, 6 * pos - 15, c - 90 + 30 * row);
}

// Texts stand at exactly 6·pos with no offset, so "ヤア" at Tick 16 is at x = 96.
DrawCall text(int x, int y, std::string_view s, Color colour, const Font& font = kTextFont) {
  return horizontalTextCall({x, y}, s, font, colour);
}

struct Case {
  const char* name;
  std::vector<ScoreEvent> events;
  std::vector<DrawCall> expected;
};

// Comparing listings makes a failing case print both sequences, tagged with the case's name.
void expectCases(const std::vector<Case>& cases) {
  for (const Case& test : cases) {
    EXPECT_EQ(listing(strip(test.events)), listing(test.expected)) << test.name;
  }
}

TEST(NarimonoStrip, DrumCellsAndCallsStandInTheirLinesRow) {
  expectCases({
      {"大鼓 ○: row 0, top at c − 90", {strokes(8, {{1, 4, 0}})}, {cell(3, 0, 8)}},
      {"小鼓, the half-filled circle: row 1 at c − 60", {strokes(8, {{2, 6, 0}})}, {cell(5, 1, 8)}},
      {"太鼓右 ス: row 2 at c − 30", {strokes(8, {{3, 16, 0}})}, {cell(15, 2, 8)}},
      {"太鼓左 レン: row 3 at c", {strokes(8, {{4, 17, 0}})}, {cell(16, 3, 8)}},
      {"every item at the group's position, no bracket",
       {strokes(16, {{1, 1, 0}, {3, 3, 0}, {7, 2, 0}})},
       {cell(0, 0, 16), cell(2, 2, 16), text(96, c - 25, "ヤア", kNarimonoGreen)}},
      {"a 小鼓 call: stroke 3 writes ヤ in red at c − 55",
       {strokes(8, {{6, 3, 0}})},
       {text(48, c - 55, "ヤ", kNarimonoRed)}},
      {"a stroke beyond the line's calls writes an empty text",
       {strokes(8, {{6, 12, 0}})},
       {text(48, c - 55, "", kNarimonoRed)}},
      {"大鼓 calls in black at c − 85",
       {strokes(0, {{5, 10, 0}})},
       {text(0, c - 85, "ハホンヤア", kBlack)}},
      {"太鼓左 calls in green at c + 5",
       {strokes(0, {{8, 7, 0}})},
       {text(0, c + 5, "ハヲ", kNarimonoGreen)}},
      {"lines 0 and 9, strokes off the sheet: nothing",
       {strokes(8, {{0, 1, 0}, {9, 1, 0}, {1, 0, 0}, {4, 18, 0}})},
       {}},
  });
}

// A straight link runs from the earlier cell's x + 9 to the later cell's x − 9 at the row's
// middle: Ticks 0 and 16 give 9 to 87 at c − 75, and Ticks 0 and 2 would give 9 to 3, so none is
// drawn.
TEST(NarimonoStrip, LinksRunToTheLatestStrokeOfTheLineOrPair) {
  expectCases({
      {"line 3 with link 3 and no earlier item on line 3 draws no link, even if line 4 has one",
       {strokes(0, {{4, 1, 0}}), strokes(8, {{3, 1, 3}})},
       {cell(0, 3, 0), cell(0, 2, 8)}},
      {"link 3: straight along its own line, each end 9 px into the gap",
       {strokes(0, {{1, 4, 0}}), strokes(16, {{1, 4, 3}})},
       {cell(3, 0, 0), lineCall(9, c - 75, 87, c - 75), cell(3, 0, 16)}},
      {"link 1: the pair's later stroke",
       {strokes(0, {{2, 1, 0}}), strokes(8, {{1, 4, 0}}), strokes(16, {{1, 4, 1}})},
       {cell(0, 1, 0), cell(3, 0, 8), lineCall(57, c - 75, 87, c - 75), cell(3, 0, 16)}},
      {"link 1 with both of the pair at one position: the pair's first line",
       {strokes(0, {{2, 1, 0}, {1, 1, 0}}), strokes(16, {{2, 1, 1}})},
       {cell(0, 1, 0), cell(0, 0, 0), lineCall(8, c - 73, 88, c - 47, kRedPen), cell(0, 1, 16)}},
      {"link 4: wavy under its own line",
       {strokes(0, {{3, 3, 0}}), strokes(16, {{3, 3, 4}})},
       {cell(2, 2, 0),
        BezierCall{{Point{9, c - 9}, Point{28, c}, Point{67, c}, Point{87, c - 9}}, kGreenPen},
        cell(2, 2, 16)}},
      {"link 2 to the other hand: an S",
       {strokes(0, {{4, 3, 0}}), strokes(16, {{3, 3, 2}})},
       {cell(2, 3, 0),
        BezierCall{{Point{8, c + 13}, Point{48, c + 13}, Point{48, c - 13}, Point{88, c - 13}},
                   kGreenPen},
        cell(2, 2, 16)}},
      {"an earlier item of the same group is a target",
       {strokes(0, {{1, 1, 0}, {2, 1, 1}})},
       {cell(0, 0, 0), lineCall(0, c - 66, 0, c - 54, kRedPen), cell(0, 1, 0)}},
      {"cells too close for a stroke between them: no link",
       {strokes(0, {{1, 1, 0}}), strokes(2, {{1, 1, 3}})},
       {cell(0, 0, 0), cell(0, 0, 2)}},
      {"calls and strokes off the sheet are no targets",
       {strokes(0, {{5, 1, 0}, {1, 40, 0}}), strokes(16, {{1, 1, 3}})},
       {text(0, c - 85, "イヤ", kBlack), cell(0, 0, 16)}},
  });
}

// textValue 6 names no row, so "g" draws nothing.
TEST(NarimonoStrip, CommentsByTheirLineRepeatsAcrossTheGridLyricsBelowIt) {
  expectCases({
      {"comments by textValue",
       {lineComment(0, 0, "a"), lineComment(0, 1, "b"), lineComment(0, 2, "c"),
        lineComment(0, 3, "d"), lineComment(0, 4, "e"), lineComment(0, 5, "f"),
        lineComment(0, 6, "g")},
       {text(0, c - 85, "a", kBlack), text(0, c - 55, "b", kNarimonoRed),
        text(0, c - 25, "c", kNarimonoGreen), text(0, c + 5, "d", kNarimonoGreen),
        text(0, c + 50, "e", kBlack), text(0, 0, "f", kBlack)}},
  });
  // The repeat's calls follow the grid's.
  Score repeated = scoreOf({trackOfKind(kKindNarimono, 7)}, {});
  // The repeat's calls are taken as whatever follows the bare score's call count, which holds only
  // while adding the repeat leaves the earlier calls unchanged.
  const std::size_t before = stripCalls(repeated).size();
  // The repeat spans Ticks 8 to 24: rules at x = 48 and 144, each with a 3 px black bar outside
  // it, and the count text at the start's x, y = 0.
  repeated.repeats = {{.pos = 8, .span = 16, .count = 3}};
  const std::vector<DrawCall> all = stripCalls(repeated);
  const std::vector<DrawCall> repeat(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  EXPECT_EQ(listing(repeat), listing({lineCall(48, c - 90, 48, c + 90),
                                      FillRectCall{{43, c - 90, 46, c + 90}, kBlackBrush},
                                      lineCall(144, c - 90, 144, c + 90),
                                      FillRectCall{{147, c - 90, 150, c + 90}, kBlackBrush},
                                      textCall(48, 0, "3回繰り返し", kSmallFont)}));
  // The syllable is placed on track 1, the lyrics track passed through `more`, and is written 15
  // px above the strip's bottom edge.
  ScoreEvent syllable = testing::lyric(1, 8, "は");
  EXPECT_EQ(listing(strip({syllable}, {trackOfKind(kKindLyrics)})),
            listing({text(48, kStripHeight - 35 + 20, "は", kBlack)}));
}

// Six horizontals come first, the outer double rules at ±90 and ±95 and the dotted ones at ±30;
// then one rule every 8 Ticks, dashed at Tick 0 and black after.
TEST(NarimonoStrip, GridOfDoubleAndDottedRulesWithARuleEveryQuarter) {
  const Score empty = scoreOf({trackOfKind(kKindNarimono, 7)}, {});
  std::vector<DrawCall> grid;
  for (const DrawCall& call : stripCalls(empty)) {
    if (!testing::isBeatLine(call)) grid.push_back(call);
  }
  // An empty score draws to Tick 160: rules at Ticks 0 to 152.
  ASSERT_EQ(grid.size(), 6u + 20u);
  // Only the first rule at x = 0 is dashed; the next at Tick 8 is x = 48 with the black pen.
  EXPECT_EQ(listing({grid.begin(), grid.begin() + 8}),
            listing({lineCall(0, c - 95, 960, c - 95), lineCall(0, c - 90, 960, c - 90),
                     lineCall(0, c + 90, 960, c + 90), lineCall(0, c + 95, 960, c + 95),
                     lineCall(0, c - 30, 960, c - 30, kNarimonoDottedPen),
                     lineCall(0, c + 30, 960, c + 30, kNarimonoDottedPen),
                     lineCall(0, c - 90, 0, c + 90, kNarimonoDashedPen),
                     lineCall(48, c - 90, 48, c + 90, kBlackPen)}));
  // 20 rules cover Ticks 0 to 152, and the last at Tick 152 is 6 × 152 = 912 px.
  EXPECT_EQ(describe(grid.back()), describe(lineCall(912, c - 90, 912, c + 90)));
}

TEST(NarimonoStrip, AChangeRedrawsFromTheStrokesItsLinksMayReachToTheEnd) {
  const Score score =
      scoreOf({trackOfKind(kKindNarimono, 7), trackOfKind(kKindShakuhachi)},
              {strokes(40, {{3, 1, 0}}), strokes(64, {{1, 1, 0}}), strokes(96, {{2, 1, 1}})});
  const NotationFamilyRow& row = familyRow(NotationFamily::Narimono);
  // The same renderer answers every redrawRange call below, so nothing in it depends on a fresh
  // instance.
  const auto renderer = row.makeRenderer(row);
  // Before Tick 96 the latest strokes are at 40 and 64: a link from there may reach back to 40,
  // and any later link to the changed stroke.
  EXPECT_EQ(renderer->redrawRange(score, 0, 0, {96, 97}), TickRange::from(38));
  // Nothing before the change: its own ink, to the end.
  EXPECT_EQ(renderer->redrawRange(score, 0, 0, {40, 41}).end, TickRange::from(0).end);
  // Only an upper bound on the start is checked, as the stroke's own ink begins left of its
  // position.
  EXPECT_LE(renderer->redrawRange(score, 0, 0, {40, 41}).start, 40);
  // With 1 in place of 0 as the third argument, the index of the shakuhachi track, no range is
  // asked for.
  EXPECT_TRUE(renderer->redrawRange(score, 0, 1, {96, 97}).empty());
}

}  // namespace
}  // namespace kanata
