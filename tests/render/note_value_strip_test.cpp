// The wadaiko and the Western staff: one note-value sheet, one rule from an item's length to its
// value, the same spread of a group's items, dots and brackets; each family its own heights.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "render/families/notation_families.h"
#include "render/families/note_value_cells.h"
#include "render/families/western_staff_renderer.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::eventCalls;
using testing::eventOf;
using testing::kCentre;
using testing::kStripHeight;
using testing::lineCall;
using testing::listing;
using testing::scoreOf;
using testing::textCall;
using testing::trackOfKind;

// c is the strip's centre line; each expected height below is an offset from it.
constexpr int c = kCentre;
// Wadaiko and Western staff blit the same sheet, so one set of row constants serves both families.
constexpr int kSheet = kNoteValueSheet.screenId;
constexpr int kNote = kNoteValueNoteRow;
constexpr int kCross = kNoteValueCrossRow;
constexpr int kRestRow = kNoteValueRestRow;
// Dots are drawn as the "・" text in this font, not as glyphs from the sheet.
constexpr Font kDot{FontFace::ArialBold, 10};

// The first field is 1 for the right hand, 0 for the left and −1 for a rest; a second field of 1
// turns the head into the rim's cross.
constexpr WadaikoItem kRight{1, 0};
constexpr WadaikoItem kLeft{0, 0};
constexpr WadaikoItem kRightRim{1, 1};
constexpr WadaikoItem kDrumRest{-1, 0};

// Either item type can be grouped; the renderer ignores items of the other family's layout, as the
// "other layouts" cases show.
template <typename Item>
ScoreEvent groupOf(Tick pos, Tick len, std::vector<Item> items) {
  return testing::group(0, pos, len, std::move(items));
}

// kKindWadaiko picks the wadaiko family and any other kind the Western staff; the tracks in `more`
// follow the strip's own track 0.
std::vector<DrawCall> strip(InstrumentKind kind, std::vector<ScoreEvent> events,
                            std::vector<Track> more = {}) {
  std::vector<Track> tracks{trackOfKind(kind)};
  tracks.insert(tracks.end(), more.begin(), more.end());
  const Score score = scoreOf(std::move(tracks), std::move(events));
  RecordingCanvas canvas;
  const NotationFamilyRow& row =
      familyRow(kind == kKindWadaiko ? NotationFamily::Wadaiko : NotationFamily::WesternStaff);
  row.makeRenderer(row)->drawStrip(canvas, score, 0, {960, kStripHeight}, AppSettings{});
  return eventCalls(canvas);
}

// The calls the notes make: no lines across, repeat signs or texts of other kinds.
std::vector<DrawCall> noteCalls(InstrumentKind kind, std::vector<ScoreEvent> events) {
  std::vector<DrawCall> kept;
  for (const DrawCall& call : strip(kind, std::move(events))) {
    const auto* line = std::get_if<LineCall>(&call);
    // The lines across start at x = 0; the measure lines are 40 px tall.
    if (line != nullptr &&
        (line->from.y == line->to.y ? line->from.x == 0
                                    : std::abs(line->to.y - line->from.y) == 40)) {
      continue;
    }
    // What survives also includes vertical lines that are not 40 px tall, such as the tuplet
    // bracket's 4 px ticks.
    kept.push_back(call);
  }
  return kept;
}

// Each cell is 20 × 30 px at its column and row on the sheet, drawn with its top-left at (x, top).
DrawCall cell(int column, int row, int x, int top) {
  return BlitCall{kSheet, {column, row, 20, 30}, {x, top}};
}
DrawCall dot(int x, int y) {
  return textCall(x, y, "・", kDot);
}

