/*
 * Draws the shamisen's column pages, where time runs down each column. ColumnBand wraps
 * PageBandPainter on the Down axis and draws what both forms share: measure lines, tuning and
 * tempo texts at the right edge, and comments at the left. It also gives the forms their canvas,
 * the Tick-to-px mapping and a visibility test. frame() returns the fixed page geometry, and
 * drawBand() draws one column inside the given window. Both drawBand methods walk the track's note
 * groups in score order, carrying state from one group to the next: the stacking of groups that
 * share a position and, in 家庭式譜, the item before.
 */
#include "render/families/shamisen_column_pages.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/timeline.h"
#include "instruments/catalogue.h"
#include "instruments/pitch_names.h"
#include "render/families/numeral_marks.h"
#include "render/families/shamisen_kateishiki.h"
#include "render/families/shamisen_lines.h"
#include "render/families/shamisen_numerals.h"
#include "render/kit/beat_spans.h"
#include "render/page/column_label.h"
#include "render/page/page_band_painter.h"
#include "render/page/page_plan.h"
#include "render/page/signature_marks.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

// A track style equal to this draws the three string lines and puts each numeral on its own
// string; any other style keeps the numerals on one line.
constexpr int32_t kAoyagiStyle = 3;
constexpr Font kCommentFont{FontFace::Gothic, 15};
constexpr Font kEdgeFont{FontFace::Gothic, 20};
constexpr int kCommentX = 20;
// How far a group's marks may reach along the column, in Ticks, past its length.
constexpr int64_t kGroupReachTicks = 16;

// What both column forms draw besides the notes: measure lines across the column, the
// signature, tempo and tuning texts down its right edge and comments down its left. The notes
// are drawn by the form through canvas(), culled by tickMayTouch.
class ColumnBand : PageBandPainter {
 public:
  // Marks may reach kGroupReachTicks past the window on either side. That is 16 × 12 = 192 px on
  // the 家庭式譜 page and 16 × 8 = 128 px on the numeral page.
  ColumnBand(Canvas& target, const Score& score, int track, const AppSettings& settings,
             const Rect& window, int pxPerTick, int thickness)
      : PageBandPainter(target, window, TimeAxis::Down, pxPerTick,
                        {static_cast<int>(kGroupReachTicks * pxPerTick),
                         static_cast<int>(kGroupReachTicks * pxPerTick)},
                        score, track, settings),
        thickness_(thickness) {}

  Canvas& canvas() { return canvas_; }
  int64_t y(int64_t tick) const { return along(tick); }
  // Whether marks lying from Tick from to Tick to may touch the window.
  bool tickMayTouch(int64_t from, int64_t to) const { return mayTouch(along(from), along(to)); }

  // The measure lines run from lineLeft to lineRight across the column. Only the numeral page
  // passes tuning as true.
  void frameTexts(int lineLeft, int lineRight, bool tuning) {
    // The beat spans run 32 px past the page strip's end, so a measure start at the very end still
    // falls inside them.
    const BeatSpans spans(score_.beats, pageStripEnd(songEnd(score_), pxPerTick_) + 32);
    {
      const auto ruled = ruling();
      // The window's ends are turned into Ticks and clamped to 0..200'000'000 before the cast, so
      // a window above the start or far below it still gives a valid range.
      spans.forEachMeasureStart(
          static_cast<Tick>(std::max<int64_t>(first() / pxPerTick_, 0)),
          static_cast<Tick>(std::clamp<int64_t>(last() / pxPerTick_, 0, 200'000'000)), [&](Tick t) {
            const int at = clampPx(y(t));
            canvas_.line({lineLeft, at}, {lineRight, at}, kBlackPen);
          });
    }
    // Tuning labels need both the caller's flag and settings.printTuning. A label for which
    // columnLabelTop gives no top is skipped.
    if (tuning && settings_.printTuning) {
      const NotationKind kind = notationKind(score_.tracks[static_cast<std::size_t>(track_)]);
      for (const TuningEntry& entry : score_.tunings) {
        if (entry.track != track_) continue;
        const std::string label = tuningLabel(kind, entry, settings_.printTuningPitch);
        if (const auto top = columnLabelTop(y(entry.pos), label, kEdgeFont, window_)) {
          canvas_.verticalText({thickness_, *top}, label, kEdgeFont);
        }
      }
    }
    if (settings_.printTempo) {
      for (const TempoEntry& tempo : score_.tempos) {
        // Tempo texts count as reaching 20 Ticks down the column and comments 40 Ticks. Past that
        // they are culled when they do not touch the window.
        if (!tickMayTouch(tempo.pos, tempo.pos + 20)) continue;
        // Tempo texts stand 40 px left of the tuning labels, both near the column's right edge.
        canvas_.verticalText({thickness_ - 40, clampPx(y(tempo.pos))}, tempoText(tempo),
                             kCommentFont);
      }
    }
    for (const ScoreEvent& e : score_.events) {
      if (e.track == track_ && e.type == EventType::Text && !e.text.empty() &&
          tickMayTouch(e.pos, e.pos + 40)) {
        canvas_.verticalText({kCommentX, clampPx(y(e.pos))}, e.text, kCommentFont);
      }
    }
  }

