/*
 * Tests the draw calls the Shinobue strip renderer makes for single event groups. The cases cover
 * numerals and register dots with and without kanji, fingering charts from the setting or from an
 * item's own code, and length marks. Those length marks are dashes, dots, under-lines and a tuplet
 * bracket. The cases also cover breath and comment placement, the cut-off of a huge length at the
 * drawn extent, and the fingering-code helpers. strip() builds a one-track score, draws a 960 px
 * strip with the chosen kanji and fingering settings, and compares only the calls that eventCalls
 * returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/families/notation_families.h"
#include "render/families/numeral_marks.h"
#include "render/families/shinobue_fingering.h"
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

// The strip's centre line. Each vertical offset in the expected calls is relative to it.
constexpr int c = kCentre;

// A note group on track 0 at the given Tick and length, one entry per item.
ScoreEvent flute(Tick pos, Tick len, std::vector<ShinobueItem> items) {
  return testing::group(0, pos, len, std::move(items));
}

struct Options {
  bool kanji = false;
  bool fingering = false;
};

// A fresh renderer is made for each call, so no state carries over between cases.
std::vector<DrawCall> strip(std::vector<ScoreEvent> events, Options options = {}) {
  const Score score = scoreOf({trackOfKind(kKindShinobue)}, std::move(events));
  AppSettings settings;
  settings.shinobueKanji = options.kanji;
  settings.shinobueFingering = options.fingering;
  RecordingCanvas canvas;
  familyRow(NotationFamily::Shinobue)
      .makeRenderer(familyRow(NotationFamily::Shinobue))
      ->drawStrip(canvas, score, 0, {960, kStripHeight}, settings);
  return eventCalls(canvas);
}

// Register and length dots are both drawn as a "・" text in kDotFont.
DrawCall dot(int x, int y) {
  return textCall(x, y, "・", kDotFont);
}

// A quarter at Tick 0 is centred at x = 24.
constexpr int x = 24;

// The values 2, 14 and 26 all draw the digit "2", with zero, one and two dots. In kanji mode each
// register shows one dot fewer. The second item field selects grace forms: 1 draws a small
// numeral, while 2 draws no numeral but still a dot.
TEST(ShinobueStrip, DigitsAndRegisterDotsWithAndWithoutKanji) {
  struct Case {
    const char* name;
    ShinobueItem item;
    Options options;
    std::vector<DrawCall> expected;
  };
  const std::vector<Case> cases{
      {"low 2", {2, 0, 0}, {}, {textCall(x - 6, c - 12, "2", kNumeralFont)}},
      {"low 2 in kanji", {2, 0, 0}, {.kanji = true}, {textCall(x - 6, c - 12, "二", kNumeralFont)}},
      {"middle 2: one dot above",
       {14, 0, 0},
       {},
       {textCall(x - 6, c - 12, "2", kNumeralFont), dot(x - 2, c - 20)}},
      {"middle 2 with kanji: plain digit, no dot",
       {14, 0, 0},
       {.kanji = true},
       {textCall(x - 6, c - 12, "2", kNumeralFont)}},
      {"high 2: two dots",
       {26, 0, 0},
       {},
       {textCall(x - 6, c - 12, "2", kNumeralFont), dot(x - 2, c - 20), dot(x - 2, c - 25)}},
      {"high 2 with kanji: one dot",
       {26, 0, 0},
       {.kanji = true},
       {textCall(x - 6, c - 12, "2", kNumeralFont), dot(x - 2, c - 20)}},
      {"sharp beside the numeral",
       {15, 0, 0},
       {},
       {textCall(x - 6, c - 12, "2", kNumeralFont), textCall(x - 10, c - 17, "#", kTextFont),
        dot(x - 2, c - 20)}},
      {"grace note small, its dot 3 px lower",
       {14, 1, 0},
       {},
       {textCall(x - 3, c - 6, "2", kSmallFont), dot(x - 2, c - 17)}},
      {"unknown grace value: no numeral, the dot still placed by it",
       {14, 2, 0},
       {},
       {dot(x - 2, c - 14)}},
      {"rest", {-1, 0, 0}, {}, {textCall(x - 6, c - 7, "○", kTextFont)}},
      {"a note value below −1 draws nothing", {-7, 0, 0}, {}, {}},
  };
  // Every case is one 8-Tick item at Tick 0. At 6 px a Tick it covers x 0 to 48, and x = 24 is its
  // centre.
  for (const Case& test : cases) {
    EXPECT_EQ(listing(strip({flute(0, 8, {test.item})}, test.options)), listing(test.expected))
        << test.name;
  }
}

// Builds the expected chart of seven holes, reading the code's characters top to bottom. Each hole
// is a 10 × 10 ellipse centred on x0. '2' is filled black and every other digit white. A '3' also
// gets a black chord across the hole's middle, drawn from right to left.
std::vector<DrawCall> chartAt(int x0, std::string_view code) {
  std::vector<DrawCall> calls;
  for (int hole = 0; hole < 7; ++hole) {
    // Hole 0 starts at c − 35 and hole 6 ends at c + 35.
    const int top = c - 35 + 10 * hole;
    const Rect box{x0 - 5, top, x0 + 5, top + 10};
    const bool closed = code[static_cast<std::size_t>(hole)] == '2';
    calls.push_back(EllipseCall{box, kBlackPen, closed ? kBlackBrush : kWhiteBrush});
    if (code[static_cast<std::size_t>(hole)] == '3') {
      calls.push_back(ChordCall{box, {x0 + 5, top + 5}, {x0 - 5, top + 5}, kBlackPen, kBlackBrush});
    }
  }
  return calls;
}

// With the setting on, a note's chart comes from its step: note 0 gives 2222221. Without the
// setting, an item's third field is drawn as a chart. A rest keeps its "○" either way.
TEST(ShinobueStrip, FingeringCharts) {
  struct Case {
    const char* name;
    ShinobueItem item;
    Options options;
    std::vector<DrawCall> expected;
  };
  // Note 24 shares note 0's chart and adds two dots at c − 45 and c − 50 above the top hole. Note
  // 18 has its own chart and one dot.
  std::vector<DrawCall> highChart = chartAt(x, "2222221");
  highChart.push_back(dot(x - 2, c - 45));
  highChart.push_back(dot(x - 2, c - 50));
  std::vector<DrawCall> middleChart = chartAt(x, "2231112");
  middleChart.push_back(dot(x - 2, c - 45));
  const std::vector<Case> cases{
      {"note 0 by the setting: six closed holes and the bottom one open",
       {0, 0, 0},
       {.fingering = true},
       chartAt(x, "2222221")},
      {"an item's own code without the setting, half-closed hole",
       {0, 0, 2222231},
       {},
       chartAt(x, "2222231")},
      {"note 24 by the setting: two dots above the chart",
       {24, 0, 0},
       {.fingering = true},
       highChart},
      {"note 18 by the setting, its own step's chart and one dot",
       {18, 0, 0},
       {.fingering = true},
       middleChart},
      {"a rest stays a rest",
       {-1, 0, 0},
       {.fingering = true},
       {textCall(x - 6, c - 7, "○", kTextFont)}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(listing(strip({flute(0, 8, {test.item})}, test.options)), listing(test.expected))
        << test.name;
  }
}

// A third field equal to the note's own code draws the plain numeral, as if no code were given.
// Adding 10 turns 2222221 into 2222231, which half-closes the sixth hole and so draws a chart.
TEST(ShinobueStrip, AFingeringThatIsTheNotesOwnReadsAsTheNote) {
  const int32_t own = shinobueFingeringCode(0);
  EXPECT_EQ(listing(strip({flute(0, 8, {{0, 0, own}})}, {})),
            listing(strip({flute(0, 8, {{0, 0, 0}})}, {})));
  EXPECT_EQ(listing(strip({flute(0, 8, {{0, 0, own + 10}})}, {})), listing(chartAt(x, "2222231")));
}

// Dash j stands j quarters (48 px each) after the numeral's centre.
TEST(ShinobueStrip, LengthMarksDotsAndUnderLines) {
  const DrawCall two = textCall(x - 6, c - 12, "2", kNumeralFont);
  const auto dash = [](int j) { return textCall(x + 48 * j - 6, c - 7, "―", kTextFont); };
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<DrawCall> expected;
  };
  const std::vector<Case> cases{
      {"half note: one dash a quarter on", {flute(0, 16, {{2, 0, 0}})}, {two, dash(1)}},
      {"dotted half: two dashes", {flute(0, 24, {{2, 0, 0}})}, {two, dash(1), dash(2)}},
      {"whole note: three dashes", {flute(0, 32, {{2, 0, 0}})}, {two, dash(1), dash(2), dash(3)}},
      {"length 28: two dashes and a dot three quarters on",
       {flute(0, 28, {{2, 0, 0}})},
       {two, dash(1), dash(2), dot(x + 120, c - 5)}},
      {"dotted quarter (centred on its span): one dot",
       {flute(0, 12, {{2, 0, 0}})},
       {textCall(36 - 6, c - 12, "2", kNumeralFont), dot(46, c - 5)}},
      {"double-dotted eighth: two dots and one under-line",
       {flute(0, 7, {{2, 0, 0}})},
       {textCall(21 - 6, c - 12, "2", kNumeralFont), dot(31, c - 5), dot(39, c - 5),
        lineCall(21 - 14, c + 17, 21 + 14, c + 17)}},
      {"eighth: one under-line",
       {flute(0, 4, {{2, 0, 0}})},
       {textCall(6, c - 12, "2", kNumeralFont), lineCall(4, c + 17, 20, c + 17)}},
      {"sixteenth: two under-lines",
       {flute(0, 2, {{2, 0, 0}})},
       {textCall(0, c - 12, "2", kNumeralFont), lineCall(2, c + 17, 10, c + 17),
        lineCall(2, c + 20, 10, c + 20)}},
      {"length 1: two lines and a short third",
       {flute(0, 1, {{2, 0, 0}})},
       {textCall(-3, c - 12, "2", kNumeralFont), lineCall(1, c + 17, 5, c + 17),
        lineCall(1, c + 20, 5, c + 20), lineCall(1, c + 23, 5, c + 23)}},
      {"a half rest has its dash too",
       {flute(0, 16, {{-1, 0, 0}})},
       {textCall(x - 6, c - 7, "○", kTextFont), dash(1)}},
      {"no dashes for a tuplet; its items read w = length / (n − 1)",
       {flute(0, 16, {{2, 0, 0}, {2, 0, 0}})},
       {textCall(32 - 6, c - 12, "2", kNumeralFont), textCall(64 - 6, c - 12, "2", kNumeralFont),
        lineCall(28, c - 20, 28, c - 24), lineCall(68, c - 20, 68, c - 24),
        lineCall(28, c - 24, 42, c - 24), lineCall(68, c - 24, 54, c - 24),
        textCall(45, c - 30, "2", kSmallFont)}},
  };
  // The length cases shift the note's centre with its span. Length 12 is centred at 36, 4 at 12, 2
  // at 6 and 1 at 3. The under-lines are a fixed 17, 20 and 23 px below the centre.
  for (const Case& test : cases) {
    EXPECT_EQ(listing(strip(test.events)), listing(test.expected)) << test.name;
  }
}

// The breath's "Ｖ" sits at c − 32 in the small font. The comment text at Tick 8 (x = 48) stands at
// c − 65, above the chart's top dots at c − 50.
TEST(ShinobueStrip, BreathMarkIsAVAndCommentsStandAboveTheCharts) {
  ScoreEvent text = eventOf(EventType::Text, 0, 8);
  text.text = "息";
  EXPECT_EQ(
      listing(strip({eventOf(EventType::Breath, 0, 4), text})),
      listing({textCall(24, c - 32, "Ｖ", kSmallFont), textCall(48, c - 65, "息", kTextFont)}));
}

TEST(ShinobueStrip, AHugeLengthStopsItsDashesAtTheDrawnExtent) {
  // The extent is the song end (Tick 0) plus 160 Ticks: 960 px.
  const std::vector<DrawCall> calls = strip({flute(0, 2'000'000'000, {{2, 0, 0}})});
  // Stops here if nothing was drawn, before the count check.
  ASSERT_FALSE(calls.empty());
  // The numeral, then dashes at x + 48j − 6 for j = 1 … 19 (the 20th would start at 978).
  EXPECT_EQ(calls.size(), 1u + 19u);
}

// Digit index 0 reads the code's top, leftmost decimal digit, so index 5 of 2222231 is 3. A
// negative code reads by its digits: index 6 of −2222231 is 1. Step −1 yields the same code as
// step 23.
TEST(ShinobueFingering, CodesByStepAndDigitsTopFirst) {
  EXPECT_EQ(shinobueFingeringCode(0), 2222221);
  EXPECT_EQ(shinobueFingeringCode(23), 1111112);
  EXPECT_EQ(shinobueFingeringCode(-1), 1111112);
  EXPECT_EQ(shinobueFingeringDigit(2222231, 0), 2);
  EXPECT_EQ(shinobueFingeringDigit(2222231, 5), 3);
  EXPECT_EQ(shinobueFingeringDigit(-2222231, 6), 1);
}

}  // namespace
}  // namespace kanata
