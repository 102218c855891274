/*
 * Checks how a sanshin track draws on the screen strip. Each item becomes a blit from the sanshin
 * screen sheet: the full upper cell on a beat, or the 25-px lower cell elsewhere. Chord runs stand
 * side by side under a double line, and finger and string numbers are written as text. Each test
 * builds a one-track score with scoreOf and draws it through drawn(). It compares listings of the
 * recorded calls with calls made by the upper, lower, narrow and runLines helpers. isGrid lets the
 * item tests drop the beat-box lines and lets the grid test count them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// c is the strip's centre line; the default y of every helper below is measured from it.
constexpr int c = kCentre;
constexpr int kSheet = kSanshinSheet.screenId;
// The sheet row that holds rests, technique corners and the repeat bracket cells.
constexpr int kMarks = kSanshinMarkRow;

// A negative note marks a rest, as kRest below shows.
SanshinItem on(int32_t string, int32_t note, int32_t variant = 0, int32_t technique = 0) {
  return {.note = note, .variant = variant, .string = string, .technique = technique};
}
constexpr SanshinItem kRest{.note = -1};

ScoreEvent groupOf(Tick pos, Tick len, std::vector<NoteItem> items) {
  return testing::group(0, pos, len, std::move(items));
}

// A full-size cell through blitCall's default size, placed 15 px above the centre line.
DrawCall upper(int column, int row, int x, int y = c - 15) {
  return blitCall(kSheet, column, row, x, y);
}
// The lower cells lie kSanshinLowerRowOffset rows down the same sheet, are 25 × 25 px and sit 2 px
// lower than the upper cells.
DrawCall lower(int column, int row, int x, int y = c - 13) {
  return BlitCall{kSheet, {column, row + kSanshinLowerRowOffset, 25, 25}, {x, y}};
}
// A lower cell squeezed to 20 px in a run of three.
DrawCall narrow(int column, int row, int x, int y = c - 13) {
  // The same 25-px source cell drawn into a 20 × 25 destination, so the canvas records a scaled
  // blit, not a plain one.
  return ScaledBlitCall{
      kSheet, {column, row + kSanshinLowerRowOffset, 25, 25}, {x, y, x + 20, y + 25}};
}
// The double line over a character of a chord run written at x′ = x.
std::vector<DrawCall> runLines(int x, int width) {
  // Two 1-px lines one pixel apart; for a 25-px cell at x = 66 they run from 70 to 93.
  return {lineCall(x + 4, c - 15, x + 2 + width, c - 15),
          lineCall(x + 4, c - 14, x + 2 + width, c - 14)};
}

RecordingCanvas drawn(const Score& score) {
  // Built once with true; the page tests build their set with false.
  static const RendererSet set(true);
  RecordingCanvas canvas;
  // A strip 2000 px long with default settings, drawn for track 0.
  set.forTrack(score, 0)->drawStrip(canvas, score, 0, {2000, kStripHeight}, {});
  return canvas;
}

// The beat boxes: lines along the strip at c − 45, c − 20 and c + 22, walls from c − 20 to c + 22.
bool isGrid(const DrawCall& call) {
  const auto* line = std::get_if<LineCall>(&call);
  // Only black-pen lines can be grid lines, so lines drawn with any other pen always count as item
  // calls.
  if (line == nullptr || line->pen != kBlackPen) return false;
  // A line along the strip must start at x = 0 and lie on one of the three box heights. A wall
  // must span exactly c − 20 to c + 22.
  const bool along = line->from.y == line->to.y && line->from.x == 0 &&
                     (line->from.y == c - 45 || line->from.y == c - 20 || line->from.y == c + 22);
  const bool wall = line->from.x == line->to.x && line->from.y == c - 20 && line->to.y == c + 22;
  return along || wall;
}

std::vector<DrawCall> itemCalls(const Score& score) {
  std::vector<DrawCall> kept;
  // eventCalls narrows the recording first; isGrid then removes the box lines from what is left.
  for (const DrawCall& call : testing::eventCalls(drawn(score))) {
    if (!isGrid(call)) kept.push_back(call);
  }
  return kept;
}

std::vector<DrawCall> joined(std::initializer_list<std::vector<DrawCall>> parts) {
  std::vector<DrawCall> all;
  for (const auto& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(SanshinStrip, UpperAndLowerCellsRunsAndMarks) {
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<DrawCall> expected;
  };
  // At 6 px a Tick plus a 10-px margin, the quarter at Tick 8 lands at 48 + 10. The eighth at Tick
  // 4 lands at 24 + 10, and a lower cell adds 2. A run of two at Tick 8 sets its cells at 58 + 8
  // and 58 − 7. A run of three at Tick 0 sets them at 26, 11 and −4, in 20-px narrow cells.
  const Case cases[] = {
      {"a quarter on 男絃 on the grid is the upper cell of row 6",
       {groupOf(8, 8, {on(1, 0)})},
       {upper(0, 6, 48 + 10)}},
      {"the second eighth of a beat is the 25-px lower cell of the same row",
       {groupOf(0, 4, {on(1, 0)}), groupOf(4, 4, {on(1, 0)})},
       {upper(0, 6, 10), lower(0, 6, 24 + 10 + 2)}},
      {"rows by string and variant: 女絃 rows 0–2, 中絃 3–5",
       {groupOf(0, 8, {on(3, 12, 0)}), groupOf(8, 8, {on(3, 9, 1)}), groupOf(16, 8, {on(2, 5, 2)})},
       {upper(12, 0, 10), upper(9, 1, 58), upper(5, 5, 106)}},
      {"a run of two: 25 px wide at x + 8 and x − 7 with the double line",
       {groupOf(8, 8, {on(1, 0)}), groupOf(8, 8, {on(3, 0)})},
       joined({{lower(0, 6, 66 + 2)}, runLines(66, 25), {lower(0, 0, 51 + 2)}, runLines(51, 25)})},
      {"a run of three: x + 16, x + 1 and x − 14",
       {groupOf(0, 8, {on(1, 0)}), groupOf(0, 8, {on(2, 0)}), groupOf(0, 8, {on(3, 0)})},
       joined({{narrow(0, 6, 26 + 2)},
               runLines(26, 20),
               {narrow(0, 3, 11 + 2)},
               runLines(11, 20),
               {narrow(0, 0, -4 + 2)},
               runLines(-4, 20)})},
      {"a rest is ○ with its technique corner over it",
       {groupOf(0, 8, {kRest}), groupOf(8, 8, {SanshinItem{.note = -1, .technique = 1}})},
       {upper(0, kMarks, 10), upper(0, kMarks, 58), upper(5, kMarks, 58)}},
      {"techniques 1 to 4 lay their corner over the upper and the lower cell",
       {groupOf(0, 8, {on(1, 2, 0, 2)}), groupOf(12, 4, {on(1, 2, 0, 4)})},
       {upper(2, 6, 10), upper(6, kMarks, 10), lower(2, 6, 72 + 10 + 2),
        lower(8, kMarks, 72 + 10 + 2)}},
      {"押下 is small even on the grid, with two lines under it; 小弾 is small",
       {groupOf(0, 8, {on(2, 4, 0, 6)}), groupOf(8, 8, {on(2, 4, 0, 7)})},
       {lower(4, 3, 12), lineCall(14, c + 15, 37, c + 15), lineCall(14, c + 16, 37, c + 16),
        lower(4, 3, 60)}},
      {"開音 writes Ｖ at the end of the item's span",
       {groupOf(0, 8, {on(3, 0, 0, 5)}), groupOf(12, 4, {on(3, 0, 0, 5)})},
       {upper(0, 0, 10), textCall(10 + 48 - 14, c + 7, "Ｖ", kTextFont), lower(0, 0, 84),
        textCall(82 + 24 - 14, c + 7, "Ｖ", kTextFont)}},
      {"finger and string number",
       {groupOf(0, 8, {SanshinItem{.note = 3, .string = 2, .finger = 2, .mark = 1}})},
       {upper(3, 3, 10), textCall(12, c + 8, "２", kTextFont),
        textCall(22, c + 8, "Ⅱ", kTextFont)}},
      {"values off the sheet and items of another layout draw nothing",
       {groupOf(0, 8, {on(1, 25)}), groupOf(8, 8, {on(4, 0)}), groupOf(16, 8, {on(1, 0, 3)}),
        groupOf(24, 8, {on(1, -2)}), groupOf(32, 8, {ShakuhachiItem{}})},
       {}},
  };
  // Each case gets its own fresh one-track score, so no case sees another's events.
  for (const Case& test : cases) {
    const Score score = scoreOf({trackOfKind(kKindSanshin)}, test.events);
    EXPECT_EQ(listing(itemCalls(score)), listing(test.expected)) << test.name;
  }
}

// Three groups at one position fill a run. The fourth starts a new one and, being alone, draws as
// an upper cell at the plain x of 10.
TEST(SanshinStrip, AFourthGroupAtOnePositionStartsANewRun) {
  const Score score =
      scoreOf({trackOfKind(kKindSanshin)}, {groupOf(0, 8, {on(1, 0)}), groupOf(0, 8, {on(1, 1)}),
                                            groupOf(0, 8, {on(1, 2)}), groupOf(0, 8, {on(1, 3)})});
  std::vector<DrawCall> blits;
  for (const DrawCall& call : itemCalls(score)) {
    // Dropping every line removes the run lines along with the grid, leaving the four cells.
    if (!std::holds_alternative<LineCall>(call)) blits.push_back(call);
  }
  EXPECT_EQ(listing(blits),
            listing({narrow(0, 6, 28), narrow(1, 6, 13), narrow(2, 6, -2), upper(3, 6, 10)}));
}

TEST(SanshinStrip, GridTuningBoxRepeatsAndTies) {
  Score score = scoreOf({trackOfKind(kKindSanshin)}, {testing::comment(0, 0, "本調子"),
                                                      testing::eventOf(EventType::Breath, 0, 8),
                                                      testing::eventOf(EventType::Tie, 0, 16, 8)});
  // back() is the tie, the last event pushed; it runs from string 1 to string 3.
  score.events.back().tieFrom = 1;
  score.events.back().tieTo = 3;
  score.tunings.push_back({.track = 0, .pos = 0});
  // Two repeats of 32 Ticks each, one drawn with the circle style and one with the triangle style,
  // back to back.
  score.repeats.push_back({.pos = 0, .span = 32, .count = 3, .style = RepeatMarkStyle::Circle});
  score.repeats.push_back({.pos = 32, .span = 32, .count = 2, .style = RepeatMarkStyle::Triangle});
  const RecordingCanvas canvas = drawn(score);
  std::vector<DrawCall> calls;
  int walls = 0;
  int along = 0;
  for (const DrawCall& call : testing::eventCalls(canvas)) {
    if (!isGrid(call)) {
      calls.push_back(call);
    } else if (std::get<LineCall>(call).from.x == 0 && std::get<LineCall>(call).to.x > 0) {
      ++along;
    } else {
      ++walls;
    }
  }
  EXPECT_EQ(along, 3);
  // The last repeat ends at Tick 64, so the draw extent is 224: a wall every beat up to it.
  EXPECT_EQ(walls, 224 / 8 + 1);
  // The sixth non-grid call must be a fill; it is the tuning box, 200 × 25 px at the strip's top.
  const auto* box = std::get_if<FillRectCall>(&calls.at(4));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->box, (Rect{0, 0, 200, 25}));
  // Before the walk the bracket cells (no count text, no bars) and the tuning box; then the
  // comment and the tie from 男絃's height to 女絃's; no breath mark.
  const std::vector<DrawCall> expected{
      upper(3, kMarks, 0, c - 50),
      upper(4, kMarks, 192 - 30, c - 50),
      upper(1, kMarks, 192, c - 50),
      upper(2, kMarks, 384 - 30, c - 50),
      calls.at(4),
      calls.at(5),
      textCall(0, c - 45, "本調子", kTextFont),
      BezierCall{{Point{96, c + 15}, Point{108, c + 25}, Point{132, c - 5}, Point{144, c - 15}},
                 kBlackPen},
  };
  EXPECT_EQ(listing(calls), listing(expected));
}

}  // namespace
}  // namespace kanata