 private:
  int thickness_;
};

// 家庭式譜 columns: the glyph box's left edge, the finger to its right (above it on screen),
// each group already at the position 32 px further right.
constexpr int kKateishikiThickness = 120;
constexpr int kKateishikiPxPerTick = 12;
// Each glyph cell is 48 px wide. The finger cell sits one box to the right, and each further group
// at the same position moves 32 px right.
constexpr int kPageBox = 48;
constexpr int kBoxLeft = 24;
constexpr int kPageStackStep = 32;

// 研精会譜 / 青柳譜 columns: the strings across the column, 三の糸 on the right (the top line
// on screen), 40 px apart.
constexpr int kNumeralPxPerTick = 8;
constexpr int kNumeralThickness = 200;
constexpr int kTempoRoom = 20;
constexpr int kMiddleString = 90;
constexpr int kStringGap = 40;

// Middle string at 90 px, strings 40 px apart; stack is subtracted. If shamisenString gives 3, x
// is 90 + 40 = 130, and drawBand's stack of -12 makes it 142.
int stringX(int32_t string, int stack) {
  return kMiddleString + kStringGap * (shamisenString(string) - 2) - stack;
}

// Items below -1 draw nothing. A rest (-1) writes "0" with degree 0 and gets the length marks,
// then returns before the accidental, octave dots, finger and technique mark.
void drawNumeralItem(Canvas& canvas, const ShamisenItem& item, const NumeralLengthMarks& marks,
                     int x, int y, const ShamisenIntervals& intervals) {
  if (item.note < -1) return;
  const int32_t degree = item.note == -1 ? 0 : shamisenDegree(item, intervals);
  canvas.text({x - 7, y - 12}, item.note == -1 ? "0" : kenseikaiDigit(degree),
              kShamisenNumeralFont);
  // Further quarters as short strokes down the column, dots below, the short notes' lines
  // beside the numeral on the left (under it on screen).
  for (int64_t j = 1; j <= std::min<int64_t>(marks.dashes, 64); ++j) {
    const int at = clampPx(int64_t{y} + 64 * j);
    canvas.line({x, at - 13}, {x, at + 13}, kBlackPen);
  }
  if (marks.dots >= 1) canvas.text({x - 2, y + 14}, "・", kDotFont);
  if (marks.dots >= 2) canvas.text({x - 2, y + 22}, "・", kDotFont);
  if (marks.longDot) canvas.text({x - 2, y + 160}, "・", kDotFont);
  // The under-lines are 4 × width px long, centred on y: width 8 gives half = 16 and a 32 px line.
  // Each further under-line stands 3 px further left.
  const int half = 4 * marks.width / 2;
  for (int line = 0; line < marks.underLines; ++line) {
    const int at = x - 14 - 3 * line;
    canvas.line({at, y - half}, {at, y + half}, kBlackPen);
  }
  if (item.note == -1) return;
  const std::string_view accidental = kenseikaiAccidental(degree);
  if (!accidental.empty()) canvas.text({x - 12, y - 24}, accidental, kTextFont);
  // Octave dots: degree 0 gets one dot on the left, above 12 one dot on the right, from 25 a
  // second. Degree 14, for example, gets a single dot at x + 10.
  if (degree == 0) canvas.text({x - 18, y - 8}, "・", kDotFont);
  if (degree > 12) canvas.text({x + 10, y - 8}, "・", kDotFont);
  if (degree >= 25) canvas.text({x + 16, y - 8}, "・", kDotFont);
  if (item.finger >= 1 && item.finger <= 4) {
    canvas.text({x + 12, y - 20}, kanjiDigit(item.finger), kDotFont);
  }
  // Technique 5 is marked with "∨" beside the numeral.
  if (item.technique == 5) canvas.text({x + 12, y + 4}, "∨", kDotFont);
}

}  // namespace

