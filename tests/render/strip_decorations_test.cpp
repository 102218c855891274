/*
 * Tests drawDecoratedStrip, which draws a track's strip furniture and hands each note group of
 * that track to a StripNoteGroupPainter. The cases check several things: beat lines per time
 * signature up to the drawn extent, measure lines when the style asks for them, this track's
 * tuning box, and the repeat sign on every track. They also check lyric lines from other lyrics
 * tracks, and comments, breaths and ties of this track only. Further cases cover group centres and
 * chord stacking with tuplet brackets, the fixed order of the drawing steps, and tracks outside
 * the score. drawn() draws a 960 px strip, where a Tick is 6 px wide.
 */
#include "render/strip/strip_decorations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/kit/recording_canvas.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::blitCall;
using testing::comment;
using testing::eventCalls;
using testing::eventOf;
using testing::group;
using testing::kCentre;
using testing::kStripHeight;
using testing::lineCall;
using testing::listing;
using testing::lyric;
using testing::note;
using testing::scoreOf;
using testing::textCall;
using testing::trackOfKind;

// One notation track kind and one lyrics kind, reused to build multi-track scores.
const Track kShakuhachi = trackOfKind(kKindShakuhachi);
const Track kLyrics = trackOfKind(kKindLyrics);

// Draws with std::nullopt for the optional argument. With a null painter, no group painter is
// passed.
RecordingCanvas drawn(const Score& score, int track, const StripDecorationStyle& style = {},
                      StripNoteGroupPainter* painter = nullptr) {
  RecordingCanvas canvas;
  drawDecoratedStrip(canvas, score, track, {960, kStripHeight}, std::nullopt, style, painter);
  return canvas;
}

// Picks out the lines drawn with the beat-line pen and checks each runs vertically over the full
// strip height. It then converts each x back to a Tick by dividing by 6 px.
std::vector<Tick> beatLineTicks(const RecordingCanvas& canvas) {
  std::vector<Tick> ticks;
  for (const LineCall& line : canvas.callsOf<LineCall>()) {
    if (line.pen != kBeatLinePen) continue;
    EXPECT_EQ(line.from, (Point{line.from.x, 0}));
    EXPECT_EQ(line.to, (Point{line.from.x, kStripHeight}));
    ticks.push_back(line.from.x / 6);
  }
  return ticks;
}

// Inclusive of `last` when the step lands on it: (0, 160, 8) gives 21 Ticks.
std::vector<Tick> ticksFromTo(Tick first, Tick last, Tick step) {
  std::vector<Tick> ticks;
  for (Tick t = first; t <= last; t += step)
    ticks.push_back(t);
  return ticks;
}

