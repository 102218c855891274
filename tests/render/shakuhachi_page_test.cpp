// The shakuhachi column of a page: the note walk's decisions placed down the 200-px band at
// 8 px a Tick, the marks down its right-hand side, and a window that draws exactly its share.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/string_table.h"
#include "instruments/catalogue.h"
#include "instruments/pitch_names.h"
#include "render/families/shakuhachi_note_walk.h"
#include "render/families/shakuhachi_renderer.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "render/page/page_content.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::blitCall;
using testing::comment;
using testing::eventOf;
using testing::group;
using testing::lineCall;
using testing::listing;
using testing::lyric;
using testing::note;
using testing::scoreOf;
using testing::trackOfKind;

// School values passed to trackOfKind; Kinko is also trackOfKind's value when no school is given.
constexpr int kKinko = 0;
constexpr int kTozan = 1;
constexpr int kNotes = kShakuhachiNoteSheet.pageId;
constexpr int kMarks = kShakuhachiMarkSheet.pageId;
// A window as wide as the 200-px band and tall enough to hold every call.
constexpr Rect kEverything{0, 0, 200, 100000};
constexpr Font kVertical15{FontFace::Gothic, 15};
constexpr Font kVertical20{FontFace::Gothic, 20};

// The page content comes once from a one-track score and is reused for every score passed to
// band(), which hands its own score to drawBand.
const PageContent& content() {
  static const ShakuhachiRenderer renderer;
  static const Score oneTrack = testing::scoreOf({testing::trackOfKind(kKindShakuhachi)}, {});
  return *renderer.pageContent(oneTrack, 0);
}

// track picks which track's band is drawn; every test here draws track 0.
std::vector<DrawCall> band(const Score& score, const AppSettings& settings = {},
                           const Rect& window = kEverything, int track = 0) {
  RecordingCanvas canvas;
  content().drawBand(canvas, score, track, settings, window);
  return canvas.calls();
}

// The calls of the events alone: no signature, tuning or tempo marks and no measure lines.
AppSettings eventsOnly() {
  AppSettings settings;
  settings.printBeat = false;
  settings.printTuning = false;
  return settings;
}

// A measure line is horizontal and spans x 30 to 90, the width of a 60-px cell centred on the
// column at 60.
bool isMeasureLine(const DrawCall& call) {
  const auto* line = std::get_if<LineCall>(&call);
  return line != nullptr && line->from.x == 30 && line->to.x == 90 && line->from.y == line->to.y;
}

// Also removes the knockout calls that testing::isKnockout recognises, so the cases compare marks
// only.
std::vector<DrawCall> withoutMeasureLines(std::vector<DrawCall> calls) {
  std::erase_if(
      calls, [](const DrawCall& call) { return isMeasureLine(call) || testing::isKnockout(call); });
  return calls;
}

// Page glyphs are 60-px cells, twice the size of the strip's.
DrawCall pageBlit(int sheet, int column, int row, int x, int y) {
  return blitCall(sheet, column, row, x, y, 60);
}

DrawCall verticalCall(int x, int y, std::string_view text, const Font& font) {
  return verticalTextCall({x, y}, text, font, kBlack);
}

