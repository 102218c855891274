#include "render/families/narimono_strip.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/string_table.h"
#include "core/timeline.h"
#include "render/families/narimono_lines.h"
#include "render/families/narimono_links.h"
#include "render/kit/beat_spans.h"
#include "render/kit/knockout_canvas.h"
#include "render/kit/tie_curve.h"
#include "render/kit/windowed_canvas.h"

namespace kanata {
namespace {

constexpr int kCell = 30;
constexpr int kHalfCell = kCell / 2;
// Vertical rules every quarter: dashed on the first of each pair (Ticks 0, 16, 32, …), solid
// on the second.
constexpr Tick kRuleStep = 8;
// The lyric lines stand below the grid, counted from the strip's bottom.
constexpr int kLyricFromBottom = 35;
// Calls stand 5 px into their drum's row.
constexpr int kCallInset = 5;
// A link's ink reaches at most this far left of its target's position.
constexpr Tick kLinkReachTicks = 4;

Pen drumPen(int drum) {
  return {kNarimonoDrumColours[static_cast<std::size_t>(drum)], 1};
}

class NarimonoStripPainter {
 public:
  NarimonoStripPainter(KnockoutCanvas& canvas, const Score& score, int track, StripSize size,
                       const StripCull& cull, const GlyphSheet& sheet)
      : knockout_(canvas),
        canvas_(canvas),
        score_(score),
        track_(track),
        size_(size),
        c_(size.stripHeight / 2),
        cull_(cull),
        sheet_(sheet),
        census_(score),
        extent_(drawExtent(score)) {}

  void draw() {
    const BeatSpans spans(score_.beats, extent_);
    drawBeatLines(canvas_, spans, size_.stripHeight, cull_);
    grid();
    {
      // The repeat rules stop short of the glyphs drawn over them.
      const KnockoutCanvas::Ruling ruling(knockout_);
      repeatSigns();
    }
    events();
  }

 private:
  void grid() {
    const int right = clampPx(stripX(extent_));
    for (int y : {c_ - kNarimonoOuterRule, c_ - kNarimonoInnerRule, c_ + kNarimonoInnerRule,
                  c_ + kNarimonoOuterRule}) {
      canvas_.line({0, y}, {right, y}, kBlackPen);
    }
    canvas_.line({0, c_ - kNarimonoDottedRule}, {right, c_ - kNarimonoDottedRule},
                 kNarimonoDottedPen);
    canvas_.line({0, c_ + kNarimonoDottedRule}, {right, c_ + kNarimonoDottedRule},
                 kNarimonoDottedPen);
    const int64_t last = std::min<Tick>(extent_ - 1, cull_.lastTick());
    int64_t tick = std::max<Tick>(0, cull_.firstTick());
    tick -= tick % kRuleStep;
    // The strokes stand on these rules: the rules stop short of the glyphs drawn over them.
    const KnockoutCanvas::Ruling ruling(knockout_);
    for (; tick <= last; tick += kRuleStep) {
      const int x = clampPx(stripX(tick));
      const bool beat = tick % (2 * kRuleStep) == 0;
      canvas_.line({x, c_ - kNarimonoInnerRule}, {x, c_ + kNarimonoInnerRule},
                   beat ? kNarimonoDashedPen : kBlackPen);
    }
  }

  // The repeated passage is closed by rules and bars across the whole grid; no dots.
  void repeatSigns() {
    const int top = c_ - kNarimonoInnerRule;
    const int bottom = c_ + kNarimonoInnerRule;
    const int64_t textReach =
        static_cast<int64_t>(appString(kStrRepeatCount, kNotationLanguage).size() + 11) *
        kSmallFont.height;
    for (const RepeatEntry& repeat : score_.repeats) {
      const int64_t wideX0 = stripX(repeat.pos);
      const int64_t wideX1 = stripX(int64_t{repeat.pos} + repeat.span);
      if (!cull_.mayTouch(std::min(wideX0, wideX1) - 8, std::max(wideX1 + 8, wideX0 + textReach))) {
        continue;
      }
      const int x0 = clampPx(wideX0);
      const int x1 = clampPx(wideX1);
      canvas_.line({x0, top}, {x0, bottom}, kBlackPen);
      canvas_.fillRect({x0 - 5, top, x0 - 2, bottom}, kBlackBrush);
      canvas_.line({x1, top}, {x1, bottom}, kBlackPen);
      canvas_.fillRect({x1 + 3, top, x1 + 6, bottom}, kBlackBrush);
      canvas_.text({x0, 0}, formatAppString(kStrRepeatCount, {repeat.count}, kNotationLanguage),
                   kSmallFont);
    }
  }

  bool mayShow(const ScoreEvent& e) const {
    const std::optional<InkSpan> ink = eventInk(e, track_, census_, kNarimonoDecorations);
    return ink && cull_.mayTouch(ink->left, ink->right);
  }