TEST(NoteValueColumn, OneRuleFromItemLengthToValue) {
  // Columns by length: 32 or more → 0, 16..31 → 1, 8..15 → 2, 4..7 → 3, 2..3 → 4, 1 → 5; zero,
  // negative and huge lengths fall to column 0.
  const std::pair<int64_t, int> cases[] = {
      {1, 5},  {2, 4},  {3, 4},  {4, 3},  {7, 3}, {8, 2},  {15, 2},
      {16, 1}, {31, 1}, {32, 0}, {96, 0}, {0, 0}, {-8, 0}, {int64_t{1} << 40, 0},
  };
  for (const auto& [length, column] : cases)
    EXPECT_EQ(noteValueColumn(length), column) << length;
  // A single item's length is the group's; a tuplet's is shared out over count − 1.
  EXPECT_EQ(noteValueItemLength(groupOf<WadaikoItem>(0, 16, {kRight})), 16);
  // Three items over 8 Ticks share 8 / (3 − 1) = 4 each; two items over 8 get 8 / 1 = 8.
  EXPECT_EQ(noteValueItemLength(groupOf<WadaikoItem>(0, 8, {kRight, kLeft, kRight})), 4);
  EXPECT_EQ(noteValueItemLength(groupOf<WadaikoItem>(0, 8, {kRight, kLeft})), 8);
}

// Columns 0 to 2 sit 12 px right of 6·pos and shorter values at it: the half note at Tick 16 is at
// 96 + 12, the eighth rest at Tick 8 at 48.
TEST(WadaikoStrip, HandsRimStrokesRestsAndValues) {
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<DrawCall> expected;
  };
  // Heads stand at c − 30 for the right hand and for rests, and at c − 20 for the left hand.
  const std::vector<Case> cases{
      {"right-hand quarter: top at c − 30, 12 px right of its beat",
       {groupOf<WadaikoItem>(0, 8, {kRight})},
       {cell(2, kNote, 12, c - 30)}},
      {"left-hand quarter: 10 px lower",
       {groupOf<WadaikoItem>(0, 8, {kLeft})},
       {cell(2, kNote, 12, c - 20)}},
      {"rim stroke: the cross head",
       {groupOf<WadaikoItem>(0, 8, {kRightRim})},
       {cell(2, kCross, 12, c - 30)}},
      {"eighth rest: column 3 of the rests at c − 30, at its beat",
       {groupOf<WadaikoItem>(8, 4, {kDrumRest})},
       {cell(3, kRestRow, 48, c - 30)}},
      {"half note: the half value, 12 px right",
       {groupOf<WadaikoItem>(16, 16, {kLeft})},
       {cell(1, kNote, 96 + 12, c - 20)}},
      {"sixteenth and thirty-second at their beat",
       {groupOf<WadaikoItem>(0, 2, {kRight}), groupOf<WadaikoItem>(4, 1, {kLeft})},
       {cell(4, kNote, 0, c - 30), cell(5, kNote, 24, c - 20)}},
      {"whole note and a crafted long one",
       {groupOf<WadaikoItem>(0, 32, {kRight}), groupOf<WadaikoItem>(40, 200, {kLeft})},
       {cell(0, kNote, 12, c - 30), cell(0, kNote, 252, c - 20)}},
      {"strokes below −1 and other layouts draw nothing",
       {groupOf<WadaikoItem>(0, 8, {{-2, 0}}), groupOf<StaffItem>(8, 8, {{12}})},
       {}},
  };
  for (const Case& test : cases)
    EXPECT_EQ(listing(noteCalls(kKindWadaiko, test.events)), listing(test.expected)) << test.name;
}

// The first dot is at x + 16 and a second 8 px further; the long value of length 28 puts its dot
// at x + 126.
TEST(WadaikoStrip, DotsAndTupletBrackets) {
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<DrawCall> expected;
  };
  // t: −15 for a right-hand note or a rest, −5 for a left-hand note.
  const std::vector<Case> cases{
      {"dotted eighth (6): one dot at (x + 16, c + t + 8)",
       {groupOf<WadaikoItem>(0, 6, {kRight})},
       {cell(3, kNote, 0, c - 30), dot(16, c - 7)}},
      {"double-dotted quarter (14): two dots",
       {groupOf<WadaikoItem>(0, 14, {kLeft})},
       {cell(2, kNote, 12, c - 20), dot(28, c + 3), dot(36, c + 3)}},
      {"dotted rest (12)",
       {groupOf<WadaikoItem>(0, 12, {kDrumRest})},
       {cell(2, kRestRow, 12, c - 30), dot(28, c - 7)}},
      {"length 28: one dot 126 px on",
       {groupOf<WadaikoItem>(0, 28, {kRight})},
       {cell(1, kNote, 12, c - 30), dot(138, c - 7)}},
      {"eighth triplet: items from the position, bracket over the last (left) item",
       {groupOf<WadaikoItem>(0, 8, {kRight, kRight, kLeft})},
       {cell(3, kNote, 0, c - 30), cell(3, kNote, 16, c - 30), cell(3, kNote, 32, c - 20),
        lineCall(8, c - 27, 8, c - 31), lineCall(40, c - 27, 40, c - 31),
        lineCall(8, c - 31, 18, c - 31), lineCall(40, c - 31, 30, c - 31),
        textCall(21, c - 37, "3", kSmallFont)}},
  };
  for (const Case& test : cases)
    EXPECT_EQ(listing(noteCalls(kKindWadaiko, test.events)), listing(test.expected)) << test.name;
}

