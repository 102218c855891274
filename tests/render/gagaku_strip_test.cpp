/*
 * Checks what the gagaku wind renderer draws on the notation strip for hichiriki, ryuteki and sho
 * tracks. Each test builds a score with scoreOf, draws it through one shared RendererSet into a
 * RecordingCanvas, and compares call listings. itemCalls keeps what the events draw without the
 * beat marks, beatMarks keeps only those marks, and isBeatMark tells the two apart. The expected
 * places follow a scale the cases bear out: 6 px per Tick, most cells centred on the middle of
 * their span, and 15 subtracted from a centre to reach the corner of a 30-px cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/families/gagaku_cells.h"
#include "render/families/notation_families.h"
#include "render/families/renderer_set.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::blitCall;
using testing::eventOf;
using testing::kCentre;
using testing::kStripHeight;
using testing::listing;
using testing::scoreOf;
using testing::textCall;
using testing::trackOfKind;

// Shorthand for the strip's centre line; every expected y below is an offset from it.
constexpr int c = kCentre;
constexpr int kHichiriki = kHichirikiSheet.screenId;
constexpr int kRyuteki = kRyutekiSheet.screenId;
constexpr int kSho = kShoSheet.screenId;
// Top of a wind beat mark: its centre 54 px above the centre line, less half a cell. The sho marks
// sit 18 px lower.
constexpr int kWindMarkY = c - 54 - 15;
constexpr int kShoMarkY = c - 36 - 15;

// Builds a group on track 0 unless told otherwise, holding the items in the order given; the strip
// spreads them over the group's span in that order.
ScoreEvent groupOf(Tick pos, Tick len, std::vector<NoteItem> items, int32_t track = 0) {
  return testing::group(track, pos, len, std::move(items));
}

// Role 1 is a sounding hole: the note picks the sheet column, and a nonzero flag draws the ノ cell
// instead.
GagakuWindItem sounding(int32_t note, int32_t flag = 0) {
  return {.role = 1, .note = note, .sign = 0, .flag = flag};
}
// Role 2 is a sung syllable: the note picks the syllable and the sign picks a kana sign.
GagakuWindItem sung(int32_t note, int32_t sign = 0) {
  return {.role = 2, .note = note, .sign = sign, .flag = 0};
}
// A rest is a role-2 item whose note is -1; it draws the rest cell in row 4, column 0.
constexpr GagakuWindItem kWindRest{.role = 2, .note = -1, .sign = 0, .flag = 0};

// The set is built once and shared by every call. It is built with true, as the golden strip
// listings build theirs, whereas the page test uses false and the page sheet. The 2000-px width
// leaves room past the last Tick any case reaches.
RecordingCanvas drawn(const Score& score, int track = 0) {
  static const RendererSet set(true);
  RecordingCanvas canvas;
  set.forTrack(score, track)->drawStrip(canvas, score, track, {2000, kStripHeight}, {});
  return canvas;
}

// A blit counts as a beat mark only when it is in the mark row and also sits at one of the two
// mark heights. An item cell drawn from that row at any other height stays with the items.
bool isBeatMark(const DrawCall& call) {
  const auto* blit = std::get_if<BlitCall>(&call);
  return blit != nullptr && blit->cell.row == kGagakuMarkRow &&
         (blit->dest.y == kWindMarkY || blit->dest.y == kShoMarkY);
}

// What the events put on the strip, without the beat lines and marks.
std::vector<DrawCall> itemCalls(const Score& score) {
  // Starts from eventCalls and then drops the beat marks, so each case lists only the cells its
  // items produce.
  std::vector<DrawCall> kept;
  for (const DrawCall& call : testing::eventCalls(drawn(score))) {
    if (!isBeatMark(call)) kept.push_back(call);
  }
  return kept;
}

// Reads all of the canvas's calls rather than eventCalls, so every mark is kept.
std::vector<DrawCall> beatMarks(const Score& score) {
  const RecordingCanvas canvas = drawn(score);
  std::vector<DrawCall> kept;
  for (const DrawCall& call : canvas.calls()) {
    if (isBeatMark(call)) kept.push_back(call);
  }
  return kept;
}

// Row 2 holds large on-grid holes and row 3 small off-grid ones; rows 0 and 1 hold on-grid and
// off-grid syllables; row 4 holds the rest. Ticks 0, 16 and 32 are on the grid, and 8 and 40 are
// off it. A Tick-16 group of 8 centres at 6 × (16 + 4) = 120.
TEST(GagakuStrip, ItemCellsOnAndOffTheBeatGrid) {
  struct Case {
    const char* name;
    InstrumentKind kind;
    std::vector<ScoreEvent> events;
    std::vector<DrawCall> expected;
  };
  // In the spread case the three-item group at Tick 32 spans x 192 to 240, and item i of n sits at
  // i/(n + 1) of that width: 208 and 224 for two items. The long note of 32 Ticks centres at 6 × 8
  // = 48, the middle of its first 16 Ticks.
  const Case cases[] = {
      {"hichiriki hole on the grid: large, at c + 36",
       kKindHichiriki,
       {groupOf(16, 8, {sounding(3)})},
       {blitCall(kHichiriki, 3, 2, 120 - 15, c + 36 - 15)}},
      {"hichiriki hole off the grid: small, 9 px higher",
       kKindHichiriki,
       {groupOf(8, 8, {sounding(3)})},
       {blitCall(kHichiriki, 3, 3, 72 - 15, c + 27 - 15)}},
      {"the flag writes ノ",
       kKindHichiriki,
       {groupOf(0, 8, {sounding(2, 1)})},
       {blitCall(kHichiriki, 9, 2, 9, c + 21)}},
      {"a syllable by the note value, on and off the grid",
       kKindHichiriki,
       {groupOf(0, 8, {sung(3)}), groupOf(40, 8, {sung(3)})},
       {blitCall(kHichiriki, 15, 0, 9, c - 33), blitCall(kHichiriki, 15, 1, 249, c - 42)}},
      {"a kana sign, 引 and an unlisted value (ア)",
       kKindHichiriki,
       {groupOf(0, 8, {sung(50, 7)}), groupOf(16, 8, {sung(51)}), groupOf(32, 8, {sung(99)})},
       {blitCall(kHichiriki, 7, 0, 9, c - 33), blitCall(kHichiriki, 46, 0, 105, c - 33),
        blitCall(kHichiriki, 0, 0, 201, c - 33)}},
      {"a rest stands at the syllables' height, on the grid or off",
       kKindHichiriki,
       {groupOf(0, 8, {kWindRest}), groupOf(8, 8, {kWindRest})},
       {blitCall(kHichiriki, 0, 4, 9, c - 33), blitCall(kHichiriki, 0, 4, 57, c - 33)}},
      {"a long single note sits on its first half note; items spread over a group",
       kKindHichiriki,
       {groupOf(0, 32, {sounding(0)}), groupOf(32, 8, {sounding(1), sounding(2)})},
       {blitCall(kHichiriki, 0, 2, 48 - 15, c + 21), blitCall(kHichiriki, 1, 2, 208 - 15, c + 21),
        blitCall(kHichiriki, 2, 2, 224 - 15, c + 21)}},
      {"a second group at the same Tick is half a cell higher",
       kKindHichiriki,
       {groupOf(0, 8, {sounding(4)}), groupOf(0, 8, {sounding(5)})},
       {blitCall(kHichiriki, 4, 2, 9, c + 21), blitCall(kHichiriki, 5, 2, 9, c + 6)}},
      {"values off the sheet draw nothing",
       kKindHichiriki,
       {groupOf(0, 8, {sounding(9)}), groupOf(16, 8, {sung(50, 47)}),
        groupOf(32, 8, {sung(50, -3)}), groupOf(48, 8, {ShoItem{1, 2, 0}})},
       {}},
      {"ryuteki holes by note mod 9",
       kKindRyuteki,
       {groupOf(0, 8, {sounding(10)}), groupOf(16, 8, {sounding(-4)})},
       {blitCall(kRyuteki, 1, 2, 9, c + 21)}},
      {"sho pipe, chord, 引 and rest",
       kKindSho,
       {groupOf(0, 8, {ShoItem{1, 16, 0}}), groupOf(8, 8, {ShoItem{2, 7, 0}}),
        groupOf(16, 8, {ShoItem{3, 0, 0}}), groupOf(24, 8, {ShoItem{1, -1, 0}})},
       {blitCall(kSho, 16, 0, 9, c - 15), blitCall(kSho, 7, 3, 57, c - 24),
        blitCall(kSho, 17, 0, 105, c - 15), blitCall(kSho, 0, 4, 153, c - 15)}},
      {"sho names off the sheet draw nothing",
       kKindSho,
       {groupOf(0, 8, {ShoItem{1, 17, 0}}), groupOf(16, 8, {ShoItem{2, 11, 0}})},
       {}},
  };
  // Each case gets a fresh score with a single track of the case's kind, so no case's cells can
  // leak into another's listing.
  for (const Case& test : cases) {
    const Score score = scoreOf({trackOfKind(test.kind)}, test.events);
    EXPECT_EQ(listing(itemCalls(score)), listing(test.expected)) << test.name;
  }
}

// A mark's x is 6 × (tick + 8) − 15, a quarter of a 4/4 measure (8 Ticks) past the measure's
// start. Each pair gives a measure's starting Tick and the mark's column.
std::vector<DrawCall> marksAt(int y, std::initializer_list<std::pair<Tick, int>> marks,
                              int sheet = kHichiriki) {
  std::vector<DrawCall> calls;
  for (const auto& [tick, column] : marks)
    calls.push_back(blitCall(sheet, column, kGagakuMarkRow, 6 * (tick + 8) - 15, y));
  return calls;
}

// The strong mark falls on the third and seventh measure of each span (index 2 and 6 in 4/4). The
// 3/4 span from Tick 64 starts counting again, so its strong mark is at 112, its third measure of
// 24 Ticks.
TEST(GagakuStrip, BeatMarksAQuarterIntoEveryMeasureCountedPerSpan) {
  constexpr int weak = kGagakuWeakColumn;
  constexpr int strong = kGagakuStrongColumn;
  // A note at Tick 64 makes the strip 224 Ticks long: seven 4/4 measures.
  const Score fourFour = scoreOf({trackOfKind(kKindHichiriki)}, {groupOf(64, 8, {sounding(0)})});
  EXPECT_EQ(listing(beatMarks(fourFour)), listing(marksAt(kWindMarkY, {{0, weak},
                                                                       {32, weak},
                                                                       {64, strong},
                                                                       {96, weak},
                                                                       {128, weak},
                                                                       {160, weak},
                                                                       {192, strong}})));

  // Two measures of 4/4, then 3/4 from Tick 64: the count starts again in the new span.
  const Score changing = scoreOf({trackOfKind(kKindSho)}, {}, {{0, 4, 4}, {2, 3, 4}});
  EXPECT_EQ(
      listing(beatMarks(changing)),
      listing(marksAt(kShoMarkY,
                      {{0, weak}, {32, weak}, {64, weak}, {88, weak}, {112, strong}, {136, weak}},
                      kSho)));
}

// On a ryuteki strip the breath, the tie, the tuning and the repeat draw nothing. The comment is
// drawn as text 90 px above the centre line, and the lyric from the second track lands at x = 6 ×
// 64 = 384, 70 px below it.
TEST(GagakuStrip, KeepsOnlyBeatLinesLyricsAndComments) {
  ScoreEvent tuplet = groupOf(32, 8, {sounding(0), sounding(1), sounding(2)});
  Score score = scoreOf({trackOfKind(kKindRyuteki), trackOfKind(kKindLyrics)},
                        {testing::comment(0, 0, "序"), eventOf(EventType::Breath, 0, 8),
                         eventOf(EventType::Tie, 0, 16, 8), tuplet, testing::lyric(1, 64, "あ")});
  // A tuning and a repeat that start at Tick 0 are added so that the expected list shows they put
  // nothing on this strip.
  score.tunings.push_back({.track = 0, .pos = 0});
  score.repeats.push_back({.pos = 0, .span = 32, .count = 2});
  const std::vector<DrawCall> expected{
      textCall(0, c - 90, "序", kTextFont),
      blitCall(kRyuteki, 0, 2, 192 + 12 - 15, c + 21),
      blitCall(kRyuteki, 1, 2, 192 + 24 - 15, c + 21),
      blitCall(kRyuteki, 2, 2, 192 + 36 - 15, c + 21),
      textCall(384, c + 50 + 20, "あ", kTextFont),
  };
  // The tuplet's three items fall at a quarter, a half and three quarters of its 48 px, from x
  // 192.
  EXPECT_EQ(listing(itemCalls(score)), listing(expected));
}

}  // namespace
}  // namespace kanata
