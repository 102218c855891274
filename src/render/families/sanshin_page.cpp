/*
 * Paints one column band of a sanshin page. drawBand builds a fresh SanshinBand for each call, and
 * draw works through the band in order. It first rules the beat boxes. It then adds tuning labels,
 * signatures and tempo marks as the settings allow, and the repeat brackets. Last, it walks every
 * score event in list order. Events of the band's track become comments, ties or note groups, and
 * lyric events of lyrics tracks are written beside the boxes. Each item of a note group is placed
 * from planSanshinItem. SanshinRuns is stepped once per note group, which places chord runs side
 * by side.
 */
#include "render/families/sanshin_page.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/timeline.h"
#include "instruments/catalogue.h"
#include "instruments/pitch_names.h"
#include "render/families/sanshin_cells.h"
#include "render/kit/beat_spans.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/tie_curve.h"
#include "render/page/column_label.h"
#include "render/page/page_band_painter.h"
#include "render/page/page_plan.h"
#include "render/page/signature_marks.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

constexpr int kPxPerTick = kSanshinPageFrame.pxPerTick;
constexpr int kCell = kSanshinSheet.pageCell();
constexpr int kLowerCell = 2 * kSanshinLowerCell;
// One quarter note in pixels. It caps an item's share of its group and widens a group's cull
// reach.
constexpr int kQuarter = kTicksPerQuarter * kPxPerTick;
// Across the column, as kunkunshi are written: the boxes from kBoxLeft to kBoxRight with the
// characters on kAxis and the lyrics in the right of the box; fingers and string numbers in its
// left, ties bowing out left of the characters; the repeat brackets in the left margin; the
// comments, signatures and tempo marks right of the boxes, and the tuning labels at the edge.
constexpr int kBoxLeft = 36;
constexpr int kBoxRight = 150;
// 93 px, the box centre. Upper cells are centred on it, and chord runs are spread evenly around
// it.
constexpr int kAxis = (kBoxLeft + kBoxRight) / 2;
constexpr int kLyricX = 148;
constexpr int kSideTextX = 168;
// 190 px, the band's full thickness, so the labels sit at the column's far edge.
constexpr int kTuningX = kSanshinPageFrame.bandThickness;
// Negative, so the brackets stand 10 px outside the band's own origin.
constexpr int kRepeatX = -10;
// 61 px. stringAcross steps 4 px left of this for each string below the third.
constexpr int kTieX = kAxis - 32;
constexpr int kTieBow = 16;

constexpr Font kSideFont{FontFace::Gothic, 15};
constexpr Font kTuningFont{FontFace::Gothic, 20};
constexpr Font kMarkFont{FontFace::Gothic, 24};

// Inherits privately. canvas_, settings_, score_, track_, window_, along, first, last, mayTouch
// and textMayTouch are used here but not declared, so they come from PageBandPainter.
class SanshinBand : PageBandPainter {
 public:
  SanshinBand(Canvas& canvas, const GlyphSheet& sheet, const Score& score, int track,
              const AppSettings& settings, const Rect& window)
      : PageBandPainter(canvas, window, TimeAxis::Down, kPxPerTick, {2 * kQuarter, 2 * kQuarter},
                        score, track, settings),
        sheet_(sheet),
        runs_(score, track) {}

  void draw() {
    boxes();
    if (settings_.printTuning) tuningLabels();
    if (settings_.printBeat) signatures();
    if (settings_.printTempo) tempos();
    repeats();
    // Built once per band and shared by every event, so lyric placement sees the same track counts
    // throughout.
    const LyricCensus census(score_);
    for (std::size_t i = 0; i < score_.events.size(); ++i)
      event(census, i);
  }

