// Marks of one family that a reader would see run into each other: the gagaku winds' cells on
// pages, the biwa's press circles and technique marks, the shinobue's comments beside its
// fingering charts and the koto's shoga above the lyric lines. Checked on recorded calls, with
// glyph ink read from the sheets' cells and text ink from text_metrics.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "render/families/biwa_marks.h"
#include "render/families/renderer_set.h"
#include "render/kit/glyph_sheet.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "render/kit/text_metrics.h"
#include "render/page/page_content.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::kStripHeight;
using testing::scoreOf;
using testing::trackOfKind;

// Passed as the area to drawBand so that nothing in the band falls outside it; its corners run
// from -100000 to 1000000 on both axes.
constexpr Rect kEverything{-100000, -100000, 1000000, 1000000};

// Loads each sheet id once and keeps it for the rest of the run in a function-local map; the
// returned reference stays valid because std::map never moves its nodes when another id is
// inserted.
const GlyphSheet& sheetOf(int id) {
  static std::map<int, GlyphSheet> sheets;
  auto found = sheets.find(id);
  // emplace runs only on a miss, so GlyphSheet::load is called at most once per id, and whatever
  // it returns is cached, an empty sheet included.
  if (found == sheets.end()) found = sheets.emplace(id, GlyphSheet::load(id)).first;
  return found->second;
}

// The ink a glyph call leaves, from its sheet's cell (scaled as a scaled blit scales it); empty
// for other calls and blank cells.
Rect glyphInk(const DrawCall& call) {
  // A plain blit copies the cell at its own size, so the cell's ink box, given relative to the
  // cell's top-left, is simply offset by the destination point.
  if (const auto* blit = std::get_if<BlitCall>(&call)) {
    const Rect ink = sheetOf(blit->sheet).inkBox(blit->cell);
    // Blank cells give no ink, so they never count as touching anything.
    if (ink.empty()) return {};
    return {blit->dest.x + ink.left, blit->dest.y + ink.top, blit->dest.x + ink.right,
            blit->dest.y + ink.bottom};
  }
  if (const auto* scaled = std::get_if<ScaledBlitCall>(&call)) {
    const Rect ink = sheetOf(scaled->sheet).inkBox(scaled->cell);
    if (ink.empty()) return {};
    const Rect& d = scaled->dest;
    // Each cell coordinate is mapped in proportion into the destination box: an 8-px-wide cell
    // drawn into a 4-px-wide box at left 10 puts ink at cell x 6 at 10 + 6·4/8 = 13, with integer
    // division rounding toward zero.
    const auto x = [&](int v) { return d.left + v * d.width() / scaled->cell.width; };
    const auto y = [&](int v) { return d.top + v * d.height() / scaled->cell.height; };
    return {x(ink.left), y(ink.top), x(ink.right), y(ink.bottom)};
  }
  // Lines, shapes and text have no glyph ink here; callers rely on the empty result to skip them.
  return {};
}

