// What keeps a strip or a page readable whatever the family: tuning labels held whole by their
// boxes, Kinko duration bars beside the kana rather than through them, and measure and repeat
// lines that stop short of the note glyphs they meet. Checked on recorded calls, with the ink of
// each glyph read from its sheet's cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/timeline.h"
#include "instruments/catalogue.h"
#include "instruments/pitch_names.h"
#include "render/families/renderer_set.h"
#include "render/kit/beat_spans.h"
#include "render/kit/glyph_sheet.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/knockout_canvas.h"
#include "render/kit/recording_canvas.h"
#include "render/kit/text_metrics.h"
#include "render/page/page_content.h"
#include "render/page/page_plan.h"
#include "render/strip/strip_decorations.h"
#include "score_generator.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::group;
using testing::kStripHeight;
using testing::note;
using testing::scoreOf;
using testing::trackOfKind;

constexpr Rect kEverything{-100000, -100000, 1000000, 1000000};

int extentOf(const Score& score) {
  return clampPx(stripX(drawExtent(score)));
}

// The ink box of a blit, from its sheet's cell; empty for a blank cell.
Rect glyphInk(const BlitCall& blit) {
  static std::map<int, GlyphSheet> sheets;
  auto found = sheets.find(blit.sheet);
  if (found == sheets.end()) found = sheets.emplace(blit.sheet, GlyphSheet::load(blit.sheet)).first;
  const Rect ink = found->second.inkBox(blit.cell);
  if (ink.empty()) return {};
  return {blit.dest.x + ink.left, blit.dest.y + ink.top, blit.dest.x + ink.right,
          blit.dest.y + ink.bottom};
}

// The ink of a glyph or a line of horizontal text; empty for any other call.
Rect inkOf(const DrawCall& call) {
  if (const auto* blit = std::get_if<BlitCall>(&call)) return glyphInk(*blit);
  const auto* text = std::get_if<TextCall>(&call);
  if (text == nullptr || text->direction != TextDirection::Horizontal) return {};
  return textInk({text->box.left, text->box.top}, text->text, text->font);
}

// The pixels a 1-px line covers, both ends included.
Rect lineBox(const LineCall& line) {
  return {std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y),
          std::max(line.from.x, line.to.x) + 1, std::max(line.from.y, line.to.y) + 1};
}