 private:
  void boxes() {
    // The two box walls run from the band top down to the page strip end of the song.
    const Tick end = pageStripEnd(songEnd(score_), pxPerTick_);
    const int bottom = clampPx(along(end));
    canvas_.line({kBoxLeft, 0}, {kBoxLeft, bottom}, kBlackPen);
    canvas_.line({kBoxRight, 0}, {kBoxRight, bottom}, kBlackPen);
    const BeatSpans spans(score_.beats, end);
    // The walls across the column are ruled: the glyphs drawn over them knock them out.
    const auto ruled = ruling();
    // Beat lines are walked only over the window's span converted to Ticks, held between Tick 0
    // and end.
    spans.forEachBeatLine(static_cast<Tick>(std::max<int64_t>(first() / pxPerTick_, 0)),
                          static_cast<Tick>(std::min<int64_t>(last() / pxPerTick_, end)),
                          [&](Tick t) {
                            const int y = clampPx(along(t));
                            canvas_.line({kBoxLeft, y}, {kBoxRight, y}, kBlackPen);
                          });
  }

  void tuningLabels() {
    const NotationKind kind = notationKind(score_.tracks[static_cast<std::size_t>(track_)]);
    for (const TuningEntry& entry : score_.tunings) {
      if (entry.track != track_) continue;
      const std::string label = tuningLabel(kind, entry, settings_.printTuningPitch);
      // A label is drawn only where columnLabelTop gives it a top inside the window.
      if (const auto top = columnLabelTop(along(entry.pos), label, kTuningFont, window_)) {
        canvas_.verticalText({kTuningX, *top}, label, kTuningFont);
      }
    }
  }

  void signatures() {
    forEachSignatureStart(score_.beats, last() / pxPerTick_,
                          [&](int64_t start, const BeatEntry& beat) {
                            if (textMayTouch(along(start)))
                              canvas_.verticalText({kSideTextX, clampPx(along(start))},
                                                   signatureText(beat), kSideFont);
                          });
  }

  void tempos() {
    for (const TempoEntry& tempo : score_.tempos) {
      const int64_t y = along(tempo.pos);
      if (!textMayTouch(y)) continue;
      canvas_.verticalText({kSideTextX, clampPx(y)}, tempoText(tempo), kSideFont);
    }
  }

  // The bracket glyphs stand in the left margin where the repeat starts and ends.
  void repeats() {
    const auto ruled = ruling();
    for (const RepeatEntry& repeat : score_.repeats) {
      const int64_t y0 = along(repeat.pos);
      // Shifted up one cell so the closing glyph ends at the repeat's end rather than starting
      // there.
      const int64_t y1 = along(int64_t{repeat.pos} + repeat.span) - kCell;
      if (!mayTouch(std::min(y0, y1), std::max(y0, y1) + kCell)) continue;
      // Triangle style uses glyph columns 1 and 2, and Circle uses 3 and 4.
      const int form = repeat.style == RepeatMarkStyle::Circle ? 1 : 0;
      canvas_.blitGlyph(sheet_, {2 * form + 1, kSanshinMarkRow, kCell, kCell},
                        {kRepeatX, clampPx(y0)});
      canvas_.blitGlyph(sheet_, {2 * form + 2, kSanshinMarkRow, kCell, kCell},
                        {kRepeatX, clampPx(y1)});
    }
  }