// Formats a box as left,top-right,bottom for failure messages.
std::string boxText(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

// Every pair of glyphs whose ink boxes meet.
std::vector<std::string> touchingGlyphs(const std::vector<DrawCall>& calls) {
  // Only glyph calls with ink are kept, so shapes, text and blank cells never enter the pairwise
  // comparison.
  std::vector<Rect> inks;
  for (const DrawCall& call : calls) {
    const Rect ink = glyphInk(call);
    if (!ink.empty()) inks.push_back(ink);
  }
  std::vector<std::string> faults;
  // j starts after i, so each unordered pair is tested once: n glyphs cost n(n-1)/2 checks and a
  // touching pair is reported once.
  for (std::size_t i = 0; i < inks.size(); ++i) {
    for (std::size_t j = i + 1; j < inks.size(); ++j) {
      if (inks[i].intersects(inks[j]))
        faults.push_back(boxText(inks[i]) + " meets " + boxText(inks[j]));
    }
  }
  return faults;
}

// Renders track 0 through the page path, using the RendererSet built with false (strip builds its
// own with true). It is created once and reused across calls; a null pageContent fails the
// expectation and yields an empty call list.
std::vector<DrawCall> pageBand(const Score& score, const AppSettings& settings = {}) {
  static const RendererSet set(false);
  const PageContent* content = set.forTrack(score, 0)->pageContent(score, 0);
  EXPECT_NE(content, nullptr);
  RecordingCanvas canvas;
  if (content != nullptr) content->drawBand(canvas, score, 0, settings, kEverything);
  return canvas.calls();
}

// Renders track 0 as a strip with extent 4000 by kStripHeight, passing std::nullopt as the last
// argument.
std::vector<DrawCall> strip(const Score& score, const AppSettings& settings = {}) {
  static const RendererSet set(true);
  RecordingCanvas canvas;
  set.forTrack(score, 0)->drawStrip(canvas, score, 0, {4000, kStripHeight}, settings, std::nullopt);
  return canvas.calls();
}

// --- Gagaku winds ----------------------------------------------------------------------------

template <typename Item>
ScoreEvent single(Tick pos, Tick len, Item item) {
  // The first argument is the track, as the lyric events' track 1 shows; each event carries just
  // one item.
  return testing::group<Item>(0, pos, len, {item});
}

// The rhythms of the examples: hole names with their syllables stacked at one position (the
// sho has no syllables), a held note whose 引 starts halfway through it, eighths between the
// beats and runs of sixteenths.
template <typename Item>
std::vector<ScoreEvent> gagakuRhythms(Item hole, std::optional<Item> syllable, Item hold) {
  std::vector<ScoreEvent> events;
  const auto both = [&](Tick pos, Tick len) {
    events.push_back(single(pos, len, hole));
    if (syllable) events.push_back(single(pos, len, *syllable));
  };
  // Positions 0 and 8 are eighths; the note at 16 lasts 16 ticks.
  both(0, 8);
  both(8, 8);
  both(16, 16);
  // The hold at 24 falls in the middle of the 16-tick note started at 16, so its mark shares that
  // note's span.
  events.push_back(single(24, 8, hold));
  // Eight 4-tick notes at 32, 36, …, 60, the shortest notes here and so the closest-packed cells.
  for (Tick pos = 32; pos < 64; pos += 4)
    both(pos, 4);
  // A 24-tick note from 64, followed by a hold placed right at its end at 88.
  both(64, 24);
  events.push_back(single(88, 8, hold));
  return events;
}

TEST(GagakuCells, OnPagesAndStripsNoTwoCellsTouch) {
  // Hichiriki and ryuteki differ only in their hole and syllable notes; the sho passes no
  // syllable, so only its chord events and holds are placed.
  const std::vector<std::pair<InstrumentKind, std::vector<ScoreEvent>>> cases{
      {kKindHichiriki,
       gagakuRhythms<GagakuWindItem>({.role = 1, .note = 5}, GagakuWindItem{.role = 2, .note = 10},
                                     {.role = 2, .note = 51})},
      {kKindRyuteki,
       gagakuRhythms<GagakuWindItem>({.role = 1, .note = 4}, GagakuWindItem{.role = 2, .note = 11},
                                     {.role = 2, .note = 51})},
      {kKindSho, gagakuRhythms<ShoItem>({.chord = 2, .note = 1}, std::nullopt, {.chord = 3})},
  };
  for (const auto& [kind, events] : cases) {
    const Score score = scoreOf({trackOfKind(kind)}, events);
    const auto onPages = touchingGlyphs(pageBand(score));
    // onPages.front() is evaluated only when the expectation fails, which is only when the vector
    // is non-empty.
    EXPECT_TRUE(onPages.empty()) << kind << " pages: " << onPages.size() << ", first "
                                 << onPages.front();
    const auto onStrip = touchingGlyphs(strip(score));
    EXPECT_TRUE(onStrip.empty()) << kind << " strip: " << onStrip.size() << ", first "
                                 << onStrip.front();
  }
}

// --- Biwa marks ------------------------------------------------------------------------------

// The pixels a pen stroke through these points may cover.
Rect pointsBox(std::span<const Point> points) {
  // The box is seeded from the first point, so the span must not be empty, and it is exclusive on
  // the right and bottom: a line from (2,5) to (2,12) gives 2,5-3,13.
  Rect box{points.front().x, points.front().y, points.front().x + 1, points.front().y + 1};
  for (const Point& p : points) {
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x + 1),
           std::max(box.bottom, p.y + 1)};
  }
  return box;
}

