/*
 * Checks the shamisen strip drawing for the 文化譜, the two numeral styles and the 家庭式譜, plus how far
 * an edit's redraw reaches. Each helper builds a score with one shamisen track and draws the whole
 * strip 960 px wide onto a RecordingCanvas. Fixed background calls (beat, measure and string
 * lines, tuning boxes, the 家庭式譜 grid) are then dropped, so each expected list names only what the
 * notes themselves draw. Results are compared through listing, and each case's name is attached to
 * a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/families/notation_families.h"
#include "render/families/numeral_marks.h"
#include "render/families/shamisen_lines.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::eventOf;
using testing::isBeatLine;
using testing::kCentre;
using testing::kStripHeight;
using testing::lineCall;
using testing::listing;
using testing::scoreOf;
using testing::textCall;
using testing::trackOfKind;

// Every y below is an offset from the strip's centre line c, which is also the middle string line.
constexpr int c = kCentre;
// Style numbers as stored on the track; 1, the 家庭式譜, is declared further down.
constexpr int32_t kBunka = 0;
constexpr int32_t kKenseikai = 2;
constexpr int32_t kAoyagi = 3;

ScoreEvent notes(Tick pos, Tick len, std::vector<ShamisenItem> items) {
  return testing::group(0, pos, len, std::move(items));
}

// Arguments are (string, note), the reverse of the item's field order; a negative note is a rest.
ShamisenItem on(int32_t string, int32_t note) {
  return {.note = note, .string = string};
}

// The fixed parts of the drawing: beat lines, measure lines, the three string lines and the
// tuning boxes.
bool isFixedLine(const DrawCall& call) {
  // Tuning boxes count as fixed: their fill brush, and centred text whose box starts at y 0.
  if (isBeatLine(call)) return true;
  if (const auto* fill = std::get_if<FillRectCall>(&call)) return fill->brush == kTuningBoxBrush;
  if (const auto* text = std::get_if<TextCall>(&call)) {
    return text->direction == TextDirection::Centred && text->box.top == 0;
  }
  const auto* line = std::get_if<LineCall>(&call);
  if (line == nullptr || line->pen != kBlackPen) return false;
  // A measure line is a black vertical line spanning exactly c − 24 to c + 24, the full height of
  // the three strings.
  const bool measure = line->from.x == line->to.x && line->from.y == c - 24 && line->to.y == c + 24;
  // A string line is any black horizontal line starting at x 0.
  const bool string = line->from.y == line->to.y && line->from.x == 0;
  return measure || string;
}

std::vector<DrawCall> allCalls(int32_t style, std::vector<ScoreEvent> events,
                               const AppSettings& settings = {},
                               std::vector<TuningEntry> tunings = {}) {
  Score score = scoreOf({trackOfKind(kKindShamisen, style)}, std::move(events));
  // Tunings are set after building the score, so the numeral styles can read the tuning in effect
  // at each note's tick.
  score.tunings = std::move(tunings);
  RecordingCanvas canvas;
  const NotationFamilyRow& row = familyRow(NotationFamily::Shamisen);
  row.makeRenderer(row)->drawStrip(canvas, score, 0, {960, kStripHeight}, settings);
  return canvas.calls();
}

// Same drawing as allCalls, with every call isFixedLine accepts removed.
std::vector<DrawCall> strip(int32_t style, std::vector<ScoreEvent> events,
                            const AppSettings& settings = {},
                            std::vector<TuningEntry> tunings = {}) {
  std::vector<DrawCall> found;
  for (const DrawCall& call : allCalls(style, std::move(events), settings, std::move(tunings))) {
    if (!isFixedLine(call)) found.push_back(call);
  }
  return found;
}

// The point is the text's top-left: a one-character numeral sits 6 px left of the note centre and
// 12 px above its string, so the bottom string (c + 24) gives y c + 12, the middle c − 12 and the
// top c − 36.
DrawCall numeral(int x, int y, std::string_view text, Color color = kBlack) {
  return horizontalTextCall({x, y}, text, kShamisenNumeralFont, color);
}
DrawCall narrow(int x, int y, std::string_view text) {
  return horizontalTextCall({x, y}, text, kShamisenNarrowFont, kBlack);
}
DrawCall mark(int x, int y, std::string_view text) {
  return textCall(x, y, text, kShamisenMarkFont);
}

// A quarter at Tick 0 is centred at x = 24.
constexpr int x = 24;

// The strip runs 6 px per tick: a quarter is 8 ticks (48 px), which is why the second ● of a half
// rest sits at x + 42 = 24 + 48 − 6.
TEST(ShamisenBunkaStrip, PositionsOnTheirStrings) {
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<DrawCall> expected;
    AppSettings settings{};
  };
  ShamisenItem back = on(1, 3);
  back.stroke = 1;
  ShamisenItem marked = on(3, 0);
  marked.finger = 2;
  marked.technique = 5;
  ShamisenItem suri = on(2, 7);
  suri.technique = 3;
  const AppSettings withSuri{.shamisenSuri = true};
  // A two-character position draws each character on its own, 13 px apart: x − 13 and x. An eighth
  // (4 ticks) switches to the narrow font with one under-line, centred at 12 rather than 24.
  const std::vector<Case> cases{
      {"一の糸 position 3 is 3 on the bottom line",
       {notes(0, 8, {on(1, 3)})},
       {numeral(x - 6, c + 12, "3")}},
      {"the back stroke is green",
       {notes(0, 8, {back})},
       {numeral(x - 6, c + 12, "3", kBackStrokeGreen)}},
      {"三の糸 on the top line", {notes(0, 8, {on(3, 0)})}, {numeral(x - 6, c - 36, "0")}},
      {"a two-character position side by side",
       {notes(0, 8, {on(2, 12)})},
       {numeral(x - 13, c - 12, "1"), numeral(x, c - 12, "0")}},
      {"finger above the lines, technique below",
       {notes(0, 8, {marked})},
       {numeral(x - 6, c - 36, "0"), mark(x - 6, c - 58, "Ⅱ"), mark(x - 6, c + 40, "ス")}},
      {"スリ without the setting: the technique alone",
       {notes(0, 8, {suri})},
       {numeral(x - 6, c - 12, "6"), mark(x - 12, c + 40, "スリ")}},
      {"スリ in parentheses with the setting",
       {notes(0, 8, {suri})},
       {numeral(x - 6, c - 12, "6"), numeral(x - 15, c - 12, "(  )"), mark(x - 12, c + 40, "スリ")},
       withSuri},
      {"an eighth: the narrow form and one under-line",
       {notes(0, 4, {on(2, 1)})},
       {narrow(7, c - 10, "1"), lineCall(4, c + 10, 20, c + 10)}},
      {"a half rest: ● again a quarter on",
       {notes(0, 16, {on(2, -1)})},
       {mark(x - 6, c - 6, "●"), mark(x + 42, c - 6, "●")}},
      {"a tuplet of a half quarter stands 3 px right",
       {notes(0, 4, {on(2, 1), on(2, 2)})},
       {narrow(6, c - 10, "1"), lineCall(3, c + 10, 19, c + 10), narrow(14, c - 10, "2"),
        lineCall(11, c + 10, 27, c + 10), lineCall(4, c - 38, 4, c - 42),
        lineCall(20, c - 38, 20, c - 42), lineCall(4, c - 42, 6, c - 42),
        lineCall(20, c - 42, 18, c - 42), textCall(9, c - 48, "2", kSmallFont)}},
      {"a value below −1 draws nothing", {notes(0, 8, {on(2, -4)})}, {}},
  };
  // Each case uses its own settings, so only the スリ case with withSuri adds the parentheses.
  for (const Case& test : cases) {
    EXPECT_EQ(listing(strip(kBunka, test.events, test.settings)), listing(test.expected))
        << test.name;
  }
}

TEST(ShamisenBunkaStrip, ThreeLinesAndBothTieShapes) {
  const std::vector<DrawCall> calls = allCalls(kBunka, {});
  // An empty score still draws 160 ticks: 160 × 6 = 960.
  const int end = 6 * 160;  // the draw extent of an empty score
  for (const int y : {c - 24, c, c + 24}) {
    EXPECT_NE(std::find(calls.begin(), calls.end(), lineCall(0, y, end, y)), calls.end()) << y;
  }
  // The tie runs from string 1 (bottom line, c + 24) to string 3 (top line, c − 24); x 48 and 144
  // are ticks 8 and 24 at 6 px a tick.
  ScoreEvent arc = eventOf(EventType::Tie, 0, 8, 16);
  arc.tieFrom = 1;
  arc.tieTo = 3;
  ScoreEvent hook = arc;
  hook.tieShape = 1;
  EXPECT_EQ(listing(strip(kBunka, {arc})),
            listing({BezierCall{{Point{48, c + 24}, {72, c + 14}, {120, c - 34}, {144, c - 24}},
                                kBlackPen}}));
  EXPECT_EQ(listing(strip(kBunka, {hook})),
            listing({lineCall(48, c + 27, 144, c + 27), lineCall(144, c + 27, 144, c - 24)}));
}

// The numeral styles turn string and position into a scale degree through whichever tuning is in
// effect at the note's tick. The degree keeps its octave as dots: a low octave puts a dot to the
// left, and each higher octave puts a dot to the right. A sharp adds a # above.
TEST(ShamisenNumeralStrip, DegreesByTheTuningInEffect) {
  // Both entries use base 3; they differ only in preset and in starting tick, so a note at tick 32
  // or later reads through the 二上り.
  const TuningEntry honchoshi{.track = 0, .pos = 0, .preset = 0, .base = 3};
  const TuningEntry niagari{.track = 0, .pos = 32, .preset = 1, .base = 3};
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<DrawCall> expected;
  };
  ShamisenItem fingered = on(2, 0);
  fingered.finger = 3;
  fingered.technique = 5;
  const std::vector<Case> cases{
      {"本調子: open 二の糸 is index 5, a 3",
       {notes(0, 8, {on(2, 0)})},
       {numeral(x - 6, c - 12, "3")}},
      {"二上り from Tick 32: open 二の糸 is index 7, a 4 sharp",
       {notes(32, 8, {on(2, 0)})},
       {numeral(192 + x - 6, c - 12, "4"), textCall(192 + x - 11, c - 22, "#", kTextFont)}},
      {"open 一の糸: the low 7 with its dot left",
       {notes(0, 8, {on(1, 0)})},
       {numeral(x - 6, c + 12, "7"), textCall(x - 17, c + 4, "・", kDotFont)}},
      {"三の糸 position 1: index 13, one dot right",
       {notes(0, 8, {on(3, 1)})},
       {numeral(x - 6, c - 36, "1"), textCall(x + 11, c - 44, "・", kDotFont)}},
      {"三の糸 position 13: index 25, two dots right",
       {notes(0, 8, {on(3, 13)})},
       {numeral(x - 6, c - 36, "1"), textCall(x + 11, c - 44, "・", kDotFont),
        textCall(x + 17, c - 44, "・", kDotFont)}},
      {"finger as a kanji digit, スクイ as ∨",
       {notes(0, 8, {fingered})},
       {numeral(x - 6, c - 12, "3"), textCall(x - 4, c - 34, "三", kDotFont),
        textCall(x - 5, c - 20, "∨", kDotFont)}},
      {"a rest is 0", {notes(0, 8, {on(2, -1)})}, {numeral(x - 6, c - 12, "0")}},
  };
  // Both tunings go into every case; only the note's tick decides which one applies.
  for (const Case& test : cases) {
    EXPECT_EQ(listing(strip(kAoyagi, test.events, {}, {honchoshi, niagari})),
              listing(test.expected))
        << test.name;
  }
}

TEST(ShamisenNumeralStrip, StringLinesOnlyForAoyagi) {
  // Counts horizontal black lines, the string lines, while a note is present.
  const auto stringLines = [](int32_t style) {
    int count = 0;
    for (const DrawCall& call : allCalls(style, {notes(0, 8, {on(2, 0)})})) {
      const auto* line = std::get_if<LineCall>(&call);
      if (line != nullptr && line->from.y == line->to.y && line->pen == kBlackPen) ++count;
    }
    return count;
  };
  EXPECT_EQ(stringLines(kAoyagi), 3);
  EXPECT_EQ(stringLines(kKenseikai), 0);
  // The same note reads the same in both.
  EXPECT_EQ(listing(strip(kKenseikai, {notes(0, 8, {on(2, 0)})})),
            listing({numeral(x - 6, c - 12, "3")}));
}

}  // namespace
}  // namespace kanata

namespace kanata {
namespace {

constexpr int32_t kKateishiki = 1;

// The 家庭式譜's calls after its grid (lines between c − 6 and c + 6) and beat lines.
std::vector<DrawCall> kateishiki(std::vector<ScoreEvent> events, Track track = {}) {
  // A default Track has kind 0, which marks "no track given"; the 家庭式譜 shamisen track then stands
  // in.
  if (track.kind == 0) track = testing::trackOfKind(kKindShamisen, kKateishiki);
  const Score score = testing::scoreOf({track}, std::move(events));
  RecordingCanvas canvas;
  const NotationFamilyRow& row = familyRow(NotationFamily::Shamisen);
  row.makeRenderer(row)->drawStrip(canvas, score, 0, {960, testing::kStripHeight}, AppSettings{});
  std::vector<DrawCall> found;
  for (const DrawCall& call : canvas.calls()) {
    const auto* line = std::get_if<LineCall>(&call);
    // Grid lines are the ones lying within c − 6 to c + 6. Those, beat lines and knockouts are
    // dropped, leaving only the blitted cells and extra lines.
    const bool grid = line != nullptr && line->from.y >= c - 6 && line->to.y <= c + 6 &&
                      line->from.y >= c - 6 && line->to.y >= c - 6;
    if (!testing::isBeatLine(call) && !grid && !testing::isKnockout(call)) found.push_back(call);
  }
  return found;
}

// Cells are 24 px squares on the screen sheet. Row 0 is 三の糸, 1 is 二の糸, 2 is 一の糸, and the column is
// the position. Row 3 holds the symbols: technique marks, fingers, rests and the half-note circle.
DrawCall cell(int column, int row, int left, int y) {
  return testing::blitCall(kShamisenSheet.screenId, column, row, left, y, 24);
}

ShamisenItem played(int32_t string, int32_t note, int32_t technique = 0, int32_t finger = 0) {
  return {.note = note, .string = string, .technique = technique, .finger = finger};
}

TEST(ShamisenKateishikiStrip, CellsAndSubstitutes) {
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<DrawCall> expected;
  };
  const int top = c;  // k = 12: the box from c to c + 24
  // The second group at tick 8 is drawn at left 48 (8 × 6). Its technique cell depends on the note
  // before it: the same note gives one large symbol in place of the numeral, and a new note gives
  // its numeral with a small symbol laid over it.
  const std::vector<Case> cases{
      {"三の糸 open is the Arabic 1 of row 0", {notes(0, 8, {played(3, 0)})}, {cell(0, 0, 0, top)}},
      {"一の糸 open is row 2", {notes(0, 8, {played(1, 0)})}, {cell(0, 2, 0, top)}},
      {"二の糸 position 14 is column 14 of row 1",
       {notes(0, 8, {played(2, 14)})},
       {cell(14, 1, 0, top)}},
      {"a repeated note with ハジキ is the large inverted V",
       {notes(0, 8, {played(2, 5)}), notes(8, 8, {played(2, 5, 1)})},
       {cell(5, 1, 0, top), cell(9, 3, 48, top)}},
      {"ハジキ on a new note lays the small V over the numeral",
       {notes(0, 8, {played(2, 5)}), notes(8, 8, {played(3, 5, 1)})},
       {cell(5, 1, 0, top), cell(5, 0, 48, top), cell(13, 3, 48, top)}},
      {"a repeated note with スクイ is the large ス",
       {notes(0, 8, {played(3, 2)}), notes(8, 8, {played(3, 2, 5)})},
       {cell(2, 0, 0, top), cell(10, 3, 48, top)}},
      {"ウチ lays the small ウ over the numeral",
       {notes(0, 8, {played(3, 2, 2)})},
       {cell(2, 0, 0, top), cell(14, 3, 0, top)}},
      {"オシ adds nothing", {notes(0, 8, {played(3, 2, 6)})}, {cell(2, 0, 0, top)}},
      {"a first スリ falls: only the slide",
       {notes(0, 8, {played(3, 4, 3)})},
       {cell(12, 3, 0, top)}},
      {"スリ up from a lower note",
       {notes(0, 8, {played(3, 2)}), notes(8, 8, {played(3, 4, 3)})},
       {cell(2, 0, 0, top), cell(11, 3, 48, top)}},
      {"コキ down from a higher note",
       {notes(0, 8, {played(3, 4)}), notes(8, 8, {played(3, 2, 4)})},
       {cell(4, 0, 0, top), cell(12, 3, 48, top)}},
      {"finger 2 is 中 one box above",
       {notes(0, 8, {played(3, 0, 0, 2)})},
       {cell(0, 0, 0, top), cell(6, 3, 0, top - 24)}},
      {"a half note: the dotted circle a quarter on",
       {notes(0, 16, {played(3, 0)})},
       {cell(0, 0, 0, top), cell(2, 3, 48, top)}},
      {"a quarter rest on the grid is the circle",
       {notes(0, 8, {played(2, -1)})},
       {cell(0, 3, 0, top)}},
      {"an eighth rest is the triangle", {notes(4, 4, {played(2, -1)})}, {cell(1, 3, 24, top)}},
      {"groups at one position climb 16 px each",
       {notes(0, 8, {played(3, 0)}), notes(0, 8, {played(2, 0)}), notes(0, 8, {played(1, 0)})},
       {cell(0, 0, 0, top), cell(0, 1, 0, top - 16), cell(0, 2, 0, top - 32)}},
  };
  // Every case uses the default 家庭式譜 track.
  for (const Case& test : cases) {
    EXPECT_EQ(listing(kateishiki(test.events)), listing(test.expected)) << test.name;
  }
}

TEST(ShamisenKateishikiStrip, LyricsPitchTrackHigherWithALine) {
  Track lyricsPitch;
  lyricsPitch.kind = kKindLyricsPitch;
  lyricsPitch.subKind = 2;
  // With this lyrics-pitch track, the cell box sits at c − 36 instead of c. The half note draws a
  // line through the box's middle (top + 12) where it would otherwise draw the dotted circle.
  const int top = c - 36;  // k = −24
  EXPECT_EQ(listing(kateishiki({notes(0, 16, {played(3, 0)})}, lyricsPitch)),
            listing({cell(0, 0, 0, top), lineCall(24, top + 12, 95, top + 12)}));
}

TEST(ShamisenKateishikiStrip, RedrawReachesTheNextGroup) {
  const Score score = testing::scoreOf({testing::trackOfKind(kKindShamisen, kKateishiki)},
                                       {notes(0, 8, {played(3, 0)}), notes(64, 8, {played(3, 0)})});
  const NotationFamilyRow& row = familyRow(NotationFamily::Shamisen);
  // Editing ticks 0 to 8 must also redraw the group at tick 64, because a 家庭式譜 cell can change
  // with the note before it, as the repeated-note and スリ cases show.
  const TickRange range = row.makeRenderer(row)->redrawRange(score, 0, 0, {0, 8});
  EXPECT_TRUE(range.contains(64));
  // The 文化譜 keeps no such link.
  const Score bunka = testing::scoreOf({testing::trackOfKind(kKindShamisen, 0)},
                                       {score.events.begin(), score.events.end()});
  EXPECT_FALSE(row.makeRenderer(row)->redrawRange(bunka, 0, 0, {0, 8}).contains(64));
}

}  // namespace
}  // namespace kanata
