/*
 * Draws a koto or lyrics-pitch track down page columns and lays out the first page's tuning texts.
 * For each band window, drawBand builds a KotoBand that rules the grid, adds tempo marks when
 * enabled and repeat signs, then walks the track's events in score order. Note groups go through
 * drawKotoGroup with a KotoWalkState carrying the stacking count and the last item across groups.
 * The walk therefore visits every group of the track, including those outside the window. frame
 * moves the first band by one step for each printed tuning block, and firstPageTexts lays those
 * blocks out from right to left by the same step.
 */
#include "render/families/koto_page.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/timeline.h"
#include "instruments/catalogue.h"
#include "instruments/pitch_names.h"
#include "render/families/koto_items.h"
#include "render/kit/beat_spans.h"
#include "render/kit/tie_curve.h"
#include "render/page/page_band_painter.h"
#include "render/page/page_plan.h"
#include "render/page/signature_marks.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

constexpr int kPxPerTick = kKotoPageFrame.pxPerTick;
constexpr int kCell = 48;
// Across the column: the grid's two long sides, the item's box and, a cell to its right, the
// glissando's end string and the groups stacked at one position.
constexpr int kGridLeft = 16;
// The grid's long sides stand at 16 and 88 px further right. An item's 48 px box starts at 18, and
// each group stacked at the same position moves one more cell right.
constexpr int kGridRight = 104;
constexpr int kBoxLeft = 18;
// The half-quarter lines run from the grid's left side to just past the middle, as the strip's
// run from its bottom side to just above its centre.
constexpr int kHalfLineEnd = 64;
// Comments and tempo marks down the left edge, the shoga down the right edge, both clear of
// the grid.
constexpr int kLeftTextX = 15;
// The shoga column stands clear of the grid's right side at 104 px.
constexpr int kShogaX = 120;
constexpr Font kShogaFont{FontFace::Gothic, 12};
constexpr Font kSideFont{FontFace::Gothic, 15};
constexpr Font kTuningFont{FontFace::Gothic, 20};
constexpr Font kStringPitchFont{FontFace::ArialBold, 15};

// On the 17-string koto any preset from 1 counts as custom; on the koto only presets from 11 do.
// Custom tunings print one pitch per string instead of a label.
bool isCustomTuning(const KotoInstrument& koto, int32_t preset) {
  return koto.seventeen ? preset >= 1 : preset >= 11;
}

// Counts the track's tuning entries, or zero when tuning is not printed. Each entry costs one
// kKotoTuningBlockStep of the first band.
int tuningBlocks(const Score& score, int track, const AppSettings& settings) {
  if (!settings.printTuning) return 0;
  return static_cast<int>(
      std::count_if(score.tunings.begin(), score.tunings.end(),
                    [track](const TuningEntry& t) { return t.track == track; }));
}

// PageBandPainter is inherited privately for its canvas, score, settings, axis mapping and window
// tests.
class KotoBand : PageBandPainter {
 public:
  KotoBand(Canvas& canvas, const GlyphSheet& sheet, const Score& score, int track,
           const AppSettings& settings, const Rect& window)
      : PageBandPainter(canvas, window, TimeAxis::Down, kPxPerTick, {2 * kCell, 2 * kCell}, score,
                        track, settings),
        sheet_(sheet),
        koto_(kotoInstrument(score.tracks.at(static_cast<std::size_t>(track)))),
        lyricsPitch_(score.tracks[static_cast<std::size_t>(track)].kind == kKindLyricsPitch),
        stripEnd_(pageStripEnd(songEnd(score), kPxPerTick)) {}

  // The grid is ruled first so glyphs drawn later lie over it.
  void draw() {
    grid();
    if (settings_.printTempo) tempoMarks();
    repeatSigns();
    for (const ScoreEvent& e : score_.events) {
      if (e.track == track_) event(e);
    }
  }