// One biwa item's marks sorted by what they are.
struct BiwaMarks {
  // Ellipses exactly 6 px wide.
  std::vector<Rect> circles;  // the small press circles
  // The ellipse 20 px wide; if several are drawn, the last one recorded wins.
  std::optional<Rect> open;   // the open string's circle
  std::optional<Rect> triangle;
  std::optional<Rect> number;
  std::optional<Rect> cross;
  // Ellipses of any other width, texts that are neither the cross nor a single digit, lines and
  // Bézier curves.
  std::vector<Rect> beside;  // every other technique mark
};

BiwaMarks biwaMarks(const BiwaItem& item) {
  // Static, so the biwa screen sheet is loaded once for the hundreds of items the test draws.
  static const GlyphSheet sheet = GlyphSheet::load(kBiwaSheet.screenId);
  RecordingCanvas canvas;
  // Every item is drawn with the same centre and the same remaining arguments, so only the item's
  // own fields change its marks.
  drawBiwaItem(canvas, {.centre = 110, .sheet = &sheet}, item, 200, false);
  BiwaMarks marks;
  for (const DrawCall& call : canvas.calls()) {
    if (const auto* ellipse = std::get_if<EllipseCall>(&call)) {
      // Ellipses are sorted by width alone.
      if (ellipse->box.width() == 6) {
        marks.circles.push_back(ellipse->box);
      } else if (ellipse->box.width() == 20) {
        marks.open = ellipse->box;
      } else {
        marks.beside.push_back(ellipse->box);
      }
    } else if (const auto* text = std::get_if<TextCall>(&call)) {
      // Text is measured from its box's top-left with textInk, so the recorded box is the glyphs'
      // ink rather than the text call's box.
      const Rect ink = textInk({text->box.left, text->box.top}, text->text, text->font);
      if (text->text == "×") {
        marks.cross = ink;
      } else if (text->text.size() == 1 &&
                 std::isdigit(static_cast<unsigned char>(text->text[0]))) {
        marks.number = ink;
      } else {
        marks.beside.push_back(ink);
      }
    } else if (const auto* polygon = std::get_if<PolygonCall>(&call)) {
      // Any polygon is taken as the triangle; a later polygon would replace an earlier one.
      marks.triangle = pointsBox(polygon->corners);
    } else if (const auto* line = std::get_if<LineCall>(&call)) {
      marks.beside.push_back(pointsBox(std::array{line->from, line->to}));
    } else if (const auto* bezier = std::get_if<BezierCall>(&call)) {
      // The box of a Bézier's four control points contains the whole curve.
      marks.beside.push_back(pointsBox(bezier->points));
    }
  }
  return marks;
}

// An absent mark meets nothing, so callers need no separate presence check.
bool meets(const std::optional<Rect>& a, const Rect& b) {
  return a && a->intersects(b);
}