// At 8 px a Tick, a quarter spans y 0 to 64. The dotted eighth spans 48 px, so it is centred at 24
// and its glyph starts at −6. The half's dash runs down its second quarter, 64 to 128. Triplet
// items sit 16 px apart. The chord's second glyph moves 30 px left, to x 0.
TEST(ShakuhachiPage, NotesAndTheirMarksDownTheColumn) {
  struct Case {
    const char* name;
    int school;
    std::vector<ScoreEvent> events;
    std::vector<DrawCall> expected;
  };
  // Column centre x0 = 60; a quarter at 0 is centred at y = 32.
  const std::vector<Case> cases{
      {"Tozan quarter: glyph, its octave mark 10 px lower, the line beside it",
       kTozan,
       {note(0, 0, 8, 2)},
       {pageBlit(kNotes, 2, 3, 30, 2), pageBlit(kMarks, 0, 0, 30, 12), lineCall(87, 9, 87, 55)}},
      {"Tozan half: one long dash on the second quarter",
       kTozan,
       {note(0, 0, 16, 2)},
       {pageBlit(kNotes, 2, 3, 30, 2), pageBlit(kMarks, 0, 0, 30, 12), lineCall(60, 83, 60, 139)}},
      {"Kinko dotted eighth: duration bar down the centre and the dot dash",
       kKinko,
       {note(0, 0, 6, 2)},
       {pageBlit(kNotes, 2, 0, 30, -6), pageBlit(kMarks, 0, 1, 30, 4), lineCall(60, 49, 60, 54),
        lineCall(59, 0, 59, 48), pageBlit(kMarks, 3, 1, 55, 4)}},
      {"Tozan eighth alone: short line and flag stroke",
       kTozan,
       {note(0, 0, 4, 5)},
       {pageBlit(kNotes, 5, 3, 30, -14), pageBlit(kMarks, 0, 0, 30, -4), lineCall(87, 5, 87, 27),
        lineCall(87, 11, 99, 21)}},
      {"triplet: items spread over the beat, bracket on the left with its number",
       kTozan,
       {group(0, 0, 8, {{2, 0, 0}, {5, 0, 0}, {7, 0, 0}})},
       {pageBlit(kNotes, 2, 3, 30, -14), pageBlit(kMarks, 0, 0, 30, -4), lineCall(87, 5, 87, 32),
        pageBlit(kNotes, 5, 3, 30, 2), lineCall(87, 21, 87, 48), pageBlit(kNotes, 7, 3, 30, 18),
        lineCall(87, 37, 87, 64), lineCall(25, 12, 21, 12), lineCall(25, 52, 21, 52),
        lineCall(21, 12, 21, 22), lineCall(21, 52, 21, 42),
        horizontalTextCall({16, 22}, "3", {FontFace::ArialBold, 24}, kBlack)}},
      {"chord: the second group half a cell to the left",
       kTozan,
       {note(0, 0, 8, 2), note(0, 0, 8, 5)},
       {pageBlit(kNotes, 2, 3, 30, 2), pageBlit(kMarks, 0, 0, 30, 12), lineCall(87, 9, 87, 55),
        pageBlit(kNotes, 5, 3, 0, 2), lineCall(57, 9, 57, 55)}},
      {"rest: the circle, and one more each further quarter in Tozan",
       kTozan,
       {note(0, 0, 24, -1)},
       {pageBlit(kMarks, 2, 1, 30, 2), pageBlit(kMarks, 2, 1, 30, 66),
        pageBlit(kMarks, 2, 1, 30, 130)}},
  };
  // Each case sets the track's school, so one list covers both schools.
  for (const Case& test : cases) {
    const Score score = scoreOf({trackOfKind(kKindShakuhachi, test.school)}, test.events);
    EXPECT_EQ(listing(withoutMeasureLines(band(score, eventsOnly()))), listing(test.expected))
        << test.name;
  }
}

TEST(ShakuhachiPage, RepeatedNoteIsWrittenAsTheIterationMarkWhenTheSettingIsOn) {
  const Score score =
      scoreOf({trackOfKind(kKindShakuhachi, kKinko)},
              {note(0, 0, 8, 2), note(0, 8, 8, 2), note(0, 16, 8, -1), note(0, 24, 8, 2)});
  // Draws the same score with the repeat setting on or off and keeps only the blits at a beat's
  // glyph spot.
  auto noteBlits = [&](bool repeatMark) {
    AppSettings settings = eventsOnly();
    settings.shakuhachiRepeat = repeatMark;
    std::vector<DrawCall> blits;
    for (const DrawCall& call : band(score, settings)) {
      const auto* blit = std::get_if<BlitCall>(&call);
      // Note glyphs and what stands in their place: the cells drawn at the glyph's spot.
      if (blit != nullptr && blit->dest.x == 30 && (blit->dest.y - 2) % 64 == 0) {
        blits.push_back(call);
      }
    }
    return listing(blits);
  };
  // The second note repeats the first; the rest ends the run, so the fourth is written again.
  EXPECT_EQ(noteBlits(true),
            listing({pageBlit(kNotes, 2, 0, 30, 2), pageBlit(kMarks, 1, 1, 30, 66),
                     pageBlit(kMarks, 2, 1, 30, 130), pageBlit(kNotes, 2, 0, 30, 194)}));
  EXPECT_EQ(noteBlits(false),
            listing({pageBlit(kNotes, 2, 0, 30, 2), pageBlit(kNotes, 2, 0, 30, 66),
                     pageBlit(kMarks, 2, 1, 30, 130), pageBlit(kNotes, 2, 0, 30, 194)}));
}