Rect overlap(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

bool covers(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// Where the ruled lines across a band stand along it: measure starts and both ends of every
// repeat, in px.
std::set<int64_t> ruledPlaces(const Score& score, Tick end, int pxPerTick) {
  std::set<int64_t> places;
  BeatSpans(score.beats, end).forEachMeasureStart(0, end, [&](Tick t) {
    places.insert(int64_t{t} * pxPerTick);
  });
  for (const RepeatEntry& repeat : score.repeats) {
    places.insert(int64_t{repeat.pos} * pxPerTick);
    places.insert((int64_t{repeat.pos} + repeat.span) * pxPerTick);
  }
  return places;
}

// Every black line or bar across the band at a ruled place that still shows through a note
// glyph drawn after it: the stretch within the glyph's ink must have been painted white between
// the line and the glyph.
std::vector<std::string> linesThroughGlyphs(const std::vector<DrawCall>& calls,
                                            const std::set<int64_t>& places, bool alongX,
                                            int shortest = 20) {
  struct Ruled {
    std::size_t index;
    Rect box;
  };
  std::vector<Ruled> ruled;
  std::vector<std::pair<std::size_t, Rect>> glyphs;
  std::vector<std::string> faults;
  const auto atPlace = [&](const Rect& box) {
    const int from = alongX ? box.left : box.top;
    const int to = alongX ? box.right : box.bottom;
    const auto near = places.lower_bound(from - 6);
    return near != places.end() && *near < to + 6;
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (const auto* line = std::get_if<LineCall>(&calls[i])) {
      const Rect box = lineBox(*line);
      // Across the band and at least as long as the shortest measure line (a tuplet bracket's
      // tick that happens to stand at a measure start is no ruled line).
      const bool across = alongX ? line->from.x == line->to.x : line->from.y == line->to.y;
      const int length = alongX ? box.height() : box.width();
      if (across && length >= shortest && line->pen == kBlackPen && atPlace(box)) {
        ruled.push_back({i, box});
      }
    } else if (const auto* fill = std::get_if<FillRectCall>(&calls[i])) {
      if (fill->brush == kBlackBrush && atPlace(fill->box)) ruled.push_back({i, fill->box});
    } else if (std::get_if<BlitCall>(&calls[i]) != nullptr ||
               std::get_if<TextCall>(&calls[i]) != nullptr) {
      const Rect ink = inkOf(calls[i]);
      if (ink.empty()) continue;
      glyphs.emplace_back(i, ink);
      for (const Ruled& rule : ruled) {
        if (!rule.box.intersects(ink)) continue;
        const Rect cut = overlap(rule.box, ink);
        bool whitened = false;
        for (std::size_t k = rule.index + 1; k < i && !whitened; ++k) {
          const auto* white = std::get_if<FillRectCall>(&calls[k]);
          whitened = white != nullptr && white->brush == kWhiteBrush && covers(white->box, cut);
        }
        if (!whitened) faults.push_back(testing::listing({calls[rule.index], calls[i]}));
      }
    }
  }
  // A ruled line drawn after a glyph runs over its ink whatever came before.
  for (const Ruled& rule : ruled) {
    for (const auto& [index, ink] : glyphs) {
      if (index < rule.index && rule.box.intersects(ink)) {
        faults.push_back(testing::listing({calls[index], calls[rule.index]}));
      }
    }
  }
  return faults;
}

// --- Tuning labels -------------------------------------------------------------------------

// The longest label a kind's presets give, detailed as the screen asks for it.
TuningEntry longestTuning(const Track& track) {
  TuningEntry longest;
  std::size_t longestBytes = 0;
  for (int32_t preset = 0; preset < 40; ++preset) {
    for (int32_t base = 0; base < 12; ++base) {
      const TuningEntry entry{.track = 0, .pos = 0, .preset = preset, .base = base};
      const std::size_t bytes = tuningLabel(notationKind(track), entry, true).size();
      if (bytes > longestBytes) {
        longestBytes = bytes;
        longest = entry;
      }
    }
  }
  return longest;
}

TEST(TuningLabels, TheBoxHoldsItsLabelWholeInsideTheStripForEveryFamily) {
  const RendererSet set(true);
  for (const Track& track : testing::tracksOfEveryKind()) {
    Score score = scoreOf({track}, {});
    score.tunings = {longestTuning(track)};
    const std::string label = tuningLabel(notationKind(track), score.tunings[0], true);
    if (label.empty()) continue;
    const NotationRenderer* renderer = set.forTrack(score, 0);
    ASSERT_NE(renderer, nullptr);
    RecordingCanvas canvas;
    renderer->drawStrip(canvas, score, 0, {extentOf(score), kStripHeight}, {}, std::nullopt);
    const std::string name = std::string(kindName(track.kind)) + " " + label;
    for (const auto& text : canvas.callsOf<TextCall>()) {
      if (text.text != label) continue;
      // Centred in a box that starts at the strip's left edge and is wider than its text.
      EXPECT_EQ(text.box.left, 0) << name;
      EXPECT_GT(text.box.width(), textWidth(label, text.font)) << name;
      const auto fills = canvas.callsOf<FillRectCall>();
      const bool filled = std::any_of(fills.begin(), fills.end(), [&](const FillRectCall& fill) {
        return fill.brush == kTuningBoxBrush && fill.box == text.box;
      });
      EXPECT_TRUE(filled) << name << ": the tinted box is the label's box";
    }
  }
}

TEST(TuningLabels, ALongLabelGrowsItsBoxAndAShortOneKeepsTheUsualWidth) {
  // The koto's "雲井調子(平調(E))" and the like run past 100 px in the 15-px font.
  const Track koto = trackOfKind(kKindKoto);
  Score score = scoreOf({koto}, {});
  score.tunings = {longestTuning(koto), {.track = 0, .pos = 64, .preset = 0, .base = 5}};
  const std::string label = tuningLabel(notationKind(koto), score.tunings[0], true);
  ASSERT_GT(textWidth(label, kTextFont), 100) << label;
  ASSERT_LE(textWidth(tuningLabel(notationKind(koto), score.tunings[1], true), kTextFont), 92);
  RecordingCanvas canvas;
  drawTuningBoxes(canvas, score, 0, StripCull(std::nullopt));
  const auto fills = canvas.callsOf<FillRectCall>();
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].box.left, 0);
  EXPECT_GE(fills[0].box.width(), textWidth(label, kTextFont) + 8);
  EXPECT_EQ(fills[1].box, (Rect{384, 0, 484, 25}));
}

