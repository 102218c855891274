/*
 * Tests the row-page content of the Shinobue and Taishogoto numeral renderers. It checks the row
 * height and frame each family reports under the tempo setting, and the exact draw calls of a half
 * note with its tuning, signature and tempo texts. It also checks that drawing a band through a
 * window yields exactly those calls of the whole row whose ink touches the window. The helpers
 * build a one-track score with a tuning and a tempo at Tick 0, fetch the family's page content for
 * track 0 and record the band on a RecordingCanvas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/families/notation_families.h"
#include "render/families/numeral_marks.h"
#include "render/kit/recording_canvas.h"
#include "render/page/page_content.h"
#include "score_generator.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::eventOf;
using testing::lineCall;
using testing::listing;
using testing::scoreOf;
using testing::textCall;
using testing::trackOfKind;

// The notes' line of a row without tempo room; lines and bars run from 50 to 110.
constexpr int kLine = 80;

// Pairs a notation family with the instrument kind of its track, so one case picks both the
// renderer and the score it draws.
struct Family {
  NotationFamily family;
  InstrumentKind kind;
};

// Each renderer is built once in a function-local static, so the returned reference stays valid
// for every test. Any family other than Shinobue gets the Taishogoto renderer.
const NotationRenderer& rendererOf(NotationFamily family) {
  static const auto shinobue =
      familyRow(NotationFamily::Shinobue).makeRenderer(familyRow(NotationFamily::Shinobue));
  static const auto taishogoto =
      familyRow(NotationFamily::Taishogoto).makeRenderer(familyRow(NotationFamily::Taishogoto));
  return family == NotationFamily::Shinobue ? *shinobue : *taishogoto;
}

// The tuning sits on track 0 at Tick 0 with preset 5, which makes the Shinobue row print its
// tuning label. tempo1 = 96 is the value the Taishogoto case expects printed as its tempo text.
Score rowScore(InstrumentKind kind, std::vector<ScoreEvent> events) {
  Score score = scoreOf({trackOfKind(kind)}, std::move(events));
  score.tunings.push_back({.track = 0, .pos = 0, .preset = 5, .base = 0});
  score.tempos.push_back({.pos = 0, .tempo1 = 96});
  return score;
}

// A 16-Tick note with one item. The Shinobue item 2 and the Taishogoto item 12 are the values the
// expected calls draw as the numerals "2" and "1".
ScoreEvent halfNote(InstrumentKind kind) {
  ScoreEvent e = eventOf(EventType::Note, 0, 0, 16);
  e.count = 1;
  if (kind == kKindShinobue) {
    e.items.emplace_back(ShinobueItem{2, 0, 0});
  } else {
    e.items.emplace_back(TaishogotoItem{12, 0, 0});
  }
  return e;
}

// EXPECT_NE records a missing page content as a failure, and the early return then gives an empty
// list instead of dereferencing null.
std::vector<DrawCall> band(NotationFamily family, const Score& score, const AppSettings& settings) {
  RecordingCanvas canvas;
  const PageContent* content = rendererOf(family).pageContent(score, 0);
  EXPECT_NE(content, nullptr);
  if (content == nullptr) return {};
  content->drawBand(canvas, score, 0, settings, {0, 0, 400, 200});
  return canvas.calls();
}

// Only the Taishogoto row grows with printTempo, by 20 px from 150 to 170. That is the same 20 px
// by which every call shifts down in the tempo case below.
TEST(NumeralRowPages, RowHeightsAndTheSettingsEachReads) {
  AppSettings tempo;
  tempo.printTempo = true;
  const Score score = rowScore(kKindShinobue, {});
  // The page content is dereferenced without a check, so a family without one would crash this
  // test rather than fail it.
  const auto thickness = [&](NotationFamily family, const AppSettings& settings) {
    return rendererOf(family).pageContent(score, 0)->frame(score, 0, settings).bandThickness;
  };
  EXPECT_EQ(thickness(NotationFamily::Shinobue, {}), 150);
  EXPECT_EQ(thickness(NotationFamily::Shinobue, tempo), 150);
  EXPECT_EQ(thickness(NotationFamily::Taishogoto, {}), 150);
  EXPECT_EQ(thickness(NotationFamily::Taishogoto, tempo), 170);
  const PageFrame frame =
      rendererOf(NotationFamily::Taishogoto).pageContent(score, 0)->frame(score, 0, {});
  EXPECT_EQ(frame.layout, PageLayout::HorizontalRows);
  EXPECT_EQ(frame.pxPerTick, 8);
  EXPECT_EQ(frame.longestBand, 128);
}

TEST(NumeralRowPages, AHalfNoteOnARowWithItsTexts) {
  struct Case {
    const char* name;
    Family family;
    bool tempo;
    std::vector<DrawCall> expected;
  };
  const Font rowText{FontFace::Gothic, 15};
  // Measure lines at Ticks 0 and 32.
  const DrawCall bar0 = lineCall(0, 50, 0, 110);
  // 32 Ticks × 8 px = 256.
  const DrawCall bar1 = lineCall(256, 50, 256, 110);
  // At 8 px a Tick the note stands on its first quarter's middle (x = 32) and its dash one
  // quarter (64 px) on.
  const std::vector<Case> cases{
      {"shinobue: tuning label and signature above, no tempo",
       {NotationFamily::Shinobue, kKindShinobue},
       false,
       {bar0, bar1, centredTextCall({0, 0, 200, 25}, "六本調子(A#)", rowText, kBlack),
        textCall(0, 20, "4分の4拍子", rowText), textCall(26, kLine - 12, "2", kNumeralFont),
        textCall(90, kLine - 7, "―", kTextFont)}},
      {"taishogoto with tempo: no tuning label, everything 20 px lower under the tempo",
       {NotationFamily::Taishogoto, kKindTaishogoto},
       true,
       {lineCall(0, 70, 0, 130), lineCall(256, 70, 256, 130),
        textCall(0, 20, "4分の4拍子", rowText), textCall(0, 40, "96拍／分", rowText),
        textCall(26, kLine + 20 - 12, "1", kNumeralFont),
        textCall(90, kLine + 20 - 7, "―", kTextFont)}},
  };
  // Each case draws its own family's half note with printTempo set per case. The case name tags
  // any mismatch.
  for (const Case& test : cases) {
    AppSettings settings;
    settings.printTempo = test.tempo;
    const Score score = rowScore(test.family.kind, {halfNote(test.family.kind)});
    EXPECT_EQ(listing(band(test.family.family, score, settings)), listing(test.expected))
        << test.name;
  }
}

// Keeps the calls whose ink bounds intersect the window, in their original order. A call without
// ink bounds is never kept.
std::vector<DrawCall> touching(const std::vector<DrawCall>& calls, const Rect& window) {
  std::vector<DrawCall> kept;
  for (const DrawCall& call : calls) {
    const std::optional<Rect> bounds = inkBounds(call);
    if (bounds && bounds->intersects(window)) kept.push_back(call);
  }
  return kept;
}

// A band drawn through a window of a row makes exactly the calls of the whole row whose ink
// touches it, also for crafted item values and negative lengths.
TEST(NumeralRowPages, AWindowMakesTheWholeRowsCallsThatTouchIt) {
  // The third track is a lyrics track, so syllables from another track reach both notation rows.
  const std::vector<Track> tracks{trackOfKind(kKindShinobue), trackOfKind(kKindTaishogoto),
                                  trackOfKind(kKindLyrics)};
  // The unplausible pass turns on all three settings. It also sets every 13th event's length to
  // −40, so items that are not plausible and negative lengths go through the same window check.
  for (bool plausible : {true, false}) {
    Score score = testing::generateScore(
        7, {.tracks = tracks, .eventsPerTrack = 80, .plausibleNotes = plausible});
    for (std::size_t i = 0; i < score.events.size(); i += 13)
      if (!plausible) score.events[i].len = -40;
    for (const auto& [family, track] :
         {std::pair{NotationFamily::Shinobue, 0}, std::pair{NotationFamily::Taishogoto, 1}}) {
      AppSettings settings;
      settings.printTempo = settings.printRepeat = settings.shinobueFingering = !plausible;
      const PageContent* content = rendererOf(family).pageContent(score, track);
      // This rectangle spans far past the ink of any event, so `whole` records the entire row.
      const Rect all{-1000, -1000, 1'000'000, 1000};
      RecordingCanvas whole;
      content->drawBand(whole, score, track, settings, all);
      // Windows 1024 px wide start 331 px apart, so consecutive windows overlap and their left
      // edges fall at varied offsets from the Tick grid, from x = −100 up to just under 20 000.
      for (int x = -100; x < 20'000; x += 331) {
        // The window is 170 px tall, the tallest row thickness seen above.
        const Rect window{x, 0, x + 1024, 170};
        RecordingCanvas part;
        content->drawBand(part, score, track, settings, window);
        EXPECT_EQ(listing(part.calls()), listing(touching(whole.calls(), window)))
            << "track " << track << (plausible ? " plausible" : " crafted") << " at " << x;
      }
    }
  }
}

}  // namespace
}  // namespace kanata