// Each hole is a 10-px circle across the column from x 35 to 85, level with the quarter's centre
// at y 32. The half-closed hole is a white circle with a black chord drawn over it.
TEST(ShakuhachiPage, FingeringChartsRunAcrossTheColumn) {
  AppSettings settings = eventsOnly();
  settings.shakuhachiFingering = true;
  // 31122: half-closed, open, open, closed, closed.
  const Score score = scoreOf({trackOfKind(kKindShakuhachi, kKinko)}, {note(0, 0, 8, 13)});
  std::vector<DrawCall> expected{
      EllipseCall{{35, 27, 45, 37}, kBlackPen, kWhiteBrush},
      ChordCall{{35, 27, 45, 37}, {40, 37}, {40, 27}, kBlackPen, kBlackBrush},
      EllipseCall{{45, 27, 55, 37}, kBlackPen, kWhiteBrush},
      EllipseCall{{55, 27, 65, 37}, kBlackPen, kWhiteBrush},
      EllipseCall{{65, 27, 75, 37}, kBlackPen, kBlackBrush},
      EllipseCall{{75, 27, 85, 37}, kBlackPen, kBlackBrush},
  };
  EXPECT_EQ(listing(band(score, settings)), listing(expected));
}

// Beside the column, the comment stands at x 20 and the lyrics tracks at 140 and 120. The breath
// mark is a short line at y 64, the end of its 8 Ticks. The tie runs from y 128 to 192 (Ticks 16
// to 24) and bows out to x 105.
TEST(ShakuhachiPage, CommentsBreathTiesAndLyricsBesideTheColumn) {
  Score score = scoreOf(
      {trackOfKind(kKindShakuhachi, kKinko), trackOfKind(kKindLyrics), trackOfKind(kKindLyrics)},
      {comment(0, 0, "序"), lyric(1, 0, "さ"), lyric(2, 0, "く"), eventOf(EventType::Breath, 0, 8),
       eventOf(EventType::Tie, 0, 16, 8)});
  const std::vector<DrawCall> expected{
      verticalCall(20, 0, "序", kVertical15),
      verticalCall(140, 0, "さ", kVertical15),  // the first lyrics track lies furthest out
      verticalCall(120, 0, "く", kVertical15),
      lineCall(102, 64, 92, 64),
      BezierCall{{Point{95, 128}, Point{105, 144}, Point{105, 176}, Point{95, 192}}, kBlackPen},
  };
  EXPECT_EQ(listing(band(score, eventsOnly())), listing(expected));
}

TEST(ShakuhachiPage, TuningSignatureTempoAndRepeatMarks) {
  // The third argument lists time signatures, 3/4 from the start and 6/8 from the third measure
  // on, as the expected 384 shows.
  Score score =
      scoreOf({trackOfKind(kKindShakuhachi, kKinko)}, {note(0, 0, 8, 2)}, {{0, 3, 4}, {2, 6, 8}});
  score.tunings = {{.track = 0, .pos = 0, .preset = 7, .base = 5}};
  score.tempos = {{.pos = 0, .tempo1 = 72}};
  score.repeats = {{.pos = 24, .span = 48, .count = 3}};
  AppSettings settings;
  settings.printTempo = true;
  settings.printRepeat = true;
  // The label comes from the same tuningLabel call the renderer is expected to use. The assert
  // keeps an empty label from making the expected call meaningless.
  const std::string tuning =
      tuningLabel(notationKind(score.tracks[0]), score.tunings[0], settings.printTuningPitch);
  ASSERT_FALSE(tuning.empty());
  const std::vector<DrawCall> calls = band(score, settings);
  // Down the right side: tuning at x 200, signatures at 180, tempo at 160. The repeat spans Ticks
  // 24 to 72, so its lines fall at y 192 and 576. Each line has a 3-px bar just inside the span
  // and two dots beside it, and the count text stands at x 105.
  const std::vector<DrawCall> expected{
      verticalCall(200, 0, tuning, kVertical20),
      verticalCall(180, 0, "4分の3拍子", kVertical20),
      verticalCall(180, 384, "8分の6拍子", kVertical20),  // after two measures of 3/4
      verticalCall(160, 0, "72拍／分", kVertical20),
      lineCall(30, 192, 90, 192),
      FillRectCall{{30, 187, 90, 190}, kBlackBrush},
      lineCall(30, 576, 90, 576),
      FillRectCall{{30, 579, 90, 582}, kBlackBrush},
      EllipseCall{{55, 196, 57, 198}, kBlackPen, kBlackBrush},
      EllipseCall{{63, 196, 65, 198}, kBlackPen, kBlackBrush},
      EllipseCall{{55, 572, 57, 574}, kBlackPen, kBlackBrush},
      EllipseCall{{63, 572, 65, 574}, kBlackPen, kBlackBrush},
      verticalCall(105, 192, formatAppString(kStrRepeatCount, {3}), kVertical15),
      pageBlit(kNotes, 2, 0, 30, 2),
      pageBlit(kMarks, 0, 1, 30, 12),
      // The Kinko beat tick of the first note (a quarter has no duration bar).
      pageBlit(kMarks, 3, 1, 55, 12),
  };
  EXPECT_EQ(listing(calls), listing(expected));
}