  void event(const LyricCensus& census, std::size_t index) {
    const ScoreEvent& e = score_.events[index];
    const int64_t y = along(e.pos);
    if (e.track != track_) {
      if (census.isLyricsTrack(e.track) && !e.lyric.empty() && mayTouch(y, y)) {
        // The lyrics track nearest the notation in the box, the others further right.
        const int x = kLyricX + 20 * (census.total() - census.before(e.track) - 1);
        canvas_.verticalText({x, clampPx(y)}, e.lyric, kSideFont);
      }
      return;
    }
    switch (e.type) {
      case EventType::Text:
        if (!e.text.empty() && mayTouch(y, y)) {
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
      // Breath marks draw nothing on this page.
      case EventType::Breath:
        break;
    }
  }

  // 男絃's ties stand furthest left.
  static int stringAcross(int32_t string) { return kTieX - 4 * (3 - std::clamp(string, 1, 3)); }

  // stringAcross clamps strings to 1..3, giving x 53, 57 and 61. The curve spans y to y + h and
  // bows 16 px toward the left.
  void tie(const ScoreEvent& e) {
    const int64_t y = along(e.pos);
    const int64_t h = along(e.len);
    if (!mayTouch(std::min(y, y + h), std::max(y, y + h))) return;
    const int from = stringAcross(e.tieFrom);
    const int to = stringAcross(e.tieTo);
    drawTieCurve(canvas_, TimeAxis::Down, {y, h, from, to, -kTieBow});
  }

  void group(const ScoreEvent& e, std::size_t index) {
    // Taken before the window check, so the run state steps through every note group of the track
    // in event order, even off-window ones.
    const SanshinRun run = runs_.next(index);
    const int64_t y = along(e.pos);
    // abs keeps the reach non-negative for a negative length, and the extra quarter covers glyphs
    // that overhang the group.
    const int64_t reach = along(std::abs(int64_t{e.len})) + kQuarter;
    if (!mayTouch(y - reach, y + reach)) return;
    const auto n = static_cast<int64_t>(e.items.size());
    // A single item held longer than 15 Ticks is laid out in one quarter's room. A shorter or
    // multi-item group keeps its own length.
    const int64_t effective = e.len > 15 && n == 1 ? kTicksPerQuarter : e.len;
    const int64_t share =
        std::clamp<int64_t>(along(effective) / std::max<int64_t>(n, 1), 0, kQuarter);
    for (int64_t i = 0; i < n; ++i) {
      // Items split the effective length evenly. For effective 8 and n 2, the second item starts
      // 12 * 1 * 8 / 2 = 48 px below y.
      const int64_t start = y + pxPerTick_ * i * effective / n;
      item(planSanshinItem(e.items[static_cast<std::size_t>(i)], e.pos, run), run, start, share);
    }
  }

  void item(const SanshinItemPlan& plan, const SanshinRun& run, int64_t start, int64_t share) {
    int left = kAxis - kCell / 2;
    // Centres the cell vertically within the item's share.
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
        // For run.follow 1 and width 50, index 0 gets left 93 and index 1 gets left 43, so the
        // pair fills 43..143 around kAxis.
        left = kAxis + groups * width / 2 - (run.index + 1) * width;
        top = clampPx(start + (share - kLowerCell) / 2);
        lower(plan, left, top, width);
        // A run member gets a two-pixel line just above its cell.
        if (run.follow > 0) {
          canvas_.line({left + 4, top - 3}, {left + width - 4, top - 3}, kBlackPen);
          canvas_.line({left + 4, top - 2}, {left + width - 4, top - 2}, kBlackPen);
        }
        // The pressed mark is a two-pixel vertical line just left of the cell.
        if (plan.pressed) {
          canvas_.line({left - 3, top + 4}, {left - 3, top + kLowerCell - 4}, kBlackPen);
          canvas_.line({left - 2, top + 4}, {left - 2, top + kLowerCell - 4}, kBlackPen);
        }
        break;
      }
    }
    // For upper cells width stays kCell, so the mark sits at the right edge of whichever cell was
    // drawn.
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
    // At full kLowerCell width the glyph is copied as is. Any other width squeezes it horizontally
    // only, keeping its height.
    if (width == kLowerCell) {
      canvas_.blitGlyph(sheet_, cell, {left, top});
    } else {
      canvas_.blitGlyphScaled(sheet_, cell, {left, top, left + width, top + kLowerCell});
    }
  }

  // A reference to the page sheet, which must outlive the band.
  const GlyphSheet& sheet_;
  SanshinRuns runs_;
};

}  // namespace

void SanshinPageContent::drawBand(Canvas& canvas, const Score& score, int track,
                                  const AppSettings& settings, const Rect& window) const {
  // A missing track draws nothing.
  if (!score.hasTrack(track)) return;
  SanshinBand(canvas, sheet_, score, track, settings, window).draw();
}

}  // namespace kanata