TEST(TuningLabels, RowPagesGiveALongLabelABoxFromTheRowsStart) {
  const RendererSet set(false);
  for (const InstrumentKind kind : {kKindShinobue, kKindBiwa}) {
    Score score = scoreOf({trackOfKind(kind)}, {note(0, 0, 8, 0)});
    score.tunings = {longestTuning(score.tracks[0])};
    const std::string label = tuningLabel(notationKind(score.tracks[0]), score.tunings[0], false);
    if (label.empty()) continue;
    const PageContent* content = set.forTrack(score, 0)->pageContent(score, 0);
    ASSERT_NE(content, nullptr);
    AppSettings settings;
    settings.printTuning = true;
    settings.printTuningPitch = false;
    RecordingCanvas canvas;
    content->drawBand(canvas, score, 0, settings, kEverything);
    bool seen = false;
    for (const auto& text : canvas.callsOf<TextCall>()) {
      if (text.text != label) continue;
      seen = true;
      EXPECT_GE(text.box.left, 0) << label;
      EXPECT_GT(text.box.width(), textWidth(label, text.font)) << label;
    }
    EXPECT_TRUE(seen) << kindName(kind) << " " << label;
  }
}

// --- Kinko duration bars -------------------------------------------------------------------

// Every Kinko note and written form at every length that draws duration bars, alone and in
// triplets.
Score kinkoNotes() {
  std::vector<ScoreEvent> events;
  Tick pos = 0;
  for (int32_t value = 0; value < 32; ++value) {
    for (int32_t variant = 0; variant < 3; ++variant) {
      for (const Tick len : {1, 2, 3, 4, 6, 7}) {
        events.push_back(note(0, pos, len, value, variant));
        pos += 8;
      }
      events.push_back(
          group(0, pos, 3, {{value, variant, 0}, {value, variant, 0}, {value, variant, 0}}));
      pos += 8;
    }
  }
  return scoreOf({trackOfKind(kKindShakuhachi, 0)}, std::move(events));
}

// Every line drawn along the column (pages) or the strip (screen) that runs over an inked pixel
// of a note cell. Only the part of the cell left of keepRight (in the cell's own px) is looked
// at.
std::vector<std::string> barsThroughKana(const std::vector<DrawCall>& calls, int noteSheet,
                                         bool barsDown, int keepRight) {
  const GlyphSheet sheet = GlyphSheet::load(noteSheet);
  std::vector<BlitCall> kana;
  std::vector<Rect> bars;
  for (const DrawCall& call : calls) {
    if (const auto* blit = std::get_if<BlitCall>(&call)) {
      if (blit->sheet == noteSheet) kana.push_back(*blit);
    } else if (const auto* line = std::get_if<LineCall>(&call)) {
      if ((barsDown ? line->from.x == line->to.x : line->from.y == line->to.y)) {
        bars.push_back(lineBox(*line));
      }
    }
  }
  const QImage& image = sheet.image();
  std::vector<std::string> faults;
  for (const Rect& bar : bars) {
    for (const BlitCall& blit : kana) {
      const Rect cell{blit.dest.x, blit.dest.y, blit.dest.x + blit.cell.width,
                      blit.dest.y + blit.cell.height};
      if (!bar.intersects(cell)) continue;
      // On screen a dotted or long note's own dashes run along the cell's centre line, where no
      // bar stands.
      if (!barsDown && bar.top == cell.top + blit.cell.height / 2) continue;
      const Rect part = overlap(bar, cell);
      bool inked = false;
      for (int y = part.top; y < part.bottom && !inked; ++y) {
        for (int x = part.left; x < std::min(part.right, cell.left + keepRight) && !inked; ++x) {
          inked = qAlpha(image.pixel(blit.cell.column * blit.cell.width + x - cell.left,
                                     blit.cell.row * blit.cell.height + y - cell.top)) > 0;
        }
      }
      if (inked) {
        faults.push_back("bar " + std::to_string(bar.left) + "," + std::to_string(bar.top) + "-" +
                         std::to_string(bar.right) + "," + std::to_string(bar.bottom) +
                         " through cell (" + std::to_string(blit.cell.column) + "," +
                         std::to_string(blit.cell.row) + ") at " + std::to_string(cell.left) + "," +
                         std::to_string(cell.top));
      }
    }
  }
  return faults;
}