TEST(BiwaMarks, PressCirclesTheNumberTheCrossAndTheOpenCircleKeepApart) {
  int checked = 0;
  // Sweeps frets 0–5, presses 0–7 and techniques 0–12 on string 2, 6·8·13 = 624 items; fingers
  // alternates with the press's parity.
  for (int32_t fret = 0; fret <= 5; ++fret) {
    for (int32_t press = 0; press <= 7; ++press) {
      for (int32_t technique = 0; technique <= 12; ++technique) {
        const BiwaItem item{.note = fret,
                            .press = press,
                            .string = 2,
                            .fingers = press % 2,
                            .technique = technique,
                            .extent = 4};
        const BiwaMarks marks = biwaMarks(item);
        const std::string name = "段 " + std::to_string(fret) + " press " + std::to_string(press) +
                                 " technique " + std::to_string(technique);
        for (std::size_t i = 0; i < marks.circles.size(); ++i) {
          const Rect& circle = marks.circles[i];
          for (std::size_t j = i + 1; j < marks.circles.size(); ++j)
            EXPECT_FALSE(circle.intersects(marks.circles[j])) << name << ": the circles meet";
          EXPECT_FALSE(meets(marks.number, circle)) << name << ": a circle meets the number";
          EXPECT_FALSE(meets(marks.cross, circle)) << name << ": a circle meets the cross";
          EXPECT_FALSE(meets(marks.triangle, circle)) << name << ": a circle meets the triangle";
          // Counts circles checked, not items, so the closing expectation proves that the sweep
          // actually drew press circles.
          ++checked;
        }
        if (marks.number && marks.triangle) {
          EXPECT_FALSE(marks.number->intersects(*marks.triangle)) << name << ": number on triangle";
        }
        // Marks that stand beside the note, not in place of its triangle, stay off the circle.
        const bool standsIn = technique == 7 || technique == 10 || technique == 11;
        // Items without an open circle, and the techniques 7, 10 and 11, skip the open-circle
        // check.
        if (!marks.open || standsIn) continue;
        for (const Rect& mark : marks.beside)
          EXPECT_FALSE(marks.open->intersects(mark)) << name << ": a mark on the open circle";
      }
    }
  }
  EXPECT_GT(checked, 100);
}

// --- Koto shoga ------------------------------------------------------------------------------

// The ink of every horizontal text call whose text is one of texts.
std::vector<Rect> textInks(const std::vector<DrawCall>& calls,
                           const std::vector<std::string>& texts) {
  // Texts match whole strings exactly, and the boxes come out in call order.
  std::vector<Rect> inks;
  for (const DrawCall& call : calls) {
    const auto* text = std::get_if<TextCall>(&call);
    if (text == nullptr || std::find(texts.begin(), texts.end(), text->text) == texts.end())
      continue;
    inks.push_back(textInk({text->box.left, text->box.top}, text->text, text->font));
  }
  return inks;
}

TEST(KotoShoga, StandsBetweenTheBoxGridAndTheNearestLyricLine) {
  const std::vector<std::string> shoga{"コロリン", "シャン", "テーン", "ツ"};
  const std::vector<std::string> lyrics{"さ", "く", "ら", "よ"};
  std::vector<ScoreEvent> events;
  for (std::size_t i = 0; i < shoga.size(); ++i) {
    const Tick pos = static_cast<Tick>(16 * i);
    // Four koto notes 16 ticks apart on string 5, each with its own shoga, and one lyric on track
    // 1 at each note's position.
    events.push_back(testing::group<KotoItem>(0, pos, 16, {{.string = 5, .shoga = shoga[i]}}));
    events.push_back(testing::lyric(1, pos, lyrics[i]));
  }
  // Both koto kinds get the same events and the same expectations.
  for (const InstrumentKind kind : {kKindKoto, kKindKoto17}) {
    const Score score = scoreOf({trackOfKind(kind), trackOfKind(kKindLyrics)}, events);
    const std::vector<DrawCall> calls = strip(score);
    const std::vector<Rect> written = textInks(calls, shoga);
    const std::vector<Rect> sung = textInks(calls, lyrics);
    // The counts are asserted first, so that a missing or extra text cannot let the overlap loops
    // below pass with nothing to compare.
    ASSERT_EQ(written.size(), shoga.size());
    ASSERT_EQ(sung.size(), lyrics.size());
    for (const Rect& ink : written) {
      // Each shoga's top must lie more than 36 px below testing::kCentre, the limit this test sets
      // for the box grid.
      EXPECT_GT(ink.top, testing::kCentre + 36) << boxText(ink) << " reaches the box grid";
      for (const Rect& line : sung)
        EXPECT_FALSE(ink.intersects(line)) << boxText(ink) << " meets the lyric " << boxText(line);
    }
  }
}

// --- Shinobue comments ------------------------------------------------------------------------