 private:
  void grid() {
    const int bottom = clampPx(along(stripEnd_));
    canvas_.line({kGridLeft, 0}, {kGridLeft, bottom}, kBlackPen);
    canvas_.line({kGridRight, 0}, {kGridRight, bottom}, kBlackPen);
    // The lines across the column are ruled: the glyphs drawn over them knock them out.
    const auto ruled = ruling();
    // Only ticks inside the window and before the strip's end are ruled. For ticks 4, 8 and 32,
    // tick 4 gets a short line to 64 px, tick 8 a full line, and tick 32 a full line doubled one
    // pixel lower.
    forEachKotoGridLine(first() / pxPerTick_, std::min<int64_t>(stripEnd_, last() / pxPerTick_ + 1),
                        [&](int64_t t, KotoGridLine line) {
                          const int y = clampPx(along(t));
                          if (line == KotoGridLine::HalfQuarter) {
                            canvas_.line({kGridLeft, y}, {kHalfLineEnd, y}, kBlackPen);
                            return;
                          }
                          canvas_.line({kGridLeft, y}, {kGridRight, y}, kBlackPen);
                          if (line == KotoGridLine::Whole) {
                            canvas_.line({kGridLeft, y + 1}, {kGridRight, y + 1}, kBlackPen);
                          }
                        });
  }

  void tempoMarks() {
    for (const TempoEntry& tempo : score_.tempos) {
      const int64_t y = along(tempo.pos);
      if (!textMayTouch(y)) continue;
      canvas_.verticalText({kLeftTextX, clampPx(y)}, tempoText(tempo), kSideFont);
    }
  }

  // Each repeat gets a bar just above its start and one just below its end, each with two dots
  // inside 4 px either side of the grid's middle at 60 px. The cull test is widened by 10 px so
  // these reach the window.
  void repeatSigns() {
    const auto ruled = ruling();
    for (const RepeatEntry& repeat : score_.repeats) {
      const int64_t y0 = along(repeat.pos);
      const int64_t y1 = along(int64_t{repeat.pos} + repeat.span);
      if (!mayTouch(std::min(y0, y1) - 10, std::max(y0, y1) + 10)) continue;
      const int a = clampPx(y0);
      const int b = clampPx(y1);
      canvas_.fillRect({kGridLeft, a - 5, kGridRight, a - 2}, kBlackBrush);
      canvas_.fillRect({kGridLeft, b + 3, kGridRight, b + 6}, kBlackBrush);
      const int mid = (kGridLeft + kGridRight) / 2;
      canvas_.ellipse({mid - 5, a + 4, mid - 3, a + 6}, kBlackPen, kBlackBrush);
      canvas_.ellipse({mid + 3, a + 4, mid + 5, a + 6}, kBlackPen, kBlackBrush);
      canvas_.ellipse({mid - 5, b - 4, mid - 3, b - 2}, kBlackPen, kBlackBrush);
      canvas_.ellipse({mid + 3, b - 4, mid + 5, b - 2}, kBlackPen, kBlackBrush);
    }
  }

  void event(const ScoreEvent& e) {
    const int64_t y = along(e.pos);
    switch (e.type) {
      case EventType::Text:
        if (!e.text.empty() && mayTouch(y, y)) {
          canvas_.verticalText({kLeftTextX, clampPx(y)}, e.text, kSideFont);
        }
        return;
      case EventType::Tie: {
        // A length can be negative, so the span is tested between its lower and upper ends.
        const int64_t h = along(e.len);
        if (!mayTouch(std::min(y, y + h), std::max(y, y + h))) return;
        // The strip's arc sags below its ends; turned, it bows to the left of the boxes.
        const int ends = kBoxLeft + kCell + 6;
        drawTieCurve(canvas_, TimeAxis::Down, {y, h, ends, ends, -12});
        return;
      }
      case EventType::Note:
      case EventType::NarimonoNote:
        group(e, y);
        return;
      // Breaths leave no mark on the page.
      case EventType::Breath:
        return;
    }
  }