// The geometry is the same for every score, track and setting.
PageFrame KateishikiColumnPage::frame(const Score&, int, const AppSettings&) const {
  return {
      .layout = PageLayout::VerticalColumns,
      .pageWidth = 1200,
      .pageHeight = 1696,
      .bandThickness = kKateishikiThickness,
      .pxPerTick = kKateishikiPxPerTick,
      .longestBand = 128,
      .firstBand = 1069,
      .firstBandAfterHeader = 949,
      .laterFirstBand = 1050,
      .bandStep = kKateishikiThickness,
      .bandTop = 100,
      .titleAt = {1172, 200},
      .titleHeight = 64,
      .authorAt = {1160, 1096},
      .authorHeight = 40,
  };
}

void KateishikiColumnPage::drawBand(Canvas& canvas, const Score& score, int track,
                                    const AppSettings& settings, const Rect& window) const {
  // A track the score lacks draws nothing, not even the measure lines.
  if (!score.hasTrack(track)) return;
  ColumnBand band(canvas, score, track, settings, window, kKateishikiPxPerTick,
                  kKateishikiThickness);
  // The measure lines reach 10 px either side of the glyph box and the finger box beside it.
  band.frameTexts(kBoxLeft - 10, kBoxLeft + 2 * kPageBox + 10, false);
  const KotoMarkStyle marks{.sheet = sheet_,
                            .cells = kKateishikiMarkCells,
                            .box = kPageBox,
                            .axis = TimeAxis::Down,
                            .end = band.y(pageStripEnd(songEnd(score), kKateishikiPxPerTick))};
  // previous is updated for every item, including items outside the window. This way slide
  // direction and the large repeated forms come out the same whichever band is drawn.
  std::optional<KateishikiPrevious> previous;
  std::optional<Tick> lastPosition;
  int stacked = 0;
  for (const ScoreEvent& e : score.events) {
    if (e.track != track || !isNoteGroup(e.type)) continue;
    // stacked counts the groups in a row at one position and resets when the position changes.
    // Three groups at one Tick get 0, 1 and 2, so their boxes stand at x 24, 56 and 88.
    stacked = lastPosition == e.pos ? stacked + 1 : 0;
    lastPosition = e.pos;
    const auto n = static_cast<int64_t>(e.items.size());
    // A lone item longer than 15 Ticks is spread as if a quarter long; otherwise the group's
    // length is shared out. Item i sits 12 × i × effective / n px down, so two items in 8 Ticks
    // are 48 px apart.
    const int64_t effective = n == 1 && e.len > 15 ? kTicksPerQuarter : e.len;
    const KotoGroupSpan span{e.pos, e.len, static_cast<int>(n)};
    const bool visible = band.tickMayTouch(int64_t{e.pos} - std::abs(int64_t{e.len}),
                                           int64_t{e.pos} + std::abs(int64_t{e.len}));
    for (int64_t i = 0; i < n; ++i) {
      const auto* item = std::get_if<ShamisenItem>(&e.items[static_cast<std::size_t>(i)]);
      if (item == nullptr) continue;
      // Items below -1 are not drawn, but they still become previous.
      if (visible && item->note >= -1) {
        const Point box{kBoxLeft + kPageStackStep * stacked,
                        clampPx(band.y(e.pos) + kKateishikiPxPerTick * i * effective / n)};
        const KateishikiGlyphs glyphs = kateishikiGlyphs(*item, previous);
        const bool squeezed = kotoItemsSqueezed(span);
        if (glyphs.main) blitKotoCell(band.canvas(), marks, *glyphs.main, box, squeezed);
        if (glyphs.overlay) blitKotoCell(band.canvas(), marks, *glyphs.overlay, box, squeezed);
        if (glyphs.finger)
          blitKotoCell(band.canvas(), marks, *glyphs.finger, {box.x + kPageBox, box.y});
        drawKotoRestAndMarks(band.canvas(), marks, span, {.box = box, .rest = item->note == -1});
      }
      previous = KateishikiPrevious{item->note, item->string};
    }
  }
}

