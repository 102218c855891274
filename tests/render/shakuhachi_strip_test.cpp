/*
 * Tests the shakuhachi screen strip and the ShakuhachiNoteWalk behind it. Strip tests draw a
 * one-track score with one shared renderer into a 960-px strip and compare the event calls against
 * calls built by glyphAt and chartAt, sometimes narrowed with only<>. Walk tests read each item's
 * marks through walked(), which calls beginGroup once per note group of track 0 and then nextItem
 * once per item. The fingering-code test calls shakuhachiFingeringCode directly. The schools
 * differ in what they draw: Tozan has length lines, beams and measure lines; Kinko has duration
 * bars, dotted dashes and beat ticks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/families/shakuhachi_fingering.h"
#include "render/families/shakuhachi_note_walk.h"
#include "render/families/shakuhachi_renderer.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::blitCall;
using testing::eventCalls;
using testing::group;
using testing::kCentre;
using testing::kStripHeight;
using testing::lineCall;
using testing::listing;
using testing::note;
using testing::rest;
using testing::scoreOf;
using testing::textCall;
using testing::trackOfKind;

constexpr int kKinko = 0;
constexpr int kTozan = 1;
constexpr int kNotes = kShakuhachiNoteSheet.screenId;
constexpr int kMarks = kShakuhachiMarkSheet.screenId;
constexpr int c = kCentre;

// One renderer instance serves every strip test in this file.
const ShakuhachiRenderer& renderer() {
  static const ShakuhachiRenderer instance;
  return instance;
}

Score shakuhachiScore(int school, std::vector<ScoreEvent> events) {
  return scoreOf({trackOfKind(kKindShakuhachi, school)}, std::move(events));
}

// eventCalls keeps only the event calls, so strip tests do not see the background the renderer
// draws. MeasureLinesOnlyInTozan reads canvas.calls() instead.
std::vector<DrawCall> strip(const Score& score, bool fingering = false) {
  RecordingCanvas canvas;
  AppSettings settings;
  settings.shakuhachiFingering = fingering;
  renderer().drawStrip(canvas, score, 0, {960, kStripHeight}, settings);
  return eventCalls(canvas);
}

std::vector<DrawCall> concat(std::initializer_list<std::vector<DrawCall>> parts) {
  std::vector<DrawCall> all;
  for (const auto& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A note glyph with or without its octave mark, centred at x on the line y.
std::vector<DrawCall> glyphAt(int x, int y, ShakuhachiCell cell,
                              std::optional<ShakuhachiCell> octave = std::nullopt) {
  // Strip glyphs are 30-px cells; the octave mark is blitted from the mark sheet at the same
  // top-left as the note, over it.
  std::vector<DrawCall> calls{blitCall(kNotes, cell.column, cell.row, x - 15, y - 15)};
  if (octave) calls.push_back(blitCall(kMarks, octave->column, octave->row, x - 15, y - 15));
  return calls;
}

// Keeps, in order, the calls holding alternative Call for which keep returns true; every other
// alternative is dropped.
template <typename Call, typename Keep>
std::vector<DrawCall> only(const std::vector<DrawCall>& calls, Keep keep) {
  std::vector<DrawCall> kept;
  for (const DrawCall& call : calls) {
    if (const auto* typed = std::get_if<Call>(&call); typed != nullptr && keep(*typed)) {
      kept.push_back(call);
    }
  }
  return kept;
}

TEST(ShakuhachiStrip, TozanNotesWithTheirLengthLines) {
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<DrawCall> expected;
  };
  const ShakuhachiCell ro{2, 3};
  const ShakuhachiCell tsu{5, 3};
  const ShakuhachiCell otsu{0, 0};
  // At 6 px a Tick, a quarter at Tick 0 is centred at 24 and its line runs from 1 to 47. The
  // half's dash covers the second quarter, 59 to 85. Eighths are centred at 12 and 36. The rest
  // hook for Tick 4 is at 36 − 15 = 21, and notes at Ticks 28 and 32 are centred at 180 and 204.
  // Repeated notes in one register carry no second octave mark.
  const std::vector<Case> cases{
      {"quarter at 0: glyph at x = 24 over a 46-px line",
       {note(0, 0, 8, 2)},
       concat({glyphAt(24, c, ro, otsu), {lineCall(1, c + 12, 47, c + 12)}})},
      {"half: centred on its first quarter, one dash on the second",
       {note(0, 0, 16, 2)},
       concat({glyphAt(24, c, ro, otsu), {lineCall(59, c, 85, c)}})},
      {"two eighths in one beat form one beam",
       {note(0, 0, 4, 2), note(0, 4, 4, 5)},
       concat({glyphAt(12, c, ro, otsu),
               {lineCall(2, c + 12, 24, c + 12)},
               glyphAt(36, c, tsu),
               {lineCall(23, c + 12, 46, c + 12)}})},
      {"eighth before a rest has a flag; a short rest is the hook",
       {note(0, 0, 4, 2), rest(0, 4, 4)},
       concat({glyphAt(12, c, ro, otsu),
               {lineCall(1, c + 12, 23, c + 12), lineCall(9, c + 12, 15, c + 18),
                blitCall(kMarks, 1, 1, 21, c - 15)}})},
      {"eighth before the next measure's first Tick has a flag",
       {note(0, 28, 4, 2), note(0, 32, 4, 2)},
       concat({glyphAt(180, c, ro, otsu),
               {lineCall(169, c + 12, 191, c + 12), lineCall(177, c + 12, 183, c + 18)},
               glyphAt(204, c, ro),
               {lineCall(193, c + 12, 215, c + 12), lineCall(201, c + 12, 207, c + 18)}})},
      {"eighth triplet spread over the beat under a bracket with 3",
       {group(0, 0, 8, {{2, 0, 0}, {5, 0, 0}, {2, 0, 0}})},
       concat({glyphAt(12, c, ro, otsu),
               {lineCall(2, c + 12, 24, c + 12)},
               glyphAt(24, c, tsu),
               {lineCall(14, c + 12, 36, c + 12)},
               glyphAt(36, c, ro),
               {lineCall(26, c + 12, 48, c + 12), lineCall(8, c - 20, 8, c - 24),
                lineCall(40, c - 20, 40, c - 24), lineCall(8, c - 24, 18, c - 24),
                lineCall(40, c - 24, 30, c - 24), textCall(22, c - 29, "3", kSmallFont)}})},
      {"long rest: one circle a quarter",
       {rest(0, 0, 24)},
       {blitCall(kMarks, 2, 1, 9, c - 15), blitCall(kMarks, 2, 1, 57, c - 15),
        blitCall(kMarks, 2, 1, 105, c - 15)}},
      {"chord: the second group half a cell higher",
       {note(0, 0, 8, 2), note(0, 0, 8, 2)},
       concat({glyphAt(24, c, ro, otsu),
               {lineCall(1, c + 12, 47, c + 12)},
               glyphAt(24, c - 15, ro),
               {lineCall(1, c - 3, 47, c - 3)}})},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(listing(strip(shakuhachiScore(kTozan, test.events))), listing(test.expected))
        << test.name;
  }
}

TEST(ShakuhachiStrip, TozanBeamsPairEqualEighthsWithinAMeasure) {
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<std::pair<int, int>> lines;  // the beam line of each eighth, from x to x
  };
  // Open halves x − 10 .. x + 12, closing halves x − 13 .. x + 10, lone eighths x − 11 .. x + 11.
  const std::vector<Case> cases{
      {"four eighths: two beams",
       {note(0, 0, 4, 2), note(0, 4, 4, 2), note(0, 8, 4, 2), note(0, 12, 4, 2)},
       {{2, 24}, {23, 46}, {50, 72}, {71, 94}}},
      {"eighth then quarter (and the quarter's own line)",
       {note(0, 0, 4, 2), note(0, 4, 8, 2)},
       {{1, 23}, {25, 71}}},
      {"eighth then a gap", {note(0, 0, 4, 2), note(0, 5, 4, 2)}, {{1, 23}, {31, 53}}},
      {"a breath mark between the pair breaks it",
       {note(0, 0, 4, 2), testing::eventOf(EventType::Breath, 0, 4), note(0, 4, 4, 2)},
       {{1, 23}, {25, 47}}},
      {"other track between the pair does not break it",
       {note(0, 0, 4, 2), note(1, 4, 4, 2), note(0, 4, 4, 2)},
       {{2, 24}, {23, 46}}},
  };
  for (const Case& test : cases) {
    Score score = shakuhachiScore(kTozan, test.events);
    // A second shakuhachi track is added so the note on track 1 in the last case has a track to
    // belong to.
    score.tracks.push_back(trackOfKind(kKindShakuhachi, kTozan));
    std::vector<DrawCall> expected;
    for (auto [from, to] : test.lines)
      expected.push_back(lineCall(from, c + 12, to, c + 12));
    // Keeps only the lines on c + 12; the flags drop to c + 18 and so are filtered out.
    const auto beams = only<LineCall>(strip(score), [](const LineCall& line) {
      return line.from.y == c + 12 && line.to.y == c + 12;
    });
    EXPECT_EQ(listing(beams), listing(expected)) << test.name;
  }
}

TEST(ShakuhachiStrip, KinkoDottedEighthBarDashAndBeatTick) {
  // A 6-Tick note is centred at 18. Its dash runs 28 to 33, its duration bar spans the 36 px of
  // its length at c − 1, and its beat tick sits at x 13.
  EXPECT_EQ(listing(strip(shakuhachiScore(kKinko, {note(0, 0, 6, 2)}))),
            listing(concat({glyphAt(18, c, {2, 0}, ShakuhachiCell{0, 1}),
                            {lineCall(28, c, 33, c), lineCall(0, c - 1, 36, c - 1),
                             blitCall(kMarks, 3, 1, 13, c - 5)}})));
}

TEST(ShakuhachiStrip, KinkoBeatTicksAlternateAndLongNotesClimb) {
  // Eighth at 0 (low tick), quarter at 4 (half a beat on: high tick), quarter at 12 (a beat on
  // with the high tick: dot), half at 20 (a run of two ticks).
  const Score score = shakuhachiScore(
      kKinko, {note(0, 0, 4, 2), note(0, 4, 8, 2), note(0, 12, 8, 2), note(0, 20, 16, 2)});
  // Rhythm marks are column 3 of the mark sheet, lines off the centre line (bars, not dashes) and
  // ellipses (the beat dot).
  const auto rhythm = [](const DrawCall& call) {
    if (const auto* blit = std::get_if<BlitCall>(&call)) {
      return blit->sheet == kMarks && blit->cell.column == 3;
    }
    if (const auto* line = std::get_if<LineCall>(&call)) return line->from.y != c;
    return std::holds_alternative<EllipseCall>(call);
  };
  std::vector<DrawCall> found;
  for (const DrawCall& call : strip(score)) {
    if (rhythm(call)) found.push_back(call);
  }
  EXPECT_EQ(listing(found),
            listing({lineCall(0, c - 1, 24, c - 1), blitCall(kMarks, 3, 1, 7, c - 5),
                     blitCall(kMarks, 3, 1, 38, c - 35),
                     EllipseCall{{72, c + 7, 80, c + 15}, kBlackPen, kWhiteBrush},
                     blitCall(kMarks, 3, 1, 86, c - 35), blitCall(kMarks, 3, 1, 139, c - 5),
                     blitCall(kMarks, 3, 1, 142, c - 8)}));
}

TEST(ShakuhachiStrip, DottedLengthDashes) {
  struct Case {
    Tick length;
    std::vector<std::pair<int, int>> dashes;
  };
  // Kinko (no prolongation dashes); x = 3 × length for lengths up to 15, else 24.
  const std::vector<Case> cases{
      {3, {{19, 24}}},
      {6, {{28, 33}}},
      {7, {{31, 36}, {40, 43}}},
      {12, {{46, 51}}},
      {14, {{52, 57}, {61, 64}}},
      {28, {{150, 153}}},
      {8, {}},
      {16, {}},
  };
  for (const Case& test : cases) {
    std::vector<DrawCall> expected;
    // An empty dash list means an undotted length must draw no line on the centre at all.
    for (auto [from, to] : test.dashes)
      expected.push_back(lineCall(from, c, to, c));
    const auto dashes =
        only<LineCall>(strip(shakuhachiScore(kKinko, {note(0, 0, test.length, 2)})),
                       [](const LineCall& line) { return line.from.y == c && line.to.y == c; });
    EXPECT_EQ(listing(dashes), listing(expected)) << "length " << test.length;
  }
}

TEST(ShakuhachiStrip, MeasureLinesOnlyInTozan) {
  for (int school : {kKinko, kTozan}) {
    RecordingCanvas canvas;
    // Draws an empty score, so any measure line comes from the renderer itself; all recorded calls
    // are counted, not only event calls.
    renderer().drawStrip(canvas, shakuhachiScore(school, {}), 0, {960, kStripHeight}, {});
    int measureLines = 0;
    for (const DrawCall& call : canvas.calls())
      measureLines += testing::isMeasureLine(call);
    EXPECT_EQ(measureLines, school == kTozan ? 5 : 0) << "school " << school;
  }
}

// Five circles down from c − 25, top hole first.
std::vector<DrawCall> chartAt(int x, std::vector<Brush> fills, int halfHole = -1) {
  std::vector<DrawCall> calls;
  for (int j = 0; j < 5; ++j) {
    const Rect box{x - 5, c - 25 + 10 * j, x + 5, c - 15 + 10 * j};
    calls.push_back(EllipseCall{box, kBlackPen, fills[static_cast<std::size_t>(j)]});
    if (j == halfHole) {
      calls.push_back(
          ChordCall{box, {x + 5, box.top + 5}, {x - 5, box.top + 5}, kBlackPen, kBlackBrush});
    }
  }
  return calls;
}

// In the codes, digit j from the left gives hole j from the top: 1 draws white, 2 black, 3 white
// with the chord and 4 grey, as the expected charts show.
TEST(ShakuhachiStrip, FingeringCharts) {
  const Brush b = kBlackBrush;
  const Brush w = kWhiteBrush;
  const Brush g = kGreyBrush;
  // With the setting every note is a chart (note 0 all closed), rests stay "○" and charts carry
  // no other mark.
  EXPECT_EQ(listing(strip(shakuhachiScore(kTozan, {note(0, 0, 8, 0), rest(0, 8, 8)}), true)),
            listing(concat({chartAt(24, {b, b, b, b, b}), {blitCall(kMarks, 2, 1, 57, c - 15)}})));
  // A note's own code shows without the setting: 3 is half closed, 4 shaded.
  EXPECT_EQ(listing(strip(shakuhachiScore(kTozan, {note(0, 0, 8, 10, 0, 13124)}))),
            listing(chartAt(24, {w, w, w, b, g}, 1)));
  // The table by school: note 8 differs between the schools.
  EXPECT_EQ(listing(strip(shakuhachiScore(kKinko, {note(0, 0, 8, 8)}), true)),
            listing(chartAt(24, {b, b, g, b, g})));
  EXPECT_EQ(listing(strip(shakuhachiScore(kTozan, {note(0, 0, 8, 8)}), true)),
            listing(chartAt(24, {b, b, w, w, w}, 2)));
}

// A code of 0 means no chart: note 32, variant 3 of note 5 and a rest all return it.
TEST(ShakuhachiFingeringCode, TableBySchoolAndVariant) {
  struct Case {
    int32_t note;
    int32_t variant;
    ShakuhachiSchool school;
    int32_t code;
  };
  const std::vector<Case> cases{
      {0, 0, ShakuhachiSchool::Kinko, 22222},  {13, 1, ShakuhachiSchool::Kinko, 34212},
      {13, 1, ShakuhachiSchool::Tozan, 34221}, {27, 0, ShakuhachiSchool::Kinko, 32422},
      {27, 2, ShakuhachiSchool::Tozan, 12212}, {26, 2, ShakuhachiSchool::Kinko, 34222},
      {31, 2, ShakuhachiSchool::Tozan, 22211}, {32, 0, ShakuhachiSchool::Kinko, 0},
      {5, 3, ShakuhachiSchool::Kinko, 0},      {-1, 0, ShakuhachiSchool::Tozan, 0},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(shakuhachiFingeringCode(test.note, test.variant, test.school), test.code)
        << test.note << "/" << test.variant;
  }
}

// The walk's reading of a single-track score, item by item.
std::vector<ShakuhachiItemMarks> walked(int school, const std::vector<ScoreEvent>& events,
                                        bool fingering = false) {
  const Score score = shakuhachiScore(school, events);
  ShakuhachiNoteWalk walk(score, 0, fingering);
  std::vector<ShakuhachiItemMarks> marks;
  for (std::size_t i = 0; i < score.events.size(); ++i) {
    if (!isNoteGroup(score.events[i].type) || score.events[i].track != 0) continue;
    const ShakuhachiGroup read = walk.beginGroup(i);
    for (int item = 0; item < read.count; ++item)
      marks.push_back(walk.nextItem());
  }
  return marks;
}

TEST(ShakuhachiNoteWalk, OctaveMarksWhereTheRegisterChanges) {
  using Cell = std::optional<ShakuhachiCell>;
  const Cell none;
  struct Case {
    const char* name;
    int school;
    std::vector<ScoreEvent> events;
    std::vector<Cell> marks;  // per item
  };
  // An octave mark appears only where the register differs from the last note's. Rests and charts
  // carry none and leave the register unchanged, so the note 5 after a chart of note 17 matches
  // note 2's register.
  const std::vector<Case> cases{
      {"Kinko: 呂, 甲, 大甲 and back",
       kKinko,
       {note(0, 0, 8, 2), note(0, 8, 8, 5), note(0, 16, 8, 17), note(0, 24, 8, 17),
        note(0, 32, 8, 29), note(0, 40, 8, 2)},
       {ShakuhachiCell{0, 1}, none, ShakuhachiCell{1, 0}, none, ShakuhachiCell{2, 0},
        ShakuhachiCell{0, 1}}},
      {"Tozan writes the low register 乙",
       kTozan,
       {note(0, 0, 8, 2), note(0, 8, 8, 17), note(0, 16, 8, 2)},
       {ShakuhachiCell{0, 0}, ShakuhachiCell{1, 0}, ShakuhachiCell{0, 0}}},
      {"carried across a rest and a chart",
       kKinko,
       {note(0, 0, 8, 2), rest(0, 8, 8), note(0, 16, 8, 17, 0, 11122), note(0, 24, 8, 5)},
       {ShakuhachiCell{0, 1}, none, none, none}},
      {"variant 1 of note 15 is low in Tozan (ラ)",
       kTozan,
       {note(0, 0, 8, 2), note(0, 8, 8, 15, 1), note(0, 16, 8, 14, 1)},
       {ShakuhachiCell{0, 0}, none, ShakuhachiCell{1, 0}}},
  };
  for (const Case& test : cases) {
    std::vector<Cell> found;
    for (const ShakuhachiItemMarks& marks : walked(test.school, test.events)) {
      found.push_back(marks.octaveMark);
    }
    EXPECT_EQ(found, test.marks) << test.name;
  }
}

TEST(ShakuhachiNoteWalk, BlankRowsAreWrittenInTheFirstForm) {
  struct Case {
    int school;
    int32_t note;
    int32_t variant;
    ShakuhachiCell cell;
    ShakuhachiCell octave;
  };
  const std::vector<Case> cases{
      {kKinko, 15, 1, {15, 0}, {1, 0}}, {kKinko, 25, 1, {25, 0}, {1, 0}},
      {kKinko, 13, 1, {13, 1}, {0, 1}}, {kTozan, 18, 1, {18, 3}, {1, 0}},
      {kTozan, 26, 2, {26, 3}, {1, 0}}, {kTozan, 27, 1, {27, 3}, {1, 0}},
      {kTozan, 13, 2, {13, 5}, {1, 0}}, {kTozan, 8, 1, {8, 4}, {0, 0}},
  };
  for (const Case& test : cases) {
    const auto marks = walked(test.school, {note(0, 0, 8, test.note, test.variant)});
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].noteCell, test.cell) << test.note << "/" << test.variant;
    EXPECT_EQ(marks[0].octaveMark, test.octave) << test.note << "/" << test.variant;
  }
  // Off the sheet: no cell, but the note still counts for the register.
  const auto off = walked(kKinko, {note(0, 0, 8, 40), note(0, 8, 8, 5, 7)});
  EXPECT_EQ(off[0].noteCell, std::nullopt);
  EXPECT_EQ(off[0].octaveMark, (ShakuhachiCell{2, 0}));
  EXPECT_EQ(off[1].noteCell, std::nullopt);
}

TEST(ShakuhachiNoteWalk, KinkoBeatMarks) {
  struct Expect {
    bool mark;
    bool dot;
    int toggle;
    int longTicks;
  };
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<Expect> items;
  };
  const std::vector<Case> cases{
      {"eighths alternate low and high",
       {note(0, 0, 4, 2), note(0, 4, 4, 2), note(0, 8, 4, 2), note(0, 12, 4, 2)},
       {{true, false, 0, 0}, {true, false, 1, 0}, {true, false, 0, 0}, {true, false, 1, 0}}},
      {"sixteenths off the half beat carry none",
       {note(0, 0, 2, 2), note(0, 2, 2, 2), note(0, 4, 4, 2)},
       {{true, false, 0, 0}, {false, false, 0, 0}, {true, false, 1, 0}}},
      {"a long note resets the toggle",
       {note(0, 0, 4, 2), note(0, 4, 16, 2), note(0, 20, 8, 2), note(0, 28, 32, 2)},
       {{true, false, 0, 0}, {false, false, 0, 2}, {true, false, 0, 0}, {false, false, 0, 4}}},
      {"rests count too",
       {rest(0, 0, 4), rest(0, 4, 8), note(0, 12, 8, 2)},
       {{true, false, 0, 0}, {true, false, 1, 0}, {true, true, 1, 0}}},
      {"in a triplet only item (n + 1) / 2",
       {group(0, 0, 8, {{2, 0, 0}, {2, 0, 0}, {2, 0, 0}})},
       {{false, false, 0, 0}, {false, false, 0, 0}, {true, false, 0, 0}}},
  };
  for (const Case& test : cases) {
    const auto marks = walked(kKinko, test.events);
    ASSERT_EQ(marks.size(), test.items.size()) << test.name;
    for (std::size_t i = 0; i < marks.size(); ++i) {
      const KinkoRhythm& kinko = marks[i].rhythm.kinko;
      EXPECT_EQ(kinko.beatMark, test.items[i].mark) << test.name << " item " << i;
      EXPECT_EQ(kinko.beatDot, test.items[i].dot) << test.name << " item " << i;
      // The toggle is only defined when there is a beat mark, so it is compared only then.
      if (kinko.beatMark) {
        EXPECT_EQ(kinko.toggle, test.items[i].toggle) << test.name << " item " << i;
      }
      EXPECT_EQ(kinko.longTicks, test.items[i].longTicks) << test.name << " item " << i;
    }
  }
}

TEST(ShakuhachiNoteWalk, RepeatedNotesForPages) {
  // The same note and variant straight after a glyph repeats it; a rest or a chart ends the
  // run, and so does another variant. A fingering that is the note's own reads as the note.
  const int32_t own = shakuhachiFingeringCode(5, 0, ShakuhachiSchool::Kinko);
  // Nine items: the two-item group counts twice. Item 5 carries its own fingering and reads as a
  // glyph, so it repeats item 4. The 44444 chart and the note after it do not repeat, and neither
  // does the variant-1 note at the end.
  const auto marks =
      walked(kKinko, {note(0, 0, 8, 5), group(0, 8, 8, {{5, 0, 0}, {5, 0, 0}}), rest(0, 16, 8),
                      note(0, 24, 8, 5), note(0, 32, 8, 5, 0, own), note(0, 40, 8, 5, 0, 44444),
                      note(0, 48, 8, 5), note(0, 56, 8, 5, 1)});
  std::vector<bool> repeats;
  std::vector<ShakuhachiItemForm> forms;
  for (const auto& m : marks) {
    repeats.push_back(m.repeatsPrevious);
    forms.push_back(m.form);
  }
  EXPECT_EQ(repeats,
            (std::vector<bool>{false, true, true, false, false, true, false, false, false}));
  ASSERT_EQ(forms.size(), 9u);
  EXPECT_EQ(forms[5], ShakuhachiItemForm::Glyph);
  EXPECT_EQ(forms[6], ShakuhachiItemForm::Chart);
}

}  // namespace
}  // namespace kanata