TEST(KinkoBars, OnPagesNoDurationBarCrossesAKana) {
  const Score score = kinkoNotes();
  const RendererSet set(false);
  AppSettings settings;
  settings.printTuning = false;
  settings.printBeat = false;
  RecordingCanvas canvas;
  set.forTrack(score, 0)->pageContent(score, 0)->drawBand(canvas, score, 0, settings, kEverything);
  // Kana, meri marks and hole numbers alike: the bars run between them.
  const auto faults = barsThroughKana(canvas.calls(), kShakuhachiNoteSheet.pageId, true,
                                      kShakuhachiNoteSheet.pageCell());
  EXPECT_TRUE(faults.empty()) << faults.size() << " crossings, first: " << faults.front();
}

TEST(KinkoBars, OnScreenNoDurationBarCrossesAKana) {
  const Score score = kinkoNotes();
  const RendererSet set(false);
  RecordingCanvas canvas;
  set.forTrack(score, 0)->drawStrip(canvas, score, 0, {extentOf(score), kStripHeight}, {},
                                    std::nullopt);
  // The kana and the hole numbers and meri marks right of them alike.
  const auto faults = barsThroughKana(canvas.calls(), kShakuhachiNoteSheet.screenId, false,
                                      kShakuhachiNoteSheet.screenCell);
  EXPECT_TRUE(faults.empty()) << faults.size() << " crossings, first: " << faults.front();
}

TEST(KinkoBars, TheKanaStandInOneStraightColumn) {
  // Every written note's ink starts at the same distance from its cell's left edge, give or
  // take the letter's own shape, so the column reads straight.
  const GlyphSheet sheet = GlyphSheet::load(kShakuhachiNoteSheet.pageId);
  const int cell = kShakuhachiNoteSheet.pageCell();
  int narrowest = cell;
  int widest = 0;
  for (int column = 0; column < kShakuhachiNoteSheet.columns; ++column) {
    const Rect ink = sheet.inkBox({column, 0, cell, cell});
    ASSERT_FALSE(ink.empty()) << column;
    narrowest = std::min(narrowest, ink.left);
    widest = std::max(widest, ink.left);
  }
  EXPECT_LE(widest - narrowest, 8);
}

// --- Lines meeting glyphs ------------------------------------------------------------------

// Notes at the very start of measures and repeats, short enough that their glyphs reach back
// over the line.
Score notesOnTheLines(InstrumentKind kind, int32_t style) {
  std::vector<ScoreEvent> events;
  for (Tick measure = 0; measure < 6; ++measure) {
    const Tick start = 32 * measure;
    events.push_back(note(0, start, 1, 12 + static_cast<int32_t>(measure)));
    events.push_back(note(0, start + 1, 2, 14));
    events.push_back(note(0, start + 3, 5, 17));
    events.push_back(note(0, start + 8, 24, 19));
  }
  Score score = scoreOf({trackOfKind(kind, style)}, std::move(events));
  score.repeats = {{.pos = 64, .span = 64, .count = 2}};
  return score;
}

TEST(LinesMeetingGlyphs, ShakuhachiMeasureAndRepeatLinesStopShortOfTheKana) {
  const RendererSet set(false);
  for (const int32_t school : {0, 1}) {
    const Score score = notesOnTheLines(kKindShakuhachi, school);
    const NotationRenderer& renderer = *set.forTrack(score, 0);
    RecordingCanvas strip;
    renderer.drawStrip(strip, score, 0, {extentOf(score), kStripHeight}, {}, std::nullopt);
    const auto stripFaults =
        linesThroughGlyphs(strip.calls(), ruledPlaces(score, drawExtent(score), 6), true);
    EXPECT_TRUE(stripFaults.empty()) << "school " << school << ": " << stripFaults.front();
    // The notes do meet the lines: the test would pass vacuously otherwise.
    EXPECT_FALSE(strip.callsOf<FillRectCall>().empty());

    RecordingCanvas page;
    renderer.pageContent(score, 0)->drawBand(page, score, 0, {}, kEverything);
    const auto pageFaults = linesThroughGlyphs(
        page.calls(), ruledPlaces(score, pageStripEnd(songEnd(score), 8) + 32, 8), false);
    EXPECT_TRUE(pageFaults.empty()) << "school " << school << ": " << pageFaults.front();
  }
}