// Every ink box of the calls: glyphs, texts, shapes and strokes.
std::vector<Rect> allInk(const std::vector<DrawCall>& calls) {
  std::vector<Rect> inks;
  for (const DrawCall& call : calls) {
    if (const auto* text = std::get_if<TextCall>(&call)) {
      // Only horizontal texts are measured with textInk; vertical text calls add no box.
      if (text->direction == TextDirection::Horizontal)
        inks.push_back(textInk({text->box.left, text->box.top}, text->text, text->font));
    } else if (const auto* ellipse = std::get_if<EllipseCall>(&call)) {
      // Ellipses and chords count with their whole bounding box, not their painted shape.
      inks.push_back(ellipse->box);
    } else if (const auto* chord = std::get_if<ChordCall>(&call)) {
      inks.push_back(chord->box);
    } else if (const auto* line = std::get_if<LineCall>(&call)) {
      inks.push_back(pointsBox(std::array{line->from, line->to}));
    }
  }
  return inks;
}

// The ink of the comment text and of everything else but the ruled lines, which run through the
// whole band.
struct CommentAndOthers {
  std::vector<Rect> comment;
  std::vector<Rect> others;
};

CommentAndOthers commentAndOthers(std::vector<DrawCall> calls, const std::string& text) {
  // The comment's boxes are collected before the erase; calls is taken by value, so erasing does
  // not touch the caller's vector.
  CommentAndOthers split{textInks(calls, {text}), {}};
  std::erase_if(calls, [&](const DrawCall& call) {
    const auto* t = std::get_if<TextCall>(&call);
    return t != nullptr && t->text == text;
  });
  for (const Rect& ink : allInk(calls)) {
    // Boxes taller than 100 px are treated as the ruled lines through the band and dropped;
    // anything 100 px or shorter counts as an obstacle.
    if (ink.height() <= 100) split.others.push_back(ink);
  }
  return split;
}

TEST(ShinobueComments, StandClearOfTheFingeringChartsAndTheTextsAlongTheRow) {
  AppSettings settings;
  // Fingering charts, tempo, beat and tuning texts are all switched on, so the comment has the
  // most neighbours along its row.
  settings.shinobueFingering = true;
  settings.printTempo = true;
  settings.printBeat = true;
  settings.printTuning = true;
  const std::string text = "ゆっくりと";
  std::vector<ScoreEvent> events{testing::comment(0, 0, text)};
  // Charts of every register under the comment, eighths and quarters, with their lyrics.
  for (int32_t i = 0; i < 6; ++i) {
    // Six 4-tick notes at notes 0, 6, …, 30, each with a lyric at its position.
    events.push_back(testing::group<ShinobueItem>(0, 4 * i, 4, {{.note = 6 * i}}));
    events.push_back(testing::lyric(1, 4 * i, "さ"));
  }
  Score score = scoreOf({trackOfKind(kKindShinobue), trackOfKind(kKindLyrics)}, events);
  // A tempo and a tuning at position 0 put their texts at the comment's start.
  score.tempos = {{.pos = 0, .tempo1 = 72}};
  score.tunings = {{.track = 0, .pos = 0}};
  for (const bool page : {false, true}) {
    const auto [comment, others] =
        commentAndOthers(page ? pageBand(score, settings) : strip(score, settings), text);
    ASSERT_EQ(comment.size(), 1u);
    int charted = 0;
    for (const Rect& ink : others) {
      // Obstacles that begin left of the comment's right edge are counted; needing at least 10 of
      // them ties the no-overlap check to charts actually drawn under the comment.
      if (ink.left < comment[0].right) ++charted;
      EXPECT_FALSE(ink.intersects(comment[0]))
          << (page ? "page: " : "strip: ") << boxText(comment[0]) << " meets " << boxText(ink);
    }
    EXPECT_GE(charted, 10);
  }
}