// Takes `a` by value and appends `b`, keeping any duplicate where the two spans meet.
std::vector<Tick> joined(std::vector<Tick> a, const std::vector<Tick>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// 21 beat lines at Ticks 0 to 160, step 8, account for every call, so an empty score draws nothing
// else.
TEST(StripDecorations, EmptyScoreDrawsOnlyBeatLinesToTick160) {
  // A score without a beats entry reads as 4/4, like a new score.
  for (const std::vector<BeatEntry>& beats : {std::vector<BeatEntry>{{0, 4, 4}}, {}}) {
    const RecordingCanvas canvas = drawn(scoreOf({kShakuhachi}, {}, beats), 0);
    EXPECT_EQ(beatLineTicks(canvas), ticksFromTo(0, 160, 8));
    EXPECT_EQ(canvas.calls().size(), 21u) << canvas.listing();
  }
}

// A BeatEntry's first field counts measures. With 3/4 the entry at 2 starts at 2 × 24 = 48 Ticks,
// and after one 4/3 measure the entry at 1 starts at 42.
TEST(StripDecorations, BeatLinesStepByEachSignatureToTheDrawExtent) {
  struct Case {
    const char* name;
    std::vector<BeatEntry> beats;
    std::vector<Tick> ticks;
  };
  const std::vector<Case> cases{
      // A span's end is drawn again as the next span's start.
      {"3/4 then 4/4",
       {{0, 3, 4}, {2, 4, 4}},
       joined(ticksFromTo(0, 48, 8), ticksFromTo(48, 160, 8))},
      {"6/8", {{0, 6, 8}}, ticksFromTo(0, 160, 4)},
      // 32 / 3 = 10 Ticks a beat; one measure of 4/3 is 4 × 32 / 3 = 42 Ticks.
      {"denominator 3",
       {{0, 4, 3}, {1, 4, 4}},
       joined(ticksFromTo(0, 40, 10), ticksFromTo(42, 160, 8))},
      {"entry not ahead of the next", {{0, 4, 4}, {0, 3, 4}}, joined({0}, ticksFromTo(0, 160, 8))},
      {"unusable signature as 4/4", {{0, 0, 64}}, ticksFromTo(0, 160, 8)},
  };
  // The same shakuhachi track and empty event list for each case. Only the signatures differ.
  for (const Case& c : cases) {
    EXPECT_EQ(beatLineTicks(drawn(scoreOf({kShakuhachi}, {}, c.beats), 0)), c.ticks) << c.name;
  }
}

// The note ends at Tick 48. Rounded down to the 4/4 measure start 32 and extended by 160, that
// gives the last beat line at 192.
TEST(StripDecorations, RepeatEndingAfterTheLastEventExtendsTheBeatLines) {
  Score score = scoreOf({kShakuhachi}, {note(0, 40, 8, 2)});
  EXPECT_EQ(beatLineTicks(drawn(score, 0)).back(), 32 + 160);
  score.repeats.push_back({.pos = 32, .span = 200, .count = 2});
  // SongEnd 232, rounded down to 224, plus 160.
  EXPECT_EQ(beatLineTicks(drawn(score, 0)).back(), 384);
}

// Two 3/4 measures (24 Ticks each) and then 4/4 measures every 32 Ticks give starts at 0, 24, 48,
// 80, 112 and 144. Each line spans 20 px either side of the centre.
TEST(StripDecorations, MeasureLinesAtEveryMeasureStartWhenTheFamilyDrawsThem) {
  const Score score = scoreOf({kShakuhachi}, {}, {{0, 3, 4}, {2, 4, 4}});
  auto measureLines = [&](bool drawnByFamily) {
    StripDecorationStyle style;
    style.measureLines = drawnByFamily;
    std::vector<DrawCall> lines;
    const RecordingCanvas canvas = drawn(score, 0, style);
    for (const DrawCall& call : canvas.calls()) {
      if (testing::isMeasureLine(call)) lines.push_back(call);
    }
    return lines;
  };
  std::vector<DrawCall> expected;
  for (Tick t : {0, 24, 48, 80, 112, 144}) {
    expected.push_back(lineCall(t * 6, kCentre - 20, t * 6, kCentre + 20));
  }
  EXPECT_EQ(listing(measureLines(true)), listing(expected));
  EXPECT_TRUE(measureLines(false).empty());
}

// Track 1's tuning is not drawn on track 0's strip. The box starts at Tick 16 × 6 = 96 and is 100
// × 25 px.
TEST(StripDecorations, TuningBoxOfThisTrackWithItsDetailedLabel) {
  Score score = scoreOf({kShakuhachi, kShakuhachi}, {});
  score.tunings = {{.track = 0, .pos = 16, .preset = 7, .base = 5},
                   {.track = 1, .pos = 32, .preset = 9, .base = 5}};
  const Rect box{96, 0, 196, 25};
  const std::vector<DrawCall> expected{
      FillRectCall{box, kTuningBoxBrush},
      centredTextCall(box, "一尺八寸(D)", kTextFont, kBlack),
  };
  EXPECT_EQ(listing(eventCalls(drawn(score, 0))), listing(expected));
}

// The repeat from Tick 32 spanning 64 Ticks puts its lines at x 192 and 576. The thick bars are
// outside them and the dot pairs inside, and the count text stands above the start line.
TEST(StripDecorations, RepeatSignWithItsCountOnEveryTrack) {
  Score score = scoreOf({kShakuhachi, kShakuhachi}, {});
  score.repeats.push_back({.pos = 32, .span = 64, .count = 2});
  const int c = kCentre;
  const std::vector<DrawCall> expected{
      lineCall(192, c - 20, 192, c + 20),
      FillRectCall{{187, c - 20, 190, c + 20}, kBlackBrush},
      lineCall(576, c - 20, 576, c + 20),
      FillRectCall{{579, c - 20, 582, c + 20}, kBlackBrush},
      EllipseCall{{196, c - 5, 198, c - 3}, kBlackPen, kBlackBrush},
      EllipseCall{{196, c + 3, 198, c + 5}, kBlackPen, kBlackBrush},
      EllipseCall{{572, c - 5, 574, c - 3}, kBlackPen, kBlackBrush},
      EllipseCall{{572, c + 3, 574, c + 5}, kBlackPen, kBlackBrush},
      textCall(192, c - 15 - 25, "2回繰り返し", kSmallFont),
  };
  // The sign's lines look like measure lines, so only the beat lines are set aside here.
  for (int track : {0, 1}) {
    std::vector<DrawCall> calls;
    const RecordingCanvas canvas = drawn(score, track);
    for (const DrawCall& call : canvas.calls()) {
      if (!testing::isBeatLine(call)) calls.push_back(call);
    }
    EXPECT_EQ(listing(calls), listing(expected)) << "track " << track;
  }
}

TEST(StripDecorations, LyricLinesOfOtherLyricsTracksStackUpFromTheFirst) {
  // Tracks: lyrics, shakuhachi, lyrics. L = 2: the first lyrics track at c + 50, the second,
  // nearer the notation, at c + 30.
  const Score score = scoreOf({kLyrics, kShakuhachi, kLyrics},
                              {lyric(0, 0, "さ"), lyric(2, 8, "く"), lyric(0, 16, "")});
  // The empty syllable at Tick 16 draws nothing. Each syllable's x is its Tick × 6, so Tick 8
  // gives 48.
  EXPECT_EQ(listing(eventCalls(drawn(score, 1))),
            listing({textCall(0, kCentre + 50, "さ", kTextFont),
                     textCall(48, kCentre + 30, "く", kTextFont)}));
  // A lyrics track shows the other one, not itself.
  EXPECT_EQ(listing(eventCalls(drawn(score, 0))),
            listing({textCall(48, kCentre + 30, "く", kTextFont)}));
}

// Only track 0's comment, breath and tie are drawn. Track 1's copies at the same Ticks are left
// out.
TEST(StripDecorations, CommentsBreathMarksAndTiesOfThisTrackOnly) {
  ScoreEvent tie = eventOf(EventType::Tie, 0, 8, 16);
  const Score score =
      scoreOf({kShakuhachi, kShakuhachi},
              {comment(0, 0, "序"), comment(1, 0, "other track"), eventOf(EventType::Breath, 0, 4),
               eventOf(EventType::Breath, 1, 4), tie, eventOf(EventType::Tie, 1, 8, 16)});
  const int c = kCentre;
  // screenGlyph 30: breath from c − 32 to c − 22; the tie's ends at c − 20, its middle points
  // at c − 30, spanning x 48 .. 48 + 96.
  const std::vector<DrawCall> expected{
      textCall(0, c - 50, "序", kTextFont),
      lineCall(24, c - 32, 24, c - 22),
      BezierCall{{Point{48, c - 20}, Point{72, c - 30}, Point{120, c - 30}, Point{144, c - 20}},
                 kBlackPen},
  };
  EXPECT_EQ(listing(eventCalls(drawn(score, 0))), listing(expected));
}

// Records what the walk hands to the family.
class GroupLog final : public StripNoteGroupPainter {
 public:
  // What the walk passes for a group: its index in score.events, its centre line and its vertical
  // stack offset.
  struct Entry {
    std::size_t index;
    int centre;
    int stack;
    bool operator==(const Entry&) const = default;
  };
  // Ignores the canvas and only logs, so the recorded calls hold just the decorations.
  void paintGroup(Canvas&, const StripNoteGroup& group) override {
    entries.push_back({group.index, group.centre, group.stack});
  }
  std::vector<Entry> entries;
};

// The second three-item group on track 0 stands at the same Tick as the first, so it is a chord
// and is stacked 15 px higher. The logged indices 0, 2 and 3 skip event 1, which belongs to track
// 1.
TEST(StripDecorations, TupletBracketOverTheGroupAndChordsStackHalfACellHigher) {
  const ShakuhachiItem item{2, 0, 0};
  const Score score = scoreOf({kShakuhachi, kShakuhachi},
                              {group(0, 0, 8, {item, item, item}), group(1, 0, 8, {item}),
                               group(0, 0, 8, {item, item, item}), note(0, 8, 8, 2)});
  GroupLog log;
  StripDecorationStyle style;
  const RecordingCanvas canvas = drawn(score, 0, style, &log);
  // Groups of this track only; the second at position 0 is a chord, the other track's group
  // in between does not count.
  EXPECT_EQ(log.entries,
            (std::vector<GroupLog::Entry>{{0, kCentre, 0}, {2, kCentre, -15}, {3, kCentre, 0}}));

  // a = 6 × 8 / 4 − 4 = 8, b = 6 × 8 × 3 / 4 + 4 = 40, m = 24; top at c + k − 24.
  auto bracket = [](int top) {
    // Two 4 px uprights at the bracket's ends, with horizontal halves that leave a gap from x 18
    // to 30 for the small "3" at x 22.
    return std::vector<DrawCall>{
        lineCall(8, top + 4, 8, top),
        lineCall(40, top + 4, 40, top),
        lineCall(8, top, 18, top),
        lineCall(40, top, 30, top),
        textCall(22, top - 5, "3", kSmallFont),
    };
  };
  std::vector<DrawCall> expected = bracket(kCentre - 24);
  // The chord's bracket is drawn 15 px higher, matching the −15 stack the painter received.
  const std::vector<DrawCall> stacked = bracket(kCentre - 15 - 24);
  expected.insert(expected.end(), stacked.begin(), stacked.end());
  EXPECT_EQ(listing(eventCalls(canvas)), listing(expected));
}

// Runs of calls from the same step are collapsed, so the result lists each step once, in drawing
// order.
TEST(StripDecorations, DrawsTheStepsInTheirOrder) {
  Score score = scoreOf({kShakuhachi}, {comment(0, 8, "a")});
  score.tunings = {{.track = 0, .pos = 0, .preset = 7, .base = 5}};
  score.repeats = {{.pos = 4, .span = 20, .count = 3}};
  StripDecorationStyle style;
  style.measureLines = true;
  // Any call not matched by the tests below counts as "repeat". For example, the repeat sign's dot
  // ellipses fall through to this default.
  auto stepOf = [](const DrawCall& call) -> std::string {
    if (testing::isBeatLine(call)) return "beat";
    // Measure lines fall on whole measures of 4/4; the repeat's lines do not.
    if (testing::isMeasureLine(call)) {
      return std::get<LineCall>(call).from.x % 192 == 0 ? "measure" : "repeat";
    }
    if (const auto* fill = std::get_if<FillRectCall>(&call)) {
      return fill->brush == kTuningBoxBrush ? "tuning" : "repeat";
    }
    if (const auto* text = std::get_if<TextCall>(&call)) {
      if (text->direction == TextDirection::Centred) return "tuning";
      return text->text == "a" ? "comment" : "repeat";
    }
    return "repeat";
  };
  std::vector<std::string> steps;
  const RecordingCanvas canvas = drawn(score, 0, style);
  for (const DrawCall& call : canvas.calls()) {
    const std::string step = stepOf(call);
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"beat", "measure", "tuning", "repeat", "comment"}));
}

// −1, 1 and 15 are all outside this one-track score.
TEST(StripDecorations, TrackOutsideTheScoreDrawsNothing) {
  const Score score = scoreOf({kShakuhachi}, {note(0, 0, 8, 2)});
  for (int track : {-1, 1, 15})
    EXPECT_TRUE(drawn(score, track).calls().empty()) << track;
}

}  // namespace
}  // namespace kanata