  void group(const ScoreEvent& e, int64_t y) {
    const int stacked = state_.stackFor(e.pos);
    const int64_t len = std::abs(int64_t{e.len});
    if (!mayTouch(y - along(len) - kCell, y + along(len) + 2 * kCell)) {
      state_.previous = kotoPreviousAfter(e, state_.previous);
      return;
    }
    // Marks stop at the strip's end, the box moves one cell right per group stacked under this
    // one, and the shoga runs vertically at 120 px.
    const KotoGroupFrame frame{
        .sheet = sheet_,
        .box = kCell,
        .axis = TimeAxis::Down,
        .end = along(stripEnd_),
        .koto = koto_,
        .lyricsPitch = lyricsPitch_,
        .repeatMarks = settings_.kotoRepeat,
        .box0 = {kBoxLeft + kCell * stacked, clampPx(y)},
        .shoga0 = {kShogaX, clampPx(y)},
        .shogaFont = kShogaFont,
        .verticalShoga = true,
    };
    drawKotoGroup(canvas_, frame, e, state_.previous);
  }

  const GlyphSheet& sheet_;
  KotoInstrument koto_;
  bool lyricsPitch_;
  Tick stripEnd_;
  KotoWalkState state_;
};

}  // namespace

// Each printed tuning block moves both the first band and the first band after the header up by
// one step.
PageFrame KotoPageContent::frame(const Score& score, int track, const AppSettings& settings) const {
  PageFrame frame = kKotoPageFrame;
  const int shift = kKotoTuningBlockStep * tuningBlocks(score, track, settings);
  frame.firstBand -= shift;
  frame.firstBandAfterHeader -= shift;
  return frame;
}

void KotoPageContent::drawBand(Canvas& canvas, const Score& score, int track,
                               const AppSettings& settings, const Rect& window) const {
  // The guard comes before KotoBand, whose constructor indexes the track list.
  if (!score.hasTrack(track)) return;
  KotoBand(canvas, sheet_, score, track, settings, window).draw();
}

std::vector<PageText> KotoPageContent::firstPageTexts(const Score& score, int track,
                                                      const AppSettings& settings) const {
  std::vector<PageText> texts;
  if (!settings.printTuning || !score.hasTrack(track)) return texts;
  const Track& shown = score.tracks[static_cast<std::size_t>(track)];
  const KotoInstrument koto = kotoInstrument(shown);
  const NotationKind kind = notationKind(shown);
  int x = (pageHeader(settings).any() ? 960 : 1080) + 87;
  for (const TuningEntry& entry : score.tunings) {
    if (entry.track != track) continue;
    const auto vertical = [&](Point at, std::string text, const Font& font) {
      texts.push_back({PageText::Direction::Vertical, at, std::move(text), font});
    };
    if (isCustomTuning(koto, entry.preset)) {
      vertical({x + 23, 100}, "調弦", kTuningFont);
      // The first string at the base pitch, every further one at its own distance from it;
      // a pitch a line, one under another.
      const auto strings = static_cast<std::size_t>(koto.topString());
      // String 0 takes the base pitch and string n adds custom[n-1]. The count is bounded by the
      // strings and by the entries present. With 13 strings and 12 entries, 13 lines are printed
      // at 150, 170 and so on to 390 px.
      for (std::size_t n = 0; n < strings && n <= entry.custom.size(); ++n) {
        const int64_t p = int64_t{entry.base} + (n == 0 ? 0 : entry.custom[n - 1]);
        // Clamping keeps crafted base and offset values within a range the name and octave
        // arithmetic can take.
        const auto pitch = static_cast<PitchNumber>(std::clamp<int64_t>(p, -10000, 10000));
        // Pitch 60, for example, prints noteName(57) followed by "6", since (60 + 21) / 12 is 6.
        const std::string text =
            std::string(noteName(pitch - 3)) + std::to_string((pitch + 21) / 12);
        texts.push_back({PageText::Direction::Horizontal,
                         {x - 20, 150 + 20 * static_cast<int>(n)},
                         text,
                         kStringPitchFont});
      }
    } else {
      // A preset tuning prints only its label in the block.
      vertical({x + 23, 100}, tuningLabel(kind, entry, settings.printTuningPitch), kTuningFont);
    }
    x -= kKotoTuningBlockStep;
  }
  return texts;
}

}  // namespace kanata