TEST(ShakuhachiPage, MeasureLinesOnlyInTozan) {
  const std::vector<ScoreEvent> events{note(0, 0, 8, 2), note(0, 100, 8, 2)};
  // Collects the y of each measure line in a 3/4 band for the given school, with events at Ticks 0
  // and 100.
  auto measureLines = [&](int school) {
    std::vector<int> ys;
    for (const DrawCall& call :
         band(scoreOf({trackOfKind(kKindShakuhachi, school)}, events, {{0, 3, 4}}), eventsOnly())) {
      if (isMeasureLine(call)) ys.push_back(std::get<LineCall>(call).from.y);
    }
    return ys;
  };
  EXPECT_TRUE(measureLines(kKinko).empty());
  // 3/4 measures of 24 Ticks up to the strip's end (128) and the 32 Ticks after it.
  std::vector<int> expected;
  for (int tick = 0; tick < 128 + 32; tick += 24)
    expected.push_back(tick * 8);
  EXPECT_EQ(measureLines(kTozan), expected);
}

// A dense Tozan band with two signatures, a repeat, a tuning and a lyrics track. Every 40 Ticks
// comes a three-item group that ends in a rest. At pos % 24 == 8 a pair of eighths appears. Every
// other note varies note and variant with pos.
TEST(ShakuhachiPage, AWindowDrawsExactlyTheWholeBandsCallsThatTouchIt) {
  Score score = scoreOf({trackOfKind(kKindShakuhachi, kTozan), trackOfKind(kKindLyrics)}, {},
                        {{0, 4, 4}, {3, 3, 4}});
  score.repeats = {{.pos = 40, .span = 64, .count = 2}};
  score.tunings = {{.track = 0, .pos = 0, .preset = 7, .base = 5}};
  for (Tick pos = 0; pos < 600; pos += 8) {
    if (pos % 40 == 0) {
      score.events.push_back(group(0, pos, 8, {{2, 0, 0}, {5, 1, 0}, {-1, 0, 0}}));
    } else {
      score.events.push_back(note(0, pos, pos % 24 == 8 ? 4 : 8, (pos / 8) % 32, (pos / 8) % 3));
      if (pos % 24 == 8) score.events.push_back(note(0, pos + 4, 4, 7));
    }
    score.events.push_back(lyric(1, pos, "あ"));
  }
  AppSettings settings;
  settings.printTempo = true;
  settings.printRepeat = true;
  const std::vector<DrawCall> whole = band(score, settings);
  // The windows cover the top of the band, middle stretches and one starting at y 9000, well past
  // the last event at Tick 592 (y 4736).
  for (const Rect window : {Rect{0, 0, 200, 600}, Rect{0, 1536, 200, 3073}, Rect{0, 700, 200, 900},
                            Rect{0, 4500, 200, 6000}, Rect{0, 9000, 200, 9500}}) {
    std::vector<DrawCall> touching;
    for (const DrawCall& call : whole) {
      const auto bounds = inkBounds(call);
      if (bounds && bounds->intersects(window)) touching.push_back(call);
    }
    // The window bounds go into the failure message to show which window differed.
    EXPECT_EQ(listing(band(score, settings, window)), listing(touching))
        << window.top << ".." << window.bottom;
  }
}

}  // namespace
}  // namespace kanata