// Every family on generated scores, strips and pages: wherever a measure or repeat line meets a
// glyph drawn over it, the glyph sits on white.
TEST(LinesMeetingGlyphs, EveryFamilysStripAndPagesKeepTheirGlyphsClear) {
  std::vector<Track> tracks = testing::tracksOfEveryKind();
  tracks.push_back(trackOfKind(kKindShakuhachi, 1));
  const Score score =
      testing::generateScore(5, {.tracks = tracks, .eventsPerTrack = 80, .plausibleNotes = true});
  const RendererSet set(true);
  for (int track = 0; track < static_cast<int>(score.trackCount()); ++track) {
    const NotationRenderer* renderer = set.forTrack(score, track);
    if (renderer == nullptr) continue;
    const std::string name =
        std::string(kindName(score.tracks[static_cast<std::size_t>(track)].kind));
    RecordingCanvas strip;
    renderer->drawStrip(strip, score, track, {extentOf(score), kStripHeight}, {}, std::nullopt);
    const auto stripFaults = linesThroughGlyphs(
        strip.calls(), ruledPlaces(score, drawExtent(score), kStripPxPerTick), true);
    EXPECT_TRUE(stripFaults.empty()) << name << " strip: " << stripFaults.size() << "\n"
                                     << stripFaults.front();
    const PageContent* content = renderer->pageContent(score, track);
    if (content == nullptr) continue;
    const AppSettings settings;
    const PageFrame frame = content->frame(score, track, settings);
    RecordingCanvas page;
    content->drawBand(page, score, track, settings, kEverything);
    const auto pageFaults = linesThroughGlyphs(
        page.calls(),
        ruledPlaces(score, pageStripEnd(songEnd(score), frame.pxPerTick) + 32, frame.pxPerTick),
        frame.layout == PageLayout::HorizontalRows);
    EXPECT_TRUE(pageFaults.empty()) << name << " pages: " << pageFaults.size() << "\n"
                                    << pageFaults.front();
  }
}

TEST(KnockoutCanvas, WhitesOnlyTheRuledStretchUnderTheInkAndFollowsTranslations) {
  const GlyphSheet sheet = GlyphSheet::load(kShakuhachiNoteSheet.screenId);
  const GlyphCell cell{2, 3, 30, 30};  // a Tozan ロ
  const Rect ink = sheet.inkBox(cell);
  ASSERT_FALSE(ink.empty());
  RecordingCanvas recorded;
  KnockoutCanvas canvas(recorded, KnockoutCanvas::Along::X);
  {
    const KnockoutCanvas::Ruling ruling(canvas);
    canvas.line({100, 0}, {100, 200}, kBlackPen);
  }
  canvas.line({110, 0}, {110, 200}, kBlackPen);  // not ruled: left alone
  canvas.translate(50, 0);
  // The ink's left edge two px right of the ruled line: within the margin.
  canvas.blitGlyph(sheet, cell, {100 - 50 - ink.left + 2, 40});
  const auto fills = recorded.callsOf<FillRectCall>();
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].box, (Rect{50, 40 + ink.top - KnockoutCanvas::kMargin, 51,
                                40 + ink.bottom + KnockoutCanvas::kMargin}));
  EXPECT_EQ(fills[0].brush, kWhiteBrush);
}