// The breath draws nothing; the tie from Tick 16 over 8 Ticks is a curve from x = 96 to 144
// dipping 10 px below c + 15.
TEST(WadaikoStrip, OneLineTiesBelowCommentsAndNoBreathMarks) {
  const std::vector<DrawCall> calls =
      strip(kKindWadaiko, {testing::comment(0, 0, "序"), eventOf(EventType::Breath, 0, 8),
                           eventOf(EventType::Tie, 0, 16, 8), groupOf<WadaikoItem>(16, 8, {kRight}),
                           groupOf<WadaikoItem>(16, 8, {kLeft})});
  // The draw extent of a score whose last event is at Tick 16 is 160 Ticks.
  const std::vector<DrawCall> expected{
      lineCall(0, c, 960, c),
      textCall(0, c - 70, "序", kTextFont),
      BezierCall{{Point{96, c + 15}, Point{108, c + 25}, Point{132, c + 25}, Point{144, c + 15}},
                 kBlackPen},
      // A second group at the same Tick is not stacked.
      cell(2, kNote, 108, c - 30),
      cell(2, kNote, 108, c - 20),
  };
  EXPECT_EQ(listing(calls), listing(expected));
}

// A head's top is c + 10 − 5·step, so step 7 is c − 25 and step 20 c − 90; a sharp is written 3 px
// left of the head and 16 px below its top.
TEST(WesternStaffStrip, StepsSharpsAndRests) {
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<DrawCall> expected;
  };
  const std::vector<Case> cases{
      {"middle C (12): step 7, top at c − 25",
       {groupOf<StaffItem>(0, 8, {{12}})},
       {cell(2, kNote, 12, c - 25)}},
      {"C sharp (13): the same height and a sharp",
       {groupOf<StaffItem>(0, 8, {{13}})},
       {cell(2, kNote, 12, c - 25), textCall(9, c - 9, "#", kTextFont)}},
      {"lowest C (0) and the top B (35): steps 0 and 20",
       {groupOf<StaffItem>(0, 4, {{0}}), groupOf<StaffItem>(8, 4, {{35}})},
       {cell(3, kNote, 0, c + 10), cell(3, kNote, 48, c - 90)}},
      {"E (4) and F (5) a step apart; F# (6) on F's step",
       {groupOf<StaffItem>(0, 8, {{4}}), groupOf<StaffItem>(8, 8, {{5}}),
        groupOf<StaffItem>(16, 8, {{6}})},
       {cell(2, kNote, 12, c), cell(2, kNote, 60, c - 5), cell(2, kNote, 108, c - 5),
        textCall(105, c + 11, "#", kTextFont)}},
      {"a rest at c − 45; a dot from its offset −30",
       {groupOf<StaffItem>(0, 12, {{-1}})},
       {cell(2, kRestRow, 12, c - 45), dot(28, c - 22)}},
      {"a dotted note's dot from its offset 25 − 5u",
       {groupOf<StaffItem>(0, 6, {{12}})},
       {cell(3, kNote, 0, c - 25), dot(16, c - 2)}},
      {"pitches below −1 and drum items draw nothing",
       {groupOf<StaffItem>(0, 8, {{-2}}), groupOf<WadaikoItem>(8, 8, {kRight})},
       {}},
  };
  // Each case's calls go through noteCalls, so the staff's lines across and its 40 px measure
  // lines are left out.
  for (const Case& test : cases)
    EXPECT_EQ(listing(noteCalls(kKindWesternStaff, test.events)), listing(test.expected))
        << test.name;
  // Every octave is seven steps higher, well past the written range.
  EXPECT_EQ(staffStep(36), 21);
  // Step is 7 per octave of 12 plus the note's place in it: 12·1000 + 11 is octave 1000, step 7000
  // + 6.
  EXPECT_EQ(staffStep(int64_t{12} * 1000 + 11), 7006);
}

