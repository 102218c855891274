/*
 * Draws one band of a sanshin page, written in kunkunshi columns, with time running down the
 * column at kPxPerTick pixels per tick. Each call builds a SanshinBand for the requested window.
 * Its draw first lays down the box walls and beat lines, then the optional tuning, signature and
 * tempo labels, then the repeat brackets. It then walks every score event: it writes the lyrics of
 * lyrics tracks, and places the texts, ties and note glyphs of its own track. All drawing goes
 * through a KnockoutCanvas wrapped around a WindowedCanvas over the caller's canvas. Lines ruled
 * under a Ruling scope are knocked out where glyphs land. Items are skipped unless they come near
 * first_..last_, the window widened by two quarters at each end.
 */
#include "render/sanshin_page.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/timeline.h"
#include "instruments/catalogue.h"
#include "instruments/pitch_names.h"
#include "render/beat_spans.h"
#include "render/column_label.h"
#include "render/glyph_sheet_ids.h"
#include "render/knockout_canvas.h"
#include "render/page_plan.h"
#include "render/sanshin_cells.h"
#include "render/signature_marks.h"
#include "render/strip_decorations.h"
#include "render/windowed_canvas.h"

namespace kanata {
namespace {

constexpr int kPxPerTick = kSanshinPageFrame.pxPerTick;
constexpr int kCell = kSanshinSheet.pageCell();
constexpr int kLowerCell = 2 * kSanshinLowerCell;
// Pixels in one quarter note down the column.
constexpr int kQuarter = kTicksPerQuarter * kPxPerTick;
// Across the column, as kunkunshi are written: the boxes from kBoxLeft to kBoxRight with the
// characters on kAxis and the lyrics in the right of the box; fingers and string numbers in its
// left, ties bowing out left of the characters; the repeat brackets in the left margin; the
// comments, signatures and tempo marks right of the boxes, and the tuning labels at the edge.
constexpr int kBoxLeft = 36;
constexpr int kBoxRight = 150;
// The centre of the box, (36 + 150) / 2 = 93, where the characters stand.
constexpr int kAxis = (kBoxLeft + kBoxRight) / 2;
constexpr int kLyricX = 148;
constexpr int kSideTextX = 168;
constexpr int kTuningX = kSanshinPageFrame.bandThickness;
// Negative, so the repeat brackets stand left of the box, in the margin.
constexpr int kRepeatX = -10;
// Ties start at 93 − 32 = 61, left of the characters.
constexpr int kTieX = kAxis - 32;
constexpr int kTieBow = 16;

constexpr Font kSideFont{FontFace::Gothic, 15};
constexpr Font kTuningFont{FontFace::Gothic, 20};
constexpr Font kMarkFont{FontFace::Gothic, 24};

// Kept in 64 bits; results pass through clampPx wherever an int coordinate is needed.
int64_t pageY(int64_t tick) {
  return tick * kPxPerTick;
}

class SanshinBand {
 public:
  // windowed_, knockout_ and canvas_ are declared in that order because each is built on the one
  // before it.
  SanshinBand(Canvas& canvas, const GlyphSheet& sheet, const Score& score, int track,
              const AppSettings& settings, const Rect& window)
      : windowed_(canvas, window),
        knockout_(windowed_, KnockoutCanvas::Along::Y),
        canvas_(knockout_),
        sheet_(sheet),
        score_(score),
        track_(track),
        settings_(settings),
        window_(window),
        first_(int64_t{window.top} - 2 * kQuarter),
        last_(int64_t{window.bottom} + 2 * kQuarter),
        runs_(score, track) {}

  void draw() {
    // The boxes come first so that everything after them paints over the ruled lines.
    boxes();
    if (settings_.printTuning) tuningLabels();
    if (settings_.printBeat) signatures();
    if (settings_.printTempo) tempos();
    repeats();
    // Built once per band and shared by every event, for placing the lyrics of other tracks.
    const LyricCensus census(score_);
    for (std::size_t i = 0; i < score_.events.size(); ++i)
      event(census, i);
  }

 private:
  // An inclusive overlap test of the pixel span from..to against first_..last_.
  bool near(int64_t from, int64_t to) const { return to >= first_ && from <= last_; }

  void boxes() {
    // The walls run from 0 to the end of the strip whatever the window, and the beat lines stop at
    // the same end.
    const Tick end = pageStripEnd(songEnd(score_), kPxPerTick);
    const int bottom = clampPx(pageY(end));
    canvas_.line({kBoxLeft, 0}, {kBoxLeft, bottom}, kBlackPen);
    canvas_.line({kBoxRight, 0}, {kBoxRight, bottom}, kBlackPen);
    const BeatSpans spans(score_.beats, end);
    // The walls across the column are ruled: the glyphs drawn over them knock them out.
    const KnockoutCanvas::Ruling ruling(knockout_);
    // Only beat lines whose ticks fall in the widened window are ruled, with the tick range
    // clamped to 0..end.
    spans.forEachBeatLine(static_cast<Tick>(std::max<int64_t>(first_ / kPxPerTick, 0)),
                          static_cast<Tick>(std::min<int64_t>(last_ / kPxPerTick, end)),
                          [&](Tick t) {
                            const int y = clampPx(pageY(t));
                            canvas_.line({kBoxLeft, y}, {kBoxRight, y}, kBlackPen);
                          });
  }

