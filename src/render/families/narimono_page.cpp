#include "render/families/narimono_page.h"

#include <algorithm>
#include <optional>

#include "core/string_table.h"
#include "core/timeline.h"
#include "render/families/narimono_lines.h"
#include "render/families/narimono_links.h"
#include "render/families/narimono_strip.h"
#include "render/kit/tie_curve.h"
#include "render/page/page_band_painter.h"
#include "render/page/page_plan.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

constexpr int kPxPerTick = 8;
constexpr int kScale = 2;  // page cells are twice the screen's
constexpr int kCell = 60;
constexpr int kHalfCell = kCell / 2;
constexpr Tick kRuleStep = 8;
constexpr int kOverlap = 11;  // neighbouring columns share their double rules
// A stroke hangs down from its position, as the calls written beside it do: its glyph's ink
// (the middle 36 px of the cell) starts at the position, so a stroke on a column's first or last
// eighth stays whole within the column instead of being cut at its end.
constexpr int kCellHang = 12;
constexpr int kInkMiddle = kHalfCell - kCellHang;

// A one-character call between two strokes an eighth (32 px) apart clears both glyphs' ink.
constexpr Font kCallFont{FontFace::Gothic, 22};
constexpr int kCallDrop = 6;
constexpr Font kCommentFont{FontFace::Gothic, 24};
constexpr Font kSmallVerticalFont{FontFace::Gothic, 15};
constexpr Font kLyricFont{FontFace::Gothic, 20};
constexpr int kLyricStep = 22;

int64_t pageY(int64_t tick) {
  return tick * kPxPerTick;
}

// Across the band: the strip's offset o from its centre line, turned so that above on the strip
// is right in the column, doubled.
class Across {
 public:
  explicit Across(int band) : band_(band) {}
  int of(int64_t screenOffset) const { return clampPx(band_ - 190 - kScale * screenOffset); }
  // A rule at the band's edge stays inside it.
  int rule(int screenOffset) const { return std::clamp(of(screenOffset), 0, band_ - 1); }
  bool flute() const { return band_ == kNarimonoBand; }
  // The lowest line of the grid on the strip: the flute line's closing rule, or the 太鼓's.
  int lastInner() const { return flute() ? kNarimonoInnerRule : kNarimonoDottedRule; }
  int lastOuter() const { return lastInner() + (kNarimonoOuterRule - kNarimonoInnerRule); }

 private:
  int band_;
};

class NarimonoBand : PageBandPainter {
 public:
  NarimonoBand(Canvas& canvas, const GlyphSheet& sheet, const Score& score, int track,
               const AppSettings& settings, const Rect& window, int band)
      : PageBandPainter(canvas, window, TimeAxis::Down, kPxPerTick, {2 * kCell, 2 * kCell}, score,
                        track, settings),
        sheet_(sheet),
        across_(band) {}

  void draw() {
    grid();
    repeatSigns();
    const LyricCensus census(score_);
    for (const ScoreEvent& e : score_.events)
      event(census, e);
  }

 private:
  // Whether a stroke or call at y is written in this band: a column shows the notes whose
  // Ticks it holds, whole or cut at its end, and no piece of the next column's first.
  bool holds(int64_t y) const { return y >= window_.top && y + pxPerTick_ <= window_.bottom; }

  void grid() {
    const Tick end = pageStripEnd(songEnd(score_), kPxPerTick);
    const int bottom = clampPx(pageY(end) + 1);
    for (int o :
         {-kNarimonoOuterRule, -kNarimonoInnerRule, across_.lastInner(), across_.lastOuter()}) {
      canvas_.line({across_.rule(o), 0}, {across_.rule(o), bottom}, kBlackPen);
    }
    canvas_.line({across_.of(-kNarimonoDottedRule), 0}, {across_.of(-kNarimonoDottedRule), bottom},
                 kNarimonoDottedPen);
    if (across_.flute()) {
      canvas_.line({across_.of(kNarimonoDottedRule), 0}, {across_.of(kNarimonoDottedRule), bottom},
                   kNarimonoDottedPen);
    }
    const int right = across_.of(-kNarimonoInnerRule);
    const int left = across_.of(across_.lastInner());
    const int64_t from = std::max<int64_t>(0, first() / pxPerTick_) / kRuleStep * kRuleStep;
    const int64_t to = std::min<int64_t>(int64_t{end} - 1, last() / pxPerTick_);
    for (int64_t tick = from; tick <= to; tick += kRuleStep) {
      const int y = clampPx(pageY(tick));
      canvas_.line({left, y}, {right, y},
                   tick % (2 * kRuleStep) == 0 ? kNarimonoDashedPen : kBlackPen);
    }
  }

  void repeatSigns() {
    const auto ruled = ruling();
    const int right = across_.of(-kNarimonoInnerRule);
    const int left = across_.of(across_.lastInner());
    for (const RepeatEntry& repeat : score_.repeats) {
      const int64_t top = pageY(repeat.pos);
      const int64_t bottom = pageY(int64_t{repeat.pos} + repeat.span);
      if (!mayTouch(std::min(top, bottom) - 300, std::max(top, bottom) + 8)) continue;
      const int y0 = clampPx(top);
      const int y1 = clampPx(bottom);
      canvas_.line({left, y0}, {right, y0}, kBlackPen);
      canvas_.fillRect({left, y0 - 5, right, y0 - 2}, kBlackBrush);
      canvas_.line({left, y1}, {right, y1}, kBlackPen);
      canvas_.fillRect({left, y1 + 3, right, y1 + 6}, kBlackBrush);
      if (settings_.printRepeat) {
        canvas_.verticalText({right - 1, y0 + 4},
                             formatAppString(kStrRepeatCount, {repeat.count}, kNotationLanguage),
                             kSmallVerticalFont);
      }
    }
  }