// The column is 200 px, or 220 px with tempo texts. Columns step by thickness - 11, so neighbours
// overlap by 11 px. The first column stands at 1200 - 200 = 1000, and after the header one step
// further left.
PageFrame NumeralColumnPage::frame(const Score&, int, const AppSettings& settings) const {
  const int thickness = kNumeralThickness + (settings.printTempo ? kTempoRoom : 0);
  const int first = 1200 - thickness;
  const int step = thickness - 11;
  return {
      .layout = PageLayout::VerticalColumns,
      .pageWidth = 1200,
      .pageHeight = 1696,
      .bandThickness = thickness,
      .pxPerTick = kNumeralPxPerTick,
      .longestBand = 192,
      .firstBand = first,
      .firstBandAfterHeader = first - step,
      .laterFirstBand = first,
      .bandStep = step,
      .bandTop = 50,
      .titleAt = {1132, 100},
      .titleHeight = 64,
      .authorAt = {1120, 1096},
      .authorHeight = 40,
  };
}

void NumeralColumnPage::drawBand(Canvas& canvas, const Score& score, int track,
                                 const AppSettings& settings, const Rect& window) const {
  if (!score.hasTrack(track)) return;
  // This thickness must equal the one frame() gives, or the edge texts would fall off the column.
  const int thickness = kNumeralThickness + (settings.printTempo ? kTempoRoom : 0);
  ColumnBand band(canvas, score, track, settings, window, kNumeralPxPerTick, thickness);
  const int end = clampPx(band.y(pageStripEnd(songEnd(score), kNumeralPxPerTick)));
  const bool lines = score.tracks[static_cast<std::size_t>(track)].style == kAoyagiStyle;
  if (lines) {
    for (int32_t string = 1; string <= 3; ++string) {
      const int x = stringX(string, 0);
      band.canvas().line({x, 0}, {x, end}, kBlackPen);
    }
  }
  band.frameTexts(stringX(1, 0) - 30, stringX(3, 0) + 30, true);
  std::optional<Tick> lastPosition;
  for (const ScoreEvent& e : score.events) {
    if (e.track != track || !isNoteGroup(e.type)) continue;
    // Only a group directly after another at the same position is moved, by 12 px. A third group
    // at that position gets the same 12 px.
    const int stack = lastPosition == e.pos ? 12 : 0;
    lastPosition = e.pos;
    if (!band.tickMayTouch(int64_t{e.pos} - std::abs(int64_t{e.len}),
                           int64_t{e.pos} + std::abs(int64_t{e.len}) + kGroupReachTicks)) {
      continue;
    }
    // The intervals are taken at each group's own position, so a tuning change part way through
    // applies from then on.
    const ShamisenIntervals intervals = shamisenIntervalsAt(score, track, e.pos);
    const NumeralLengthMarks marks = numeralLengthMarks(e.len, static_cast<int>(e.items.size()));
    const NumeralBand along{kNumeralPxPerTick, end};
    forEachNumeralItem<ShamisenItem>(e, along, [&](const ShamisenItem& item, int y) {
      // Without string lines (研精会譜) the numerals keep to one line down the column.
      const int x = lines ? stringX(item.string, -stack) : kMiddleString + stack;
      drawNumeralItem(band.canvas(), item, marks, x, y, intervals);
    });
  }
}

}  // namespace kanata