TEST(ShinobueLyrics, StandBelowTheFingeringCharts) {
  AppSettings settings;
  settings.shinobueFingering = true;
  const std::vector<std::string> syllables{"さ", "く", "ら", "よ"};
  std::vector<ScoreEvent> events;
  // Sixteenths and eighths put their charts over the start of their syllables.
  Tick pos = 0;
  // These lengths put eight notes at 0, 2, 6, 8, 12, 20, 22 and 24; the syllable is chosen by pos
  // % 4, so only さ and ら occur.
  for (const Tick len : {2, 4, 2, 4, 8, 2, 2, 4}) {
    events.push_back(testing::group<ShinobueItem>(0, pos, len, {{.note = 3}}));
    events.push_back(testing::lyric(1, pos, syllables[static_cast<std::size_t>(pos) % 4]));
    pos += len;
  }
  const Score score = scoreOf({trackOfKind(kKindShinobue), trackOfKind(kKindLyrics)}, events);
  for (const bool page : {false, true}) {
    const std::vector<DrawCall> calls = page ? pageBand(score, settings) : strip(score, settings);
    const std::vector<Rect> sung = textInks(calls, syllables);
    // events holds one chart and one lyric per note, so half its size is the number of lyric texts
    // expected.
    ASSERT_EQ(sung.size(), events.size() / 2);
    int holes = 0;
    for (const DrawCall& call : calls) {
      const auto* hole = std::get_if<EllipseCall>(&call);
      if (hole == nullptr) continue;
      ++holes;
      for (const Rect& ink : sung) {
        EXPECT_FALSE(ink.intersects(hole->box))
            << (page ? "page: " : "strip: ") << boxText(ink) << " meets " << boxText(hole->box);
      }
    }
    // At least 7·8 = 56 ellipses must be seen, which keeps the overlap check from passing on a
    // band that drew no charts.
    EXPECT_GE(holes, 7 * 8);
  }
}

// --- Wadaiko ties ------------------------------------------------------------------------------

// The pixels a cubic Bézier curve passes through, sampled finely enough for short arcs.
Rect curveBox(const std::array<Point, 4>& p) {
  // Evaluates the cubic in Bernstein form at 65 evenly spaced t from 0 to 1 and rounds each sample
  // to the nearest pixel, so the box follows the arc itself rather than its control points.
  std::vector<Point> samples;
  for (int step = 0; step <= 64; ++step) {
    const double t = step / 64.0;
    const double u = 1 - t;
    // A pointer to member picks the axis, so one lambda serves both x and y.
    const auto at = [&](int Point::*axis) {
      return static_cast<int>(std::lround(u * u * u * (p[0].*axis) + 3 * u * u * t * (p[1].*axis) +
                                          3 * u * t * t * (p[2].*axis) + t * t * t * (p[3].*axis)));
    };
    samples.push_back({at(&Point::x), at(&Point::y)});
  }
  return pointsBox(samples);
}

TEST(WadaikoTies, OnPagesRunBetweenTheHeadsAndTheLyricLine) {
  const std::vector<std::string> syllables{"さ", "く", "ら", "ん"};
  std::vector<ScoreEvent> events;
  for (Tick pos = 0; pos < 64; pos += 16) {
    // Four 8-tick notes 16 ticks apart, each with a 16-tick tie and two lyrics, one at the note
    // and one 8 ticks later, giving the eight lyric texts asserted below.
    events.push_back(testing::group<WadaikoItem>(0, pos, 8, {{0, 0}}));
    events.push_back(testing::eventOf(EventType::Tie, 0, pos, 16));
    events.push_back(testing::lyric(1, pos, syllables[static_cast<std::size_t>(pos / 16)]));
    events.push_back(testing::lyric(1, pos + 8, syllables[static_cast<std::size_t>(pos / 16)]));
  }
  const Score score = scoreOf({trackOfKind(kKindWadaiko), trackOfKind(kKindLyrics)}, events);
  const std::vector<DrawCall> calls = pageBand(score);
  const std::vector<Rect> sung = textInks(calls, syllables);
  ASSERT_EQ(sung.size(), 8u);
  std::vector<Rect> heads;
  for (const DrawCall& call : calls) {
    // Every glyph with ink in the band is treated as a drum head.
    const Rect ink = glyphInk(call);
    if (!ink.empty()) heads.push_back(ink);
  }
  ASSERT_FALSE(heads.empty());
  int ties = 0;
  for (const DrawCall& call : calls) {
    const auto* tie = std::get_if<BezierCall>(&call);
    if (tie == nullptr) continue;
    ++ties;
    const Rect arc = curveBox(tie->points);
    for (const Rect& ink : sung)
      EXPECT_FALSE(arc.intersects(ink)) << boxText(arc) << " meets the lyric " << boxText(ink);
    for (const Rect& ink : heads)
      EXPECT_FALSE(arc.intersects(ink)) << boxText(arc) << " meets the note " << boxText(ink);
  }
  // One Bézier per tie event.
  EXPECT_EQ(ties, 4);
}