  void tuningLabels() {
    const NotationKind kind = notationKind(score_.tracks[static_cast<std::size_t>(track_)]);
    for (const TuningEntry& entry : score_.tunings) {
      // Only tuning entries for this band's track are labelled.
      if (entry.track != track_) continue;
      const std::string label = tuningLabel(kind, entry, settings_.printTuningPitch);
      // A label is drawn only when columnLabelTop gives it a top within the window.
      if (const auto top = columnLabelTop(pageY(entry.pos), label, kTuningFont, window_)) {
        canvas_.verticalText({kTuningX, *top}, label, kTuningFont);
      }
    }
  }

  void signatures() {
    forEachSignatureStart(score_.beats, last_ / kPxPerTick,
                          [&](int64_t start, const BeatEntry& beat) {
                            // A signature counts as near if the 200 px below its start reach the
                            // window, which leaves room for the vertical text.
                            if (near(pageY(start), pageY(start) + 200))
                              canvas_.verticalText({kSideTextX, clampPx(pageY(start))},
                                                   signatureText(beat), kSideFont);
                          });
  }

  void tempos() {
    for (const TempoEntry& tempo : score_.tempos) {
      const int64_t y = pageY(tempo.pos);
      // The same 200 px allowance as the signatures decides whether a tempo label is drawn.
      if (!near(y, y + 200)) continue;
      canvas_.verticalText({kSideTextX, clampPx(y)}, tempoText(tempo), kSideFont);
    }
  }

  // The bracket glyphs stand in the left margin where the repeat starts and ends.
  void repeats() {
    const KnockoutCanvas::Ruling ruling(knockout_);
    for (const RepeatEntry& repeat : score_.repeats) {
      const int64_t y0 = pageY(repeat.pos);
      // The closing bracket ends at the repeat's end, so its top is one cell above that point.
      const int64_t y1 = pageY(int64_t{repeat.pos} + repeat.span) - kCell;
      // min and max keep the test right even when y1 comes out above y0.
      if (!near(std::min(y0, y1), std::max(y0, y1) + kCell)) continue;
      // Circle repeats use glyph columns 3 and 4, every other style columns 1 and 2.
      const int form = repeat.style == RepeatMarkStyle::Circle ? 1 : 0;
      canvas_.blitGlyph(sheet_, {2 * form + 1, kSanshinMarkRow, kCell, kCell},
                        {kRepeatX, clampPx(y0)});
      canvas_.blitGlyph(sheet_, {2 * form + 2, kSanshinMarkRow, kCell, kCell},
                        {kRepeatX, clampPx(y1)});
    }
  }

  void event(const LyricCensus& census, std::size_t index) {
    const ScoreEvent& e = score_.events[index];
    const int64_t y = pageY(e.pos);
    if (e.track != track_) {
      if (census.isLyricsTrack(e.track) && !e.lyric.empty() && near(y, y)) {
        // The lyrics track nearest the notation in the box, the others further right.
        const int x = kLyricX + 20 * (census.total() - census.before(e.track) - 1);
        canvas_.verticalText({x, clampPx(y)}, e.lyric, kSideFont);
      }
      return;
    }
    switch (e.type) {
      case EventType::Text:
        if (!e.text.empty() && near(y, y)) {
          canvas_.verticalText({kSideTextX, clampPx(y)}, e.text, kSideFont);
        }
        break;
      case EventType::Tie:
        tie(e);
        break;
      case EventType::Note:
      case EventType::NarimonoNote:
        group(e, index);
        break;
      case EventType::Breath:
        // Breath events draw nothing on this page.
        break;
    }
  }

  // 男絃's ties stand furthest left.
  static int stringAcross(int32_t string) { return kTieX - 4 * (3 - std::clamp(string, 1, 3)); }

  void tie(const ScoreEvent& e) {
    const int64_t y = pageY(e.pos);
    const int64_t h = pageY(e.len);
    // Taking min and max lets a negative length still pass the test.
    if (!near(std::min(y, y + h), std::max(y, y + h))) return;
    const int from = stringAcross(e.tieFrom);
    const int to = stringAcross(e.tieTo);
    // Both control points sit kTieBow left of their ends, a quarter and three quarters of the way
    // down, so the tie bows out to the left.
    canvas_.bezier({Point{from, clampPx(y)}, Point{from - kTieBow, clampPx(y + h / 4)},
                    Point{to - kTieBow, clampPx(y + 3 * h / 4)}, Point{to, clampPx(y + h)}},
                   kBlackPen);
  }

