/*
 * Draws the rows of a numeral family's page. NumeralRowPage states the frame and, for each band
 * window, builds a RowPainter. The painter draws the row's lines, rulings and texts, then every
 * score event in order, handing groups, lines and ties to the form's functions when they are set.
 * The previous group's position is the one state carried from event to event.
 */
#include "render/page/numeral_row_page.h"

#include <algorithm>
#include <string>

#include "core/string_table.h"
#include "instruments/catalogue.h"
#include "instruments/pitch_names.h"
#include "render/kit/beat_spans.h"
#include "render/kit/text_metrics.h"
#include "render/kit/tie_curve.h"
#include "render/page/page_band_painter.h"
#include "render/page/page_plan.h"
#include "render/page/signature_marks.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

// The row's scale; rowX and along both multiply by it.
constexpr int kPxPerTick = kPagePixelsPerTick;
// Added to the row's thickness and to drop_ when a form grows with printed tempos.
constexpr int kTempoRoom = 20;
// Across the row: the texts above, then the lines around the notes' line (the form's).
constexpr int kSignatureY = 20;
constexpr int kTempoY = 40;
constexpr int kTuningWidth = 200;
constexpr int kTuningHeight = 25;
// How far a group's marks reach before its position and after its end, in px: only used to
// skip groups that cannot touch the window, so generous.
constexpr int kGroupReachBefore = 64;
// The constructor passes these swapped into BandReach. A group before the window can reach 200 px
// into it, so the window is widened 200 px before its start and 64 px after its end.
constexpr int kGroupReachAfter = 200;
// Far enough for any row a page export draws.
constexpr int64_t kMaxBandTick = 200'000'000;

constexpr Font kRowTextFont{FontFace::Gothic, 15};

int64_t rowX(int64_t tick) {
  return tick * kPxPerTick;
}

// Turns px-derived values into Ticks for beat lookups: a window start widened below zero becomes
// 0, and a huge extent stops at kMaxBandTick.
Tick clampTick(int64_t tick) {
  return static_cast<Tick>(std::clamp<int64_t>(tick, 0, kMaxBandTick));
}

class RowPainter : PageBandPainter {
 public:
  // drop_ lowers everything tied to the notes' line in a taller row. band_ tells the family's
  // groups where drawing ends: the smaller of the song's strip end and the window's widened end.
  RowPainter(Canvas& canvas, const NumeralRowForm& form, const Score& score, int track,
             const AppSettings& settings, const Rect& window)
      : PageBandPainter(canvas, window, TimeAxis::Across, kPxPerTick,
                        {kGroupReachAfter, kGroupReachBefore}, score, track, settings),
        form_(form),
        drop_(form.tallerWithTempo && settings.printTempo ? kTempoRoom : 0),
        // Marks past the window's right edge would be dropped anyway: a crafted long note's
        // dashes stop there rather than at the end of the row strip.
        band_{kPxPerTick, std::min(rowX(pageStripEnd(songEnd(score), kPxPerTick)), last())} {}

  // The events come last, over the lines and texts. Every event is visited, not only those in the
  // window, because noteGroup keeps previousGroup_.
  void draw() {
    if (form_.drawLines != nullptr) {
      form_.drawLines(canvas_, centre(), 0,
                      clampPx(along(pageStripEnd(songEnd(score_), pxPerTick_))));
    }
    measureLines();
    if (form_.lineAcross) lineAcross();
    if (form_.tuning && (form_.tuningAlways || settings_.printTuning)) tuningLabels();
    if (settings_.printBeat) signatures();
    if (settings_.printTempo) tempos();
    repeatSigns();
    const LyricCensus census(score_);
    for (std::size_t i = 0; i < score_.events.size(); ++i)
      event(census, score_.events[i]);
  }

 private:
  int top() const { return centre() - form_.lineReach; }
  int bottom() const { return centre() + form_.lineReach; }
  int centre() const { return form_.centre + drop_; }

  void measureLines() {
    const auto ruled = ruling();
    // Beat spans are built to 32 Ticks past the drawing's extent, so that every measure start up
    // to the window's end is found.
    const BeatSpans spans(score_.beats, clampTick(band_.extentPx / pxPerTick_ + 32));
    // first() and last() are px; divided by pxPerTick_ they become Ticks, and a negative start is
    // clamped to 0.
    spans.forEachMeasureStart(clampTick(first() / pxPerTick_), clampTick(last() / pxPerTick_),
                              [&](Tick t) {
                                const int x = clampPx(along(t));
                                canvas_.line({x, top()}, {x, bottom()}, kBlackPen);
                              });
  }