// The bracket's ticks rise from c + offset − 22 to c + offset − 26, here from c − 42; in the
// wadaiko triplet the left hand's offset −5 puts them at c − 27.
TEST(WesternStaffStrip, BracketOverTheLastItem) {
  // C, D, E as an eighth triplet: the bracket hangs from E's offset, 25 − 5 × 9.
  const std::vector<DrawCall> expected{
      cell(3, kNote, 0, c - 25),        cell(3, kNote, 16, c - 30),
      cell(3, kNote, 32, c - 35),       lineCall(8, c - 42, 8, c - 46),
      lineCall(40, c - 42, 40, c - 46), lineCall(8, c - 46, 18, c - 46),
      lineCall(40, c - 46, 30, c - 46), textCall(21, c - 52, "3", kSmallFont),
  };
  EXPECT_EQ(listing(noteCalls(kKindWesternStaff, {groupOf<StaffItem>(0, 8, {{12}, {14}, {16}})})),
            listing(expected));
}

TEST(WesternStaffStrip, TenLinesMeasuresInBothStavesAndRepeatsInEach) {
  Score score = scoreOf({trackOfKind(kKindWesternStaff)}, {});
  // The repeat starts at Tick 0 and ends at Tick 32, the first measure line after the start.
  score.repeats.push_back({.pos = 0, .span = 32, .count = 2});
  RecordingCanvas canvas;
  const NotationFamilyRow& row = familyRow(NotationFamily::WesternStaff);
  row.makeRenderer(row)->drawStrip(canvas, score, 0, {960, kStripHeight}, AppSettings{});
  std::vector<DrawCall> kept;
  for (const DrawCall& call : canvas.calls()) {
    if (!testing::isBeatLine(call)) kept.push_back(call);
  }
  // The repeat ends at Tick 32, so the strip runs 192 Ticks: six measures.
  std::vector<DrawCall> expected;
  // Ten staff lines, five above and five below the centre with c itself left empty, run 1152 px,
  // the six measures' 192 Ticks at 6 px each.
  for (int y : {-50, -40, -30, -20, -10, 10, 20, 30, 40, 50})
    expected.push_back(lineCall(0, c + y, 1152, c + y));
  // Measure lines stand every 32 Ticks (192 px), drawn in both staves.
  for (int x : {0, 192, 384, 576, 768, 960}) {
    expected.push_back(lineCall(x, c + 10, x, c + 50));
    expected.push_back(lineCall(x, c - 10, x, c - 50));
  }
  // Each staff gets the repeat's two rules with a 3 px black bar outside each, at x 0 and 192.
  for (const auto& [top, bottom] : {std::pair{c - 50, c - 10}, std::pair{c + 10, c + 50}}) {
    expected.push_back(lineCall(0, top, 0, bottom));
    expected.push_back(FillRectCall{{-5, top, -2, bottom}, kBlackBrush});
    expected.push_back(lineCall(192, top, 192, bottom));
    expected.push_back(FillRectCall{{195, top, 198, bottom}, kBlackBrush});
  }
  // The repeat dots are 2 px ellipses just inside each rule, two per staff at each end.
  for (int x : {4, 188}) {
    for (int top : {25, 33, -35, -27})
      expected.push_back(EllipseCall{{x, c + top, x + 2, c + top + 2}, kBlackPen, kBlackBrush});
  }
  expected.push_back(textCall(0, c + 65, "2回繰り返し", kSmallFont));
  EXPECT_EQ(listing(kept), listing(expected));
}

}  // namespace
}  // namespace kanata