  void group(const ScoreEvent& e, std::size_t index) {
    const SanshinRun run = runs_.next(index);
    const int64_t y = pageY(e.pos);
    // The test reaches |len| plus a quarter either way, covering notes drawn before or after their
    // position.
    const int64_t reach = pageY(std::abs(int64_t{e.len})) + kQuarter;
    if (!near(y - reach, y + reach)) return;
    const auto n = static_cast<int64_t>(e.items.size());
    // A lone item on a note longer than 15 ticks takes one quarter's space; otherwise the length
    // is shared among the items.
    const int64_t effective = e.len > 15 && n == 1 ? kTicksPerQuarter : e.len;
    const int64_t share =
        std::clamp<int64_t>(pageY(effective) / std::max<int64_t>(n, 1), 0, kQuarter);
    for (int64_t i = 0; i < n; ++i) {
      // Multiplying before dividing keeps each item's start exact to the pixel.
      const int64_t start = y + kPxPerTick * i * effective / n;
      item(planSanshinItem(e.items[static_cast<std::size_t>(i)], e.pos, run), run, start, share);
    }
  }

  void item(const SanshinItemPlan& plan, const SanshinRun& run, int64_t start, int64_t share) {
    int left = kAxis - kCell / 2;
    // The glyph is centred in its share of the length.
    int top = clampPx(start + (share - kCell) / 2);
    int width = kCell;
    switch (plan.form) {
      case SanshinForm::None:
        return;
      case SanshinForm::Rest:
      case SanshinForm::Upper:
        blit(plan.column, plan.row, left, top, kCell);
        if (plan.markColumn) blit(*plan.markColumn, kSanshinMarkRow, left, top, kCell);
        break;
      case SanshinForm::Lower: {
        // A chord run stands side by side across the box, its first group on the right.
        width = 2 * (100 / plan.widthDivisor);
        const int groups = run.follow + 1;
        // With follow = 2 and width 40, the groups are 3 and left = 93 + 60 − (index + 1)·40.
        // Index 0 lands at 113, index 1 at 73 and index 2 at 33, so the first group is rightmost.
        left = kAxis + groups * width / 2 - (run.index + 1) * width;
        top = clampPx(start + (share - kLowerCell) / 2);
        lower(plan, left, top, width);
        // A doubled line two pixels thick over the cell when run.follow is positive.
        if (run.follow > 0) {
          canvas_.line({left + 4, top - 3}, {left + width - 4, top - 3}, kBlackPen);
          canvas_.line({left + 4, top - 2}, {left + width - 4, top - 2}, kBlackPen);
        }
        // A doubled vertical stroke just left of the cell for a pressed item.
        if (plan.pressed) {
          canvas_.line({left - 3, top + 4}, {left - 3, top + kLowerCell - 4}, kBlackPen);
          canvas_.line({left - 2, top + 4}, {left - 2, top + kLowerCell - 4}, kBlackPen);
        }
        break;
      }
    }
    // None has already returned, so these marks come only with a drawn glyph; the finger and
    // string marks sit at the box's left wall.
    if (plan.open) canvas_.text({left + width - 6, top + width / 2}, "Ｖ", kMarkFont);
    if (plan.finger > 0)
      canvas_.text({kBoxLeft + 3, top + 2}, sanshinFingerText(plan.finger), kMarkFont);
    if (plan.stringMark > 0) {
      canvas_.text({kBoxLeft + 3, top + 28}, sanshinStringText(plan.stringMark), kMarkFont);
    }
  }

  void lower(const SanshinItemPlan& plan, int left, int top, int width) {
    blitLower(plan.column, plan.row, left, top, width);
    if (plan.markColumn) blitLower(*plan.markColumn, kSanshinMarkRow, left, top, width);
  }

  void blit(int column, int row, int left, int top, int size) {
    canvas_.blitGlyph(sheet_, {column, row, size, size}, {left, top});
  }

  // A lower cell width px wide: 50, or squeezed to 40 in a run of three.
  void blitLower(int column, int row, int left, int top, int width) {
    const GlyphCell cell{column, row + kSanshinLowerRowOffset, kLowerCell, kLowerCell};
    // The cell is copied unscaled when the width matches it, and scaled only when it is squeezed.
    if (width == kLowerCell) {
      canvas_.blitGlyph(sheet_, cell, {left, top});
    } else {
      canvas_.blitGlyphScaled(sheet_, cell, {left, top, left + width, top + kLowerCell});
    }
  }

  WindowedCanvas windowed_;
  KnockoutCanvas knockout_;  // measure and repeat lines stop short of the glyphs
  Canvas& canvas_;           // knockout_, with the defaults of Canvas
  const GlyphSheet& sheet_;
  const Score& score_;
  int track_;
  const AppSettings& settings_;
  Rect window_;  // the column drawn
  int64_t first_;
  int64_t last_;
  SanshinRuns runs_;
};

}  // namespace

void SanshinPageContent::drawBand(Canvas& canvas, const Score& score, int track,
                                  const AppSettings& settings, const Rect& window) const {
  // An index with no track draws nothing.
  if (!score.hasTrack(track)) return;
  // A new SanshinBand for each band, so no state carries over between bands, including the run
  // state in runs_.
  SanshinBand(canvas, sheet_, score, track, settings, window).draw();
}

}  // namespace kanata