  bool isOwnGroup(const ScoreEvent& e) const { return e.track == track_ && isNoteGroup(e.type); }

  // Events wholly left of the window draw nothing there, and their links reach further left:
  // the walk starts at the first that may show or lies at the window, with the latest strokes
  // before it read backwards. Past the window it goes on while a later link may still reach
  // back into it.
  void events() {
    const EventList& list = score_.events;
    std::size_t first = 0;
    if (!cull_.everything()) {
      for (auto it = list.begin();
           first < list.size() && it->pos < cull_.firstTick() && !mayShow(*it); ++it)
        ++first;
      links_ = NarimonoLinkState::before(score_, track_, first);
    }
    const std::size_t end = relevantEnd();
    const Tick settled = static_cast<Tick>(std::min<int64_t>(
        int64_t{cull_.lastTick()} + kLinkReachTicks, std::numeric_limits<Tick>::max()));
    auto it = list.begin() + static_cast<std::ptrdiff_t>(first);
    for (std::size_t i = first; i < list.size(); ++i, ++it) {
      if (i >= end && links_.allAtOrAfter(settled)) break;
      event(*it);
    }
  }

  // Past the last event whose own ink may reach the window, only links can still show.
  std::size_t relevantEnd() const {
    std::size_t end = score_.events.size();
    if (cull_.everything()) return end;
    for (auto it = score_.events.end(); end > 0; --end) {
      --it;
      if (mayShow(*it) || it->pos <= cull_.lastTick()) break;
    }
    return end;
  }

  void event(const ScoreEvent& e) {
    const int x = clampPx(stripX(e.pos));
    if (e.track != track_) {
      if (census_.isLyricsTrack(e.track) && mayShow(e)) {
        const int y =
            size_.stripHeight - kLyricFromBottom + 20 * (census_.total() - census_.before(e.track));
        canvas_.text({x, y}, e.lyric, kTextFont);
      }
      return;
    }
    switch (e.type) {
      case EventType::Text:
        comment(e, x);
        break;
      case EventType::Breath:
        canvas_.line({x, c_ - kHalfCell - 17}, {x, c_ - kHalfCell - 7}, kBlackPen);
        break;
      case EventType::Tie: {
        const int64_t w = stripX(e.len);
        const int top = c_ - kHalfCell;
        drawTieCurve(canvas_, TimeAxis::Across, {stripX(e.pos), w, top - 5, top - 5, -10});
        break;
      }
      case EventType::Note:
      case EventType::NarimonoNote:
        noteGroup(e, x);
        break;
    }
  }

  void comment(const ScoreEvent& e, int x) {
    const std::optional<NarimonoCommentPlace> place = narimonoCommentPlace(e.textValue);
    if (!place || e.text.empty()) return;
    const int y = place->fromTop ? place->y : c_ + place->y;
    canvas_.text({x, y}, e.text, kTextFont, place->colour);
  }

  // Every item stands at the group's position, in its own line's row; a link is drawn before
  // the cell it leads to, so the glyph stands over the stroke's end.
  void noteGroup(const ScoreEvent& e, int x) {
    links_.walkGroup(
        e,
        [&](const NarimonoCall& call) {
          canvas_.text({x, c_ + narimonoCellTop(call.drum) + kCallInset}, call.text, kTextFont,
                       kNarimonoDrumColours[static_cast<std::size_t>(call.drum)]);
        },
        [&](const NarimonoCell& cell) {
          if (const std::optional<NarimonoLinkShape> shape = cell.linkShape(cellCentre, 1)) {
            drawNarimonoLink(canvas_, *shape, drumPen(cell.drum), [this](const BandPoint& p) {
              return Point{clampPx(p.along), clampPx(int64_t{c_} + p.across)};
            });
          }
          canvas_.blitGlyph(sheet_, {cell.column, cell.drum, kCell, kCell},
                            {x - kHalfCell, c_ + narimonoCellTop(cell.drum)});
        });
  }

  static BandPoint cellCentre(int drum, Tick pos) {
    return {stripX(pos), narimonoCellTop(drum) + kHalfCell};
  }

  KnockoutCanvas& knockout_;
  Canvas& canvas_;
  const Score& score_;
  int track_;
  StripSize size_;
  int c_;
  const StripCull& cull_;
  const GlyphSheet& sheet_;
  LyricCensus census_;
  Tick extent_;
  NarimonoLinkState links_;
};

}  // namespace

void drawNarimonoStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                       const std::optional<Rect>& window, const GlyphSheet& sheet) {
  if (!score.hasTrack(track)) return;
  std::optional<WindowedCanvas> windowed;
  if (window) windowed.emplace(canvas, *window);
  Canvas& out = windowed ? static_cast<Canvas&>(*windowed) : canvas;
  const StripCull cull(window);
  KnockoutCanvas knockout(out, KnockoutCanvas::Along::X);
  NarimonoStripPainter(knockout, score, track, size, cull, sheet).draw();
}

}  // namespace kanata