// The koto's box grid, the sanshin's beat walls and the biwa's tall repeats are the families'
// own lines across the band, drawn before the notes as ruled lines: on the koto and the sanshin
// every beat is a place one may stand, not only the measure starts. Texts count as glyphs here.
TEST(LinesMeetingGlyphs, KotoSanshinAndBiwaGlyphsStandClearOfTheirOwnLines) {
  const RendererSet set(true);
  for (const InstrumentKind kind : {kKindKoto, kKindSanshin, kKindBiwa}) {
    for (const uint32_t seed : {1u, 2u, 3u}) {
      Score score = testing::generateScore(
          seed, {.tracks = {trackOfKind(kind)}, .eventsPerTrack = 200, .plausibleNotes = true});
      score.repeats.clear();
      for (Tick at = 4; at < 400; at += 36) {
        score.repeats.push_back({.pos = at, .span = 17});
        // The biwa's notes are mostly shapes and text: a rest's glyph centred on the line.
        if (kind == kKindBiwa) {
          score.events.push_back(group(0, at - 1, 2, std::vector<BiwaItem>{{.note = -1}}));
        }
      }
      std::stable_sort(score.events.begin(), score.events.end(),
                       [](const ScoreEvent& a, const ScoreEvent& b) { return a.pos < b.pos; });
      const std::string name = std::string(kindName(kind)) + " seed " + std::to_string(seed);
      const NotationRenderer& renderer = *set.forTrack(score, 0);
      const Tick end = drawExtent(score);
      std::set<int64_t> places = ruledPlaces(score, end, kStripPxPerTick);
      // The biwa's notes draw their own strokes down the lines, at any beat: only the repeats,
      // which run across all four lines.
      const bool biwa = kind == kKindBiwa;
      if (!biwa) {
        BeatSpans(score.beats, end).forEachBeatLine(0, end, [&](Tick t) {
          places.insert(int64_t{t} * kStripPxPerTick);
        });
      }
      RecordingCanvas strip;
      renderer.drawStrip(strip, score, 0, {extentOf(score), kStripHeight}, {}, std::nullopt);
      const auto faults = linesThroughGlyphs(strip.calls(), places, true, biwa ? 90 : 20);
      EXPECT_TRUE(faults.empty()) << name << ": " << faults.size() << "\n" << faults.front();
      // The koto's and the sanshin's pages rule their grids down the column the same way.
      if (biwa) continue;
      const PageContent& content = *renderer.pageContent(score, 0);
      const PageFrame frame = content.frame(score, 0, {});
      const Tick pageEnd = pageStripEnd(songEnd(score), frame.pxPerTick) + 32;
      std::set<int64_t> pagePlaces = ruledPlaces(score, pageEnd, frame.pxPerTick);
      BeatSpans(score.beats, pageEnd).forEachBeatLine(0, pageEnd, [&](Tick t) {
        pagePlaces.insert(int64_t{t} * frame.pxPerTick);
      });
      RecordingCanvas page;
      content.drawBand(page, score, 0, {}, kEverything);
      // The sanshin's own run and press lines across its characters are shorter than a wall.
      const auto pageFaults =
          linesThroughGlyphs(page.calls(), pagePlaces, false, kind == kKindSanshin ? 100 : 20);
      EXPECT_TRUE(pageFaults.empty()) << name << " pages: " << pageFaults.size() << "\n"
                                      << pageFaults.front();
    }
  }
}

// A tuning in a page column's last quarter: its label stands whole in that column and is not
// drawn again at the top of the next.
TEST(TuningLabels, AColumnsLastQuarterHoldsItsLabelWhole) {
  const RendererSet set(false);
  std::vector<Track> tracks{trackOfKind(kKindShakuhachi, 0), trackOfKind(kKindSanshin)};
  for (const int32_t style : {0, 1, 2, 3})
    tracks.push_back(trackOfKind(kKindShamisen, style));
  int checked = 0;
  for (const Track& track : tracks) {
    std::vector<ScoreEvent> events;
    for (Tick at = 0; at < 640; at += 8)
      events.push_back(note(0, at, 8, 12));
    Score score = scoreOf({track}, std::move(events));
    const PageContent* content = set.forTrack(score, 0)->pageContent(score, 0);
    ASSERT_NE(content, nullptr);
    AppSettings settings;
    settings.printTuning = true;
    settings.printTuningPitch = true;
    const PageFrame frame = content->frame(score, 0, settings);
    if (frame.layout != PageLayout::VerticalColumns) continue;
    TuningEntry tuning = longestTuning(track);
    tuning.pos = planPages(frame, score, 0, settings).pages[0].bands[0].ticks.end - 4;
    score.tunings = {tuning};
    const std::string label = tuningLabel(notationKind(track), tuning, true);
    const std::string name = std::string(kindName(track.kind)) + " " + label;
    // The 家庭式譜 columns write no tuning.
    RecordingCanvas whole;
    content->drawBand(whole, score, 0, settings, kEverything);
    const auto texts = whole.callsOf<TextCall>();
    if (std::none_of(texts.begin(), texts.end(),
                     [&](const TextCall& t) { return t.text == label; }))
      continue;
    int drawn = 0;
    for (const PlannedPage& page : planPages(frame, score, 0, settings).pages) {
      for (const PlacedBand& band : page.bands) {
        const Rect window = bandWindow(frame, band);
        RecordingCanvas canvas;
        content->drawBand(canvas, score, 0, settings, window);
        for (const auto& text : canvas.callsOf<TextCall>()) {
          if (text.text != label) continue;
          ++drawn;
          EXPECT_GE(text.box.top, window.top) << name;
          EXPECT_LE(text.box.bottom, window.bottom) << name;
        }
      }
    }
    EXPECT_EQ(drawn, 1) << name;
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

}  // namespace
}  // namespace kanata