  void event(const LyricCensus& census, const ScoreEvent& e) {
    const int64_t y = pageY(e.pos);
    if (e.track != track_) {
      // The lyric lines run down the flute line's side; without it there is no room.
      if (across_.flute() && census.isLyricsTrack(e.track) && !e.lyric.empty() && mayTouch(y, y)) {
        const int x =
            across_.of(kNarimonoInnerRule) + kLyricStep * (census.total() - census.before(e.track));
        canvas_.verticalText({x, clampPx(y)}, e.lyric, kLyricFont);
      }
      return;
    }
    switch (e.type) {
      case EventType::Text:
        comment(e, y);
        break;
      case EventType::Breath:
        if (mayTouch(y, y)) {
          canvas_.line({across_.of(-32), clampPx(y)}, {across_.of(-22), clampPx(y)}, kBlackPen);
        }
        break;
      case EventType::Tie: {
        const int64_t h = pageY(e.len);
        if (!mayTouch(std::min(y, y + h), std::max(y, y + h))) break;
        const int ends = across_.of(-20);
        drawTieCurve(canvas_, TimeAxis::Down, {y, h, ends, ends, across_.of(-30) - ends});
        break;
      }
      case EventType::Note:
      case EventType::NarimonoNote:
        noteGroup(e, y);
        break;
    }
  }

  void comment(const ScoreEvent& e, int64_t y) {
    const std::optional<NarimonoCommentPlace> place = narimonoCommentPlace(e.textValue);
    // The strip's top has no place in a column; the flute line's only where it is printed.
    if (!place || place->fromTop || e.text.empty() || !mayTouch(y, y)) return;
    if (e.textValue == kNarimonoFluteComment && !across_.flute()) return;
    canvas_.verticalText({across_.of(place->y), clampPx(y)}, e.text, kCommentFont, place->colour);
  }

  void noteGroup(const ScoreEvent& e, int64_t y) {
    const bool visible = holds(y);
    links_.walkGroup(
        e,
        [&](const NarimonoCall& call) {
          if (!visible) return;
          const int centre = across_.of(narimonoCellTop(call.drum) + kHalfCell / kScale);
          canvas_.verticalText({centre + kCallFont.height / 2, clampPx(y + kCallDrop)}, call.text,
                               kCallFont,
                               kNarimonoDrumColours[static_cast<std::size_t>(call.drum)]);
        },
        [&](const NarimonoCell& cell) {
          link(cell);
          if (!visible) return;
          const int left = across_.of(narimonoCellTop(cell.drum) + kCell / kScale);
          canvas_.blitGlyph(sheet_, {cell.column, cell.drum, kCell, kCell},
                            {left, clampPx(y - kCellHang)});
        });
  }

  static BandPoint cellCentre(int drum, Tick pos) {
    return {pageY(pos) + kInkMiddle, kScale * (narimonoCellTop(drum) + kHalfCell / kScale)};
  }

  void link(const NarimonoCell& cell) {
    if (!cell.target || !mayTouch(pageY(cell.target->pos), pageY(cell.pos))) return;
    const std::optional<NarimonoLinkShape> shape = cell.linkShape(cellCentre, kScale);
    if (!shape) return;
    const Pen pen{kNarimonoDrumColours[static_cast<std::size_t>(cell.drum)], kScale};
    // Across is kept within the band's reach: only the along coordinate can be far off.
    drawNarimonoLink(canvas_, *shape, pen, [this](const BandPoint& p) {
      return Point{across_.of(0) - static_cast<int>(std::clamp<int64_t>(p.across, -1000, 1000)),
                   clampPx(p.along)};
    });
  }

  const GlyphSheet& sheet_;
  Across across_;
  NarimonoLinkState links_;
};

int bandOf(const Score& score, int track) {
  const bool withoutFlute =
      score.hasTrack(track) &&
      score.tracks[static_cast<std::size_t>(track)].style == kNarimonoStyleWithoutFlute;
  return withoutFlute ? kNarimonoBandWithoutFlute : kNarimonoBand;
}

}  // namespace

PageFrame narimonoPageFrame(int band) {
  constexpr int kRightEdge = 1144;
  constexpr int kRightEdgeAfterHeader = 884;
  return {
      .layout = PageLayout::VerticalColumns,
      .pageWidth = 1200,
      .pageHeight = 1696,
      .bandThickness = band,
      .pxPerTick = kPxPerTick,
      .longestBand = 128,
      .firstBand = kRightEdge - band + kOverlap,
      .firstBandAfterHeader = kRightEdgeAfterHeader - band + kOverlap,
      .laterFirstBand = kRightEdge - band + kOverlap,
      .bandStep = band - kOverlap,
      .bandTop = 350,
      .titleAt = {1057, 448},
      .titleHeight = 64,
      .authorAt = {1045, 1196},
      .authorHeight = 40,
  };
}

PageFrame NarimonoPageContent::frame(const Score& score, int track,
                                     const AppSettings& /*settings*/) const {
  return narimonoPageFrame(bandOf(score, track));
}

void NarimonoPageContent::drawBand(Canvas& canvas, const Score& score, int track,
                                   const AppSettings& settings, const Rect& window) const {
  if (!score.hasTrack(track)) return;
  NarimonoBand(canvas, sheet_, score, track, settings, window, bandOf(score, track)).draw();
}

}  // namespace kanata