  // The whole row strip long, whatever the window: one call.
  void lineAcross() {
    // Drawn once, from 0 to the strip end, in any window it may touch; the windowed canvas clips
    // the rest.
    const int64_t end = along(pageStripEnd(songEnd(score_), pxPerTick_));
    if (mayTouch(0, end)) canvas_.line({0, centre()}, {clampPx(end), centre()}, kBlackPen);
  }

  void tuningLabels() {
    const NotationKind kind = notationKind(score_.tracks[static_cast<std::size_t>(track_)]);
    for (const TuningEntry& entry : score_.tunings) {
      const int64_t x = along(entry.pos);
      if (entry.track != track_) continue;
      const std::string label = tuningLabel(kind, entry, settings_.printTuningPitch);
      // The box grows to its label; a character is never wider than its height.
      const int64_t reach = static_cast<int64_t>(label.size()) * kRowTextFont.height;
      if (label.empty() || !mayTouch(x - reach, x + std::max<int64_t>(kTuningWidth, reach) + reach))
        continue;
      // The box is at least kTuningWidth wide, wider when the label needs it, and the label is
      // centred in it at the row's top.
      const int width = labelBoxWidth(label, kRowTextFont, kTuningWidth);
      canvas_.textCentred({clampPx(x), 0, clampPx(x + width), kTuningHeight}, label, kRowTextFont);
    }
  }

  void signatures() {
    forEachSignatureStart(
        score_.beats, last() / pxPerTick_, [&](int64_t start, const BeatEntry& beat) {
          // A point mark: it is drawn when its start lies in the widened window.
          if (!mayTouch(along(start), along(start))) return;
          canvas_.text({clampPx(along(start)), kSignatureY}, signatureText(beat), kRowTextFont);
        });
  }

  void tempos() {
    for (const TempoEntry& tempo : score_.tempos) {
      const int64_t x = along(tempo.pos);
      if (!mayTouch(x, x)) continue;
      canvas_.text({clampPx(x), kTempoY}, tempoText(tempo), kRowTextFont);
    }
  }

  // The strip's repeat sign turned to the row: bars across the lines, dots either side of the
  // notes' line, the count below.
  void repeatSigns() {
    const auto ruled = ruling();
    const int c = centre();
    for (const RepeatEntry& repeat : score_.repeats) {
      const int64_t from = along(repeat.pos);
      // The sum is taken in int64. A span may be negative, so the test takes the min and max of
      // the two ends, plus 8 px for the strokes and dots.
      const int64_t to = along(int64_t{repeat.pos} + repeat.span);
      if (!mayTouch(std::min(from, to) - 8, std::max(from, to) + 8)) continue;
      const int x0 = clampPx(from);
      const int x1 = clampPx(to);
      canvas_.line({x0, top()}, {x0, bottom()}, kBlackPen);
      // The thick strokes lie outside the bars (x0−5..x0−2 and x1+3..x1+6). The dots lie inside
      // them, 3 to 5 px above and below the notes' line.
      canvas_.fillRect({x0 - 5, top(), x0 - 2, bottom()}, kBlackBrush);
      canvas_.line({x1, top()}, {x1, bottom()}, kBlackPen);
      canvas_.fillRect({x1 + 3, top(), x1 + 6, bottom()}, kBlackBrush);
      canvas_.ellipse({x0 + 4, c - 5, x0 + 6, c - 3}, kBlackPen, kBlackBrush);
      canvas_.ellipse({x0 + 4, c + 3, x0 + 6, c + 5}, kBlackPen, kBlackBrush);
      canvas_.ellipse({x1 - 4, c - 5, x1 - 2, c - 3}, kBlackPen, kBlackBrush);
      canvas_.ellipse({x1 - 4, c + 3, x1 - 2, c + 5}, kBlackPen, kBlackBrush);
      if (settings_.printRepeat) {
        canvas_.text({x0 + 8, bottom() + 20},
                     formatAppString(kStrRepeatCount, {repeat.count}, kNotationLanguage),
                     kSmallFont);
      }
    }
  }