// --- Narimono grid ----------------------------------------------------------------------------

// Every vertical rule (not a beat line) at least minLength px long that still shows through a glyph
// drawn after it: the stretch within the glyph's ink must have been painted white in between.
std::vector<std::string> rulesThroughGlyphs(const std::vector<DrawCall>& calls, int minLength) {
  // Each vertical rule is kept with the index of its call, so fills can be searched for between it
  // and a later glyph.
  std::vector<std::pair<std::size_t, Rect>> rules;
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (const auto* line = std::get_if<LineCall>(&calls[i])) {
      const Rect box = pointsBox(std::array{line->from, line->to});
      // The pale beat lines run under everything.
      const bool ruled = line->from.x == line->to.x && line->pen != kBeatLinePen;
      if (ruled && box.height() >= minLength) rules.emplace_back(i, box);
      // Line calls are never glyphs, so the scan moves on.
      continue;
    }
    const Rect ink = glyphInk(calls[i]);
    if (ink.empty()) continue;
    // Only rules recorded before this glyph are in the list, so call order decides which pairs are
    // checked.
    for (const auto& [index, rule] : rules) {
      if (!rule.intersects(ink)) continue;
      // The overlap of rule and ink: a rule 50,0-51,100 crossing ink 45,40-60,55 gives the cut
      // 50,40-51,55.
      const Rect cut{std::max(rule.left, ink.left), std::max(rule.top, ink.top),
                     std::min(rule.right, ink.right), std::min(rule.bottom, ink.bottom)};
      bool whitened = false;
      // Only a kWhiteBrush fill recorded between the rule and the glyph that covers the whole cut
      // counts; one covering part of it does not.
      for (std::size_t k = index + 1; k < i && !whitened; ++k) {
        const auto* fill = std::get_if<FillRectCall>(&calls[k]);
        whitened = fill != nullptr && fill->brush == kWhiteBrush && fill->box.left <= cut.left &&
                   fill->box.right >= cut.right && fill->box.top <= cut.top &&
                   fill->box.bottom >= cut.bottom;
      }
      if (!whitened) faults.push_back("rule " + boxText(rule) + " through " + boxText(ink));
    }
  }
  return faults;
}

TEST(NarimonoGrid, TheRulesStopShortOfTheStrokesOnThem) {
  std::vector<ScoreEvent> events;
  // A stroke of each drum line on the rules and between them.
  for (Tick pos = 0; pos < 64; pos += 4) {
    ScoreEvent e = testing::group<NarimonoItem>(
        0, pos, 4,
        {{.line = 1, .stroke = 1}, {.line = 3, .stroke = 16}, {.line = 4, .stroke = 17}});
    e.type = EventType::NarimonoNote;
    events.push_back(std::move(e));
  }
  const Score score = scoreOf({trackOfKind(kKindNarimono, 7)}, events);
  const std::vector<DrawCall> calls = strip(score);
  const auto faults = rulesThroughGlyphs(calls, 60);
  // faults.front() is evaluated only on failure, when the vector is non-empty.
  EXPECT_TRUE(faults.empty()) << faults.size() << ", first " << faults.front();
  // At least one white fill must be recorded.
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const DrawCall& call) {
    const auto* fill = std::get_if<FillRectCall>(&call);
    return fill != nullptr && fill->brush == kWhiteBrush;
  }));
}

}  // namespace
}  // namespace kanata
