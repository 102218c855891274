/*
 * Checks the biwa's strip drawing. Each test builds a one-track score, draws track 0 on a
 * recording canvas 2000 px wide and compares the recorded calls with calls built by the helpers
 * here, which repeat the strip's geometry for triangles, numbers and press circles. isGroupLine
 * splits off the four horizontal group lines, so the cases see only what each note adds. A table
 * test checks biwaNumber directly, and the last test checks the group lines' length and the order
 * in which the repeat, tuning box, comment and tie are drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/families/biwa_marks.h"
#include "render/families/renderer_set.h"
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

// Group g's line lies at c + 45 - 30 × (g - 1): group 1 at c + 45 (the bottom line), group 3 at c
// - 15 and group 4 at c - 45 (the top line).
constexpr int c = kCentre;
// Strip blits use the sheet's screen id; the page test uses its page id.
constexpr int kSheet = kBiwaSheet.screenId;
constexpr Brush kHollow = kWhiteBrush;

// Arguments come in the cases' order, group then fret, presses, technique, fingers and extent, not
// the field order; the group goes into .string.
BiwaItem fret(int32_t group, int32_t note, int32_t press = 0, int32_t technique = 0,
              int32_t fingers = 0, int32_t extent = 0) {
  return {.note = note,
          .press = press,
          .string = group,
          .fingers = fingers,
          .technique = technique,
          .extent = extent};
}

ScoreEvent groupOf(Tick pos, Tick len, std::vector<NoteItem> items) {
  return testing::group(0, pos, len, std::move(items));
}

// A stopped note's triangle around (x, y) has an 11 px base 11 px below the point and its apex 5
// px right and 11 px above; mirrored flips it top to bottom and left to right.
DrawCall triangle(int x, int y, const Brush& brush = kHollow) {
  return PolygonCall{{{x, y + 11}, {x - 11, y + 11}, {x + 5, y - 11}}, kBlackPen, brush};
}
DrawCall mirrored(int x, int y, const Brush& brush = kHollow) {
  return PolygonCall{{{x, y - 11}, {x + 11, y - 11}, {x - 5, y + 11}}, kBlackPen, brush};
}
// The written number starts 2 px left of the note's x and 28 px above its line.
DrawCall number(int x, int y, const char* text) {
  return textCall(x - 2, y - 28, text, kTextFont);
}
// Press circles are 6 px across and start 13 px below the line; the first spans x - 9 to x - 3,
// and the second, 7 px further left, spans x - 16 to x - 10.
DrawCall circle(int x, int y, int which) {
  const int left = which == 0 ? x - 9 : x - 16;
  return EllipseCall{{left, y + 13, left + 6, y + 19}, kBlackPen, kHollow};
}

// Draws track 0's strip, 2000 px by kStripHeight, with one renderer set shared by every test here.
RecordingCanvas drawn(const Score& score) {
  static const RendererSet set(true);
  RecordingCanvas canvas;
  set.forTrack(score, 0)->drawStrip(canvas, score, 0, {2000, kStripHeight}, {});
  return canvas;
}

// The four group lines along the strip.
bool isGroupLine(const DrawCall& call) {
  const auto* line = std::get_if<LineCall>(&call);
  return line != nullptr && line->from.x == 0 && line->from.y == line->to.y &&
         (line->from.y == c - 45 || line->from.y == c - 15 || line->from.y == c + 15 ||
          line->from.y == c + 45);
}

std::vector<DrawCall> itemCalls(const Score& score) {
  std::vector<DrawCall> kept;
  for (const DrawCall& call : testing::eventCalls(drawn(score))) {
    if (!isGroupLine(call)) kept.push_back(call);
  }
  return kept;
}

TEST(BiwaStrip, GroupLinesWrittenNumbersAndMarks) {
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<DrawCall> expected;
  };
  // A single quarter at Tick 0 stands at x = 24.
  constexpr int x = 24;
  // Notes step 48 px per 8 Ticks. In the ユリ case, the second group starts at Tick 8, where the
  // first ends, and gets no triangle; the third starts at Tick 24, after the second ended at 16,
  // and does get one. 掻キ撥's line runs at the note's x + 13.
  const Case cases[] = {
      {"an open string on group 3 is a circle on the second line from the top",
       {groupOf(0, 8, {fret(3, 0)})},
       {EllipseCall{{x - 10, c - 25, x + 10, c - 5}, kBlackPen, kHollow}}},
      {"a stopped note on group 1 is a triangle on the bottom line with its number",
       {groupOf(0, 8, {fret(1, 2)})},
       {triangle(x, c + 45), number(x, c + 45, "2")}},
      {"二本指 fills the triangle; スクイ and 返シ撥 mirror it",
       {groupOf(0, 8, {fret(2, 1, 0, 0, 1)}), groupOf(8, 8, {fret(2, 1, 0, 2)}),
        groupOf(16, 8, {fret(4, 4, 0, 5, 1)})},
       {triangle(x, c + 15, kBlackBrush), number(x, c + 15, "1"), mirrored(x + 48, c + 15),
        number(x + 48, c + 15, "1"), lineCall(x + 56, c + 23, x + 62, c + 13),
        mirrored(x + 96, c - 45, kBlackBrush), number(x + 96, c - 45, "4")}},
      {"段 5 with four presses is 7 with one circle; 段 3 with two is 3 with two",
       {groupOf(0, 8, {fret(2, 5, 4)}), groupOf(8, 8, {fret(2, 3, 2)})},
       {triangle(x, c + 15), number(x, c + 15, "7"), circle(x, c + 15, 0), triangle(x + 48, c + 15),
        number(x + 48, c + 15, "3"), circle(x + 48, c + 15, 0), circle(x + 48, c + 15, 1)}},
      {"段 5: two presses are 6, seven are 9, no circles",
       {groupOf(0, 8, {fret(2, 5, 2)}), groupOf(8, 8, {fret(2, 5, 7)})},
       {triangle(x, c + 15), number(x, c + 15, "6"), triangle(x + 48, c + 15),
        number(x + 48, c + 15, "9")}},
      {"a rest above the top line; the signs below the bottom line for group 1, above otherwise",
       {groupOf(0, 8, {BiwaItem{.note = -1}}), groupOf(8, 8, {fret(1, 11)}),
        groupOf(16, 8, {fret(4, 12)})},
       {blitCall(kSheet, 2, 0, x - 15, c - 75), blitCall(kSheet, 0, 0, x + 48 - 15, c + 45),
        blitCall(kSheet, 1, 0, x + 96 - 15, c - 75)}},
      {"打チ撥 writes ×; 掻キ撥 a line to its extent group, clear of the open circle; シャン "
       "crosses its end",
       {groupOf(0, 8, {fret(1, 0, 0, 1)}), groupOf(8, 8, {fret(1, 0, 0, 4, 0, 4)}),
        groupOf(16, 8, {fret(1, 0, 0, 12, 0, 3)})},
       {EllipseCall{{x - 10, c + 35, x + 10, c + 55}, kBlackPen, kHollow},
        textCall(x - 7, c + 58, "×", kTextFont),
        EllipseCall{{x + 38, c + 35, x + 58, c + 55}, kBlackPen, kHollow},
        lineCall(x + 61, c + 45, x + 61, c - 45),
        EllipseCall{{x + 86, c + 35, x + 106, c + 55}, kBlackPen, kHollow},
        lineCall(x + 109, c + 45, x + 109, c - 15), lineCall(x + 99, c - 10, x + 119, c - 20)}},
      {"シゲ手 draws no triangle; ユリ none right after a group that ends where it starts",
       {groupOf(0, 8, {fret(3, 2, 0, 7)}), groupOf(8, 8, {fret(3, 2, 0, 8)}),
        groupOf(24, 8, {fret(3, 2, 0, 8)})},
       {number(x, c - 15, "2"), lineCall(x - 6, c - 9, x - 2, c - 21),
        lineCall(x, c - 9, x + 4, c - 21), lineCall(x + 6, c - 9, x + 10, c - 21),
        number(x + 48, c - 15, "2"),
        BezierCall{{Point{x + 56, c - 19}, Point{x + 60, c - 27}, Point{x + 64, c - 11},
                    Point{x + 68, c - 19}},
                   kBlackPen},
        triangle(x + 144, c - 15), number(x + 144, c - 15, "2"),
        BezierCall{{Point{x + 152, c - 19}, Point{x + 156, c - 27}, Point{x + 160, c - 11},
                    Point{x + 164, c - 19}},
                   kBlackPen}}},
      {"groups outside 1 to 4, frets outside 0 to 5 and items of another layout draw nothing",
       {groupOf(0, 8, {fret(0, 2)}), groupOf(8, 8, {fret(5, 2)}), groupOf(16, 8, {fret(2, 6)}),
        groupOf(24, 8, {ShakuhachiItem{}})},
       {}},
  };
  for (const Case& test : cases) {
    const Score score = scoreOf({trackOfKind(kKindBiwa)}, test.events);
    EXPECT_EQ(listing(itemCalls(score)), listing(test.expected)) << test.name;
  }
}

TEST(BiwaStrip, WrittenNumberTable) {
  // Maps (fret, presses) to (written number, circles). Off fret 5, the fret stands, the presses
  // pass through as circles, negative presses count as 0 and fret 0 takes none. On fret 5, the
  // number climbs with the presses up to 9: for example, 4 presses give 7 with one circle, and 7
  // or more give 9 with none.
  const std::vector<std::pair<std::pair<int, int>, BiwaNumber>> table{
      {{1, 0}, {1, 0}}, {{4, 1}, {4, 1}},  {{2, 2}, {2, 2}},  {{5, 0}, {5, 0}}, {{5, 1}, {5, 1}},
      {{5, 2}, {6, 0}}, {{5, 3}, {7, 0}},  {{5, 4}, {7, 1}},  {{5, 5}, {8, 0}}, {{5, 6}, {8, 1}},
      {{5, 7}, {9, 0}}, {{5, 99}, {9, 0}}, {{3, -4}, {3, 0}}, {{0, 1}, {0, 0}}};
  for (const auto& [in, out] : table) {
    EXPECT_EQ(biwaNumber(in.first, in.second), out) << in.first << " " << in.second;
  }
}

TEST(BiwaStrip, FourLinesTuningBoxTallRepeatsAndTies) {
  Score score = scoreOf({trackOfKind(kKindBiwa)}, {testing::eventOf(EventType::Tie, 0, 16, 8),
                                                   testing::comment(0, 40, "序")});
  // The tie joins group 1 to group 4, which the last check reads off its curve's ends.
  score.events.front().tieFrom = 1;
  score.events.front().tieTo = 4;
  score.tunings.push_back({.track = 0, .pos = 0});
  score.repeats.push_back({.pos = 0, .span = 32, .count = 2});
  std::vector<DrawCall> lines;
  std::vector<DrawCall> others;
  for (const DrawCall& call : testing::eventCalls(drawn(score))) {
    (isGroupLine(call) ? lines : others).push_back(call);
  }
  // Each group line is drawn once, from x = 0 to 1152, bottom line first.
  EXPECT_EQ(listing(lines),
            listing({lineCall(0, c + 45, 1152, c + 45), lineCall(0, c + 15, 1152, c + 15),
                     lineCall(0, c - 15, 1152, c - 15), lineCall(0, c - 45, 1152, c - 45)}));
  // Gives a call's index among the others, or their count when the call is missing, which the
  // assertion below catches.
  const auto at = [&](const DrawCall& call) {
    return std::find(others.begin(), others.end(), call) - others.begin();
  };
  const auto box = at(FillRectCall{{0, 0, 200, 25}, kTuningBoxBrush});
  // The comment at Tick 40 stands at x = 240 at 6 px a Tick, 90 px above the centre.
  const auto comment = at(textCall(240, c - 90, "序", kTextFont));
  // The repeat's lines and bars run across all four group lines.
  const auto line = at(lineCall(0, c - 45, 0, c + 45));
  // The repeat's bar is 3 px wide and just left of x = 0, spanning from group 4's line to group
  // 1's.
  const auto bar = at(FillRectCall{{-5, c - 45, -2, c + 45}, kBlackBrush});
  ASSERT_LT(std::max({box, comment, line, bar}), std::ssize(others));
  // The repeat comes before everything the walk draws, so the notes can knock it out; the
  // tuning box before the walk's comment.
  EXPECT_LT(std::max(line, bar), box);
  EXPECT_LT(box, comment);
  // The tie runs from below group 1's line to below group 4's.
  EXPECT_EQ(listing({others.back()}), listing({BezierCall{{Point{96, c + 65}, Point{108, c + 75},
                                                           Point{132, c - 15}, Point{144, c - 25}},
                                                          kBlackPen}}));
}

}  // namespace
}  // namespace kanata