  void event(const LyricCensus& census, const ScoreEvent& e) {
    const int64_t x = along(e.pos);
    const int c = centre();
    if (e.track != track_) {
      if (census.isLyricsTrack(e.track) && !e.lyric.empty() && mayTouch(x, x)) {
        // Example: with 3 lyric tracks, the one with none before it lands at c + lyricY + 60 and
        // the last at c + lyricY + 20.
        const int y = c + form_.lyricY + 20 * (census.total() - census.before(e.track));
        canvas_.text({clampPx(x), y}, e.lyric, kTextFont);
      }
      return;
    }
    switch (e.type) {
      case EventType::Text:
        if (!e.text.empty() && mayTouch(x, x)) {
          canvas_.text({clampPx(x), commentTop(census)}, e.text, kTextFont);
        }
        break;
      case EventType::Breath:
        if (form_.breathTextY && mayTouch(x, x)) {
          canvas_.text({clampPx(x), c + *form_.breathTextY}, "Ｖ", kSmallFont);
        }
        break;
      case EventType::Tie: {
        const int64_t w = along(e.len);
        // With the default half of 15, the tie's ends stand 20 px above the line and its middle 30
        // px above.
        const TieArc arc = form_.tie.value_or(TieArc{-form_.half - 5, -form_.half - 15});
        if (!mayTouch(std::min(x, x + w), std::max(x, x + w))) break;
        if (form_.drawTie != nullptr) {
          form_.drawTie(canvas_, e, x, w, c);
        } else {
          const int ends = c + arc.ends;
          // The shared curve gets both end heights and the inner point relative to them, −10 px
          // with the default arc.
          drawTieCurve(canvas_, TimeAxis::Across, {x, w, ends, ends, arc.inner - arc.ends});
        }
        break;
      }
      case EventType::Note:
      case EventType::NarimonoNote:
        noteGroup(e);
        break;
    }
  }

  // Example: centre 80, commentY −40, lyricY 10 and 2 lyric tracks. The top 40 is pushed down to
  // 150, then capped so that the text ends inside the row.
  int commentTop(const LyricCensus& census) const {
    const int top = centre() + form_.commentY;
    if (!form_.commentUnderLyrics) return top;
    const int underLyrics = centre() + form_.lyricY + 20 * (census.total() + 1);
    return std::min(std::max(top, underLyrics), form_.thickness + drop_ - kTextFont.height);
  }

  void noteGroup(const ScoreEvent& e) {
    // A group at the position of the one before stands half a cell higher.
    const int y = centre() - (form_.stackChords && previousGroup_ == e.pos ? form_.half : 0);
    // Updated before the window test, so a stacked chord stands the same in whichever band draws
    // it.
    previousGroup_ = e.pos;
    const int64_t x = along(e.pos);
    const int64_t length = along(e.len);
    if (!mayTouch(x + std::min<int64_t>(length, 0) - kGroupReachBefore,
                  x + std::max<int64_t>(length, 0) + kGroupReachAfter)) {
      return;
    }
    if (form_.drawGroup != nullptr) form_.drawGroup(canvas_, e, y, band_, settings_);
    // Groups of two or more items get the bracket on their own line y, so a stacked group's
    // bracket rises with it.
    if (form_.tupletBrackets && e.items.size() > 1) tupletBracket(e, y);
  }

  // Ticks at the ends, a gap for the number in the middle.
  void tupletBracket(const ScoreEvent& e, int y) {
    const auto n = static_cast<int64_t>(e.items.size());
    const int64_t length = along(e.len);
    // Example: 3 items over 384 px give a = pos + 92, b = pos + 292 and m = pos + 192. The end
    // ticks run from y−20 to y−24, and the number stands at m−3, y−30.
    const int a = clampPx(along(e.pos) + length / (n + 1) - 4);
    const int b = clampPx(along(e.pos) + length * n / (n + 1) + 4);
    const int m = clampPx((int64_t{a} + b) / 2);
    const int lineY = y - 24;
    canvas_.line({a, y - 20}, {a, lineY}, kBlackPen);
    canvas_.line({b, y - 20}, {b, lineY}, kBlackPen);
    canvas_.line({a, lineY}, {m - 6, lineY}, kBlackPen);
    canvas_.line({b, lineY}, {m + 6, lineY}, kBlackPen);
    canvas_.text({m - 3, y - 30}, std::to_string(n), kSmallFont);
  }

  const NumeralRowForm& form_;
  int drop_;
  NumeralBand band_;
  std::optional<Tick> previousGroup_;
};

}  // namespace

// Only the form and printTempo shape the frame. Example: a 150 px row on a tallerWithTempo form
// becomes 170 px when tempos are printed.
PageFrame NumeralRowPage::frame(const Score&, int, const AppSettings& settings) const {
  const bool taller = form_.tallerWithTempo && settings.printTempo;
  return {
      .layout = PageLayout::HorizontalRows,
      .pageWidth = 1200,
      .pageHeight = 1696,
      .bandThickness = form_.thickness + (taller ? kTempoRoom : 0),
      .pxPerTick = kPxPerTick,
      .longestBand = 128,
  };
}

// A missing track draws nothing. Otherwise each band gets a new painter, which starts with no
// previous group.
void NumeralRowPage::drawBand(Canvas& canvas, const Score& score, int track,
                              const AppSettings& settings, const Rect& window) const {
  if (!score.hasTrack(track)) return;
  RowPainter(canvas, form_, score, track, settings, window).draw();
}

}  // namespace kanata
