/*
 * Checks what the Taishogoto family draws on a strip for single note groups: numerals with
 * register dots and sharps, the underlines of short lengths, rests with their dash, a second group
 * stacked at one position, finger numbers, picking marks, and comments with breath marks. Each
 * case builds a one-track score and draws it with the family table's renderer on a recording
 * canvas. Beat lines, measure lines and knockouts are dropped from the recorded calls. The
 * remaining calls are compared with the expected ones as text listings, so a failure prints both
 * call lists line by line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/families/notation_families.h"
#include "render/families/numeral_marks.h"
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

// The strip's centre line, 110 for a 220 px strip; every vertical offset in the expectations
// counts from it.
constexpr int c = kCentre;

// Every group goes on track 0, the only track that strip() builds.
ScoreEvent strings(Tick pos, Tick len, std::vector<TaishogotoItem> items) {
  return testing::group(0, pos, len, std::move(items));
}

// Draws with default settings and no window, so every call of the strip is recorded before
// eventCalls keeps only what the events drew.
std::vector<DrawCall> strip(std::vector<ScoreEvent> events) {
  const Score score = scoreOf({trackOfKind(kKindTaishogoto)}, std::move(events));
  RecordingCanvas canvas;
  const NotationFamilyRow& row = familyRow(NotationFamily::Taishogoto);
  row.makeRenderer(row)->drawStrip(canvas, score, 0, {960, kStripHeight}, AppSettings{});
  return eventCalls(canvas);
}

DrawCall dot(int x, int y) {
  return textCall(x, y, "・", kDotFont);
}
// The numeral's text origin sits 6 px left of and 12 px above the point it is centred on; for
// example, one(24) is text at (18, 98).
DrawCall one(int x, int y = c) {
  return textCall(x - 6, y - 12, "1", kNumeralFont);
}

// A quarter at Tick 0 is centred at x = 24.
constexpr int x = 24;

TEST(TaishogotoStrip, RegisterDotsAndAccidentals) {
  struct Case {
    const char* name;
    std::vector<ScoreEvent> events;
    std::vector<DrawCall> expected;
  };
  // A note is centred at half its width at 6 px a Tick, so lengths 8, 4, 2 and 1 put the numeral
  // at 24, 12, 6 and 3. Each underline sits 3 px below the one before it, and the low dot moves
  // down with them.
  const std::vector<Case> cases{
      {"note 0: 1 with a dot below", {strings(0, 8, {{0, 0, 0}})}, {one(x), dot(x - 2, c + 7)}},
      {"note 12: 1 alone", {strings(0, 8, {{12, 0, 0}})}, {one(x)}},
      {"note 24: 1 with a dot above", {strings(0, 8, {{24, 0, 0}})}, {one(x), dot(x - 2, c - 17)}},
      {"note 13: 1 and a sharp",
       {strings(0, 8, {{13, 0, 0}})},
       {one(x), textCall(x - 11, c - 22, "#", kTextFont)}},
      {"eighth: the low dot under its one line",
       {strings(0, 4, {{0, 0, 0}})},
       {one(12), lineCall(4, c + 17, 20, c + 17), dot(10, c + 9)}},
      {"sixteenth: under two lines",
       {strings(0, 2, {{0, 0, 0}})},
       {one(6), lineCall(2, c + 17, 10, c + 17), lineCall(2, c + 20, 10, c + 20), dot(4, c + 12)}},
      {"length 1: under three lines",
       {strings(0, 1, {{0, 0, 0}})},
       {one(3), lineCall(1, c + 17, 5, c + 17), lineCall(1, c + 20, 5, c + 20),
        lineCall(1, c + 23, 5, c + 23), dot(1, c + 15)}},
      {"rest: 0 with its half-note dash",
       {strings(0, 16, {{-1, 0, 0}})},
       {textCall(x - 6, c - 12, "0", kNumeralFont), textCall(x + 42, c - 7, "―", kTextFont)}},
      {"a second group at the position sits 12 px higher",
       {strings(0, 8, {{12, 0, 0}}), strings(0, 8, {{24, 0, 0}})},
       {one(x), one(x, c - 12), dot(x - 2, c - 29)}},
      {"a note value below −1 draws nothing", {strings(0, 8, {{-3, 1, 1}})}, {}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(listing(strip(test.events)), listing(test.expected)) << test.name;
  }
}

TEST(TaishogotoStrip, FingersAndPickingMarks) {
  struct Case {
    const char* name;
    TaishogotoItem item;
    std::vector<DrawCall> marks;  // after the numeral
  };
  // Items read {value, finger, picking}: finger 6 draws no mark, picking 1 draws a gate of two
  // ticks and a bar, and picking 2 draws a V above the finger's mark.
  const std::vector<Case> cases{
      {"finger 3", {12, 3, 0}, {textCall(x - 4, c - 25, "三", kDotFont)}},
      {"finger 6 is no finger", {12, 6, 0}, {}},
      {"push away: a small gate",
       {12, 0, 1},
       {lineCall(x - 5, c - 26, x - 5, c - 35), lineCall(x + 5, c - 26, x + 5, c - 35),
        FillRectCall{{x - 5, c - 35, x + 6, c - 31}, kBlackBrush}}},
      {"pull back: a V",
       {12, 1, 2},
       {textCall(x - 4, c - 25, "一", kDotFont), textCall(x - 3, c - 36, "Ｖ", kDotFont)}},
  };
  for (const Case& test : cases) {
    // The numeral is always the first call, so each case lists only the marks that follow it.
    std::vector<DrawCall> expected{one(x)};
    expected.insert(expected.end(), test.marks.begin(), test.marks.end());
    EXPECT_EQ(listing(strip({strings(0, 8, {test.item})})), listing(expected)) << test.name;
  }
}

// The breath mark at Tick 4 must make no call, and the comment at Tick 8 lands at x = 48, 70 px
// above the centre.
TEST(TaishogotoStrip, NoBreathMarksAndCommentsHigher) {
  ScoreEvent text = eventOf(EventType::Text, 0, 8);
  text.text = "弾";
  EXPECT_EQ(listing(strip({eventOf(EventType::Breath, 0, 4), text})),
            listing({textCall(48, c - 70, "弾", kTextFont)}));
}

}  // namespace
}  // namespace kanata
