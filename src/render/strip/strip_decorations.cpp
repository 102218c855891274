#include "render/strip/strip_decorations.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>
#include <string>

#include "core/string_table.h"
#include "core/timeline.h"
#include "instruments/catalogue.h"
#include "instruments/pitch_names.h"
#include "render/kit/knockout_canvas.h"
#include "render/kit/text_metrics.h"
#include "render/kit/tie_curve.h"
#include "render/kit/windowed_canvas.h"

namespace kanata {
namespace {

constexpr int64_t kPxLimit = int64_t{1} << 30;
// Pen widths and the end pixel: a line's ink reaches a pixel or two past its ends.
constexpr int64_t kPenMargin = 8;

int64_t floorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

Tick clampTick(int64_t tick) {
  return static_cast<Tick>(std::clamp<int64_t>(tick, std::numeric_limits<Tick>::min(),
                                               std::numeric_limits<Tick>::max()));
}

}  // namespace

int clampPx(int64_t px) {
  return static_cast<int>(std::clamp(px, -kPxLimit, kPxLimit));
}

StripCull::StripCull(const std::optional<Rect>& window) {
  if (!window) return;
  everything_ = false;
  left_ = window->left;
  right_ = window->right;
}

Tick StripCull::firstTick() const {
  if (everything_) return std::numeric_limits<Tick>::min();
  return clampTick(floorDiv(left_ - kPenMargin, kStripPxPerTick));
}

Tick StripCull::lastTick() const {
  if (everything_) return std::numeric_limits<Tick>::max();
  return clampTick(floorDiv(right_ + kPenMargin, kStripPxPerTick) + 1);
}

LyricCensus::LyricCensus(const Score& score) : before_(score.tracks.size(), -1) {
  for (std::size_t t = 0; t < score.tracks.size(); ++t) {
    if (score.tracks[t].kind == kKindLyrics) before_[t] = total_++;
  }
}

bool LyricCensus::isLyricsTrack(int32_t track) const {
  return track >= 0 && static_cast<std::size_t>(track) < before_.size() &&
         before_[static_cast<std::size_t>(track)] >= 0;
}

int LyricCensus::before(int32_t track) const {
  return isLyricsTrack(track) ? before_[static_cast<std::size_t>(track)] : 0;
}

void drawBeatLines(Canvas& canvas, const BeatSpans& spans, int stripHeight, const StripCull& cull) {
  spans.forEachBeatLine(cull.firstTick(), cull.lastTick(), [&](Tick tick) {
    const int x = clampPx(stripX(tick));
    canvas.line({x, 0}, {x, stripHeight}, kBeatLinePen);
  });
}

void drawMeasureLines(Canvas& canvas, const BeatSpans& spans, int centre, const StripCull& cull,
                      int half) {
  spans.forEachMeasureStart(cull.firstTick(), cull.lastTick(), [&](Tick tick) {
    const int x = clampPx(stripX(tick));
    canvas.line({x, centre - half}, {x, centre + half}, kBlackPen);
  });
}

void drawTuningBoxes(Canvas& canvas, const Score& score, int track, const StripCull& cull,
                     int width) {
  const NotationKind kind = notationKind(score.tracks.at(static_cast<std::size_t>(track)));
  for (const TuningEntry& entry : score.tunings) {
    if (entry.track != track) continue;
    const int64_t x = stripX(entry.pos);
    // The box grows rightwards to hold its whole label, so no label is cut by the box or by
    // the strip's left edge. A character is never wider than its height: the label is measured
    // only where its box may reach the window.
    const std::string label = tuningLabel(kind, entry, true);
    const int64_t reach = std::max<int64_t>(
        width, static_cast<int64_t>(label.size()) * kTextFont.height + kPenMargin);
    // Generous both ways: a centred text's bound is every character a full square.
    if (!cull.mayTouch(x - reach, x + 2 * reach)) continue;
    const Rect box{clampPx(x), 0, clampPx(x + labelBoxWidth(label, kTextFont, width)), 25};
    canvas.fillRect(box, kTuningBoxBrush);
    if (!label.empty()) {
      canvas.setMarkOwner({MarkRole::Text});
      canvas.textCentred(box, label, kTextFont);
      canvas.setMarkOwner({MarkRole::Ground});
    }
  }
}

void drawRepeatSigns(Canvas& canvas, const Score& score, int centre, int screenGlyph,
                     const StripCull& cull, const RepeatSignForm& form) {
  const int c = centre;
  const int countY = c + form.countY.value_or(-(screenGlyph / 2) - 25);
  // The count text is the string-table text with a number in place of "%d".
  const int64_t textReach =
      static_cast<int64_t>(appString(kStrRepeatCount, kNotationLanguage).size() + 11) *
      kSmallFont.height;
  const std::span<const StripSpan> staves(form.staves.data(),
                                          static_cast<std::size_t>(form.staffCount));
  const std::span<const int> dotTops(form.dotTops.data(), static_cast<std::size_t>(form.dotCount));
  for (const RepeatEntry& repeat : score.repeats) {
    const int64_t wideX0 = stripX(repeat.pos);
    const int64_t wideX1 = stripX(int64_t{repeat.pos} + repeat.span);
    if (!cull.mayTouch(std::min(wideX0, wideX1) - kPenMargin,
                       std::max(wideX1 + kPenMargin, wideX0 + textReach))) {
      continue;
    }
    const int x0 = clampPx(wideX0);
    const int x1 = clampPx(wideX1);
    for (const StripSpan& staff : staves) {
      const int top = c + staff.top;
      const int bottom = c + staff.bottom;
      canvas.line({x0, top}, {x0, bottom}, kBlackPen);
      canvas.fillRect({x0 - 5, top, x0 - 2, bottom}, kBlackBrush);
      canvas.line({x1, top}, {x1, bottom}, kBlackPen);
      canvas.fillRect({x1 + 3, top, x1 + 6, bottom}, kBlackBrush);
    }
    for (const int dot : dotTops)
      canvas.ellipse({x0 + 4, c + dot, x0 + 6, c + dot + 2}, kBlackPen, kBlackBrush);
    for (const int dot : dotTops)
      canvas.ellipse({x1 - 4, c + dot, x1 - 2, c + dot + 2}, kBlackPen, kBlackBrush);
    canvas.setMarkOwner({MarkRole::Text});
    canvas.text({x0, countY}, formatAppString(kStrRepeatCount, {repeat.count}, kNotationLanguage),
                kSmallFont);
    canvas.setMarkOwner({MarkRole::Ground});
  }
}

void drawTupletBracket(Canvas& canvas, const ScoreEvent& group, int lineY,
                       const TupletBracketPlacement& placement) {
  const auto n = static_cast<int64_t>(group.items.size());
  if (n < 2) return;
  const int64_t xs = stripX(group.pos);
  const int64_t length = group.len;
  const int a = clampPx(xs + kStripPxPerTick * length / (n + 1) - 4);
  const int b = clampPx(xs + kStripPxPerTick * length * n / (n + 1) + 4);
  const int m = clampPx((int64_t{a} + b) / 2);
  const int top = lineY + placement.top;
  canvas.line({a, top + 4}, {a, top}, kBlackPen);
  canvas.line({b, top + 4}, {b, top}, kBlackPen);
  canvas.line({a, top}, {m - 6, top}, kBlackPen);
  canvas.line({b, top}, {m + 6, top}, kBlackPen);
  char digits[24];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), n);
  canvas.text({m + placement.number.x, top + placement.number.y},
              std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)), kSmallFont);
}

std::optional<InkSpan> eventInk(const ScoreEvent& e, int track, const LyricCensus& census,
                                const StripDecorationStyle& style) {
  const int64_t x = stripX(e.pos);
  // A character is never wider than its height, and never fewer bytes than one.
  const auto text = [x](std::size_t bytes) {
    return InkSpan{x, x + static_cast<int64_t>(bytes) * kTextFont.height};
  };
  if (e.track != track) {
    if (!census.isLyricsTrack(e.track) || e.lyric.empty()) return std::nullopt;
    return text(e.lyric.size());
  }
  switch (e.type) {
    case EventType::Text:
      if (e.text.empty()) return std::nullopt;
      return text(e.text.size());
    case EventType::Breath:
      if (!style.breathMarks) return std::nullopt;
      if (style.breathTextY) return text(1);
      return InkSpan{x - kPenMargin, x + kPenMargin};
    case EventType::Tie: {
      if (!style.ties) return std::nullopt;
      const int64_t w = stripX(e.len);
      return InkSpan{std::min(x, x + w) - kPenMargin, std::max(x, x + w) + kPenMargin};
    }
    case EventType::Note:
    case EventType::NarimonoNote: {
      const int64_t len = e.len;
      const int64_t backwards = std::max<int64_t>(-len, 0);
      return InkSpan{x - 9 * backwards - style.groupReachLeft,
                     x + stripX(std::max<int64_t>(len, kTicksPerQuarter)) + 3 * backwards +
                         style.groupReachRight};
    }
  }
  return std::nullopt;
}

namespace {

// The walk through the event list after the fixed decorations.
class EventWalk {
 public:
  EventWalk(Canvas& canvas, const Score& score, int track, int centre,
            const StripDecorationStyle& style, const StripCull& cull,
            StripNoteGroupPainter* painter, const std::optional<EventSpread>& spread)
      : canvas_(canvas),
        score_(score),
        track_(track),
        c_(centre),
        style_(style),
        cull_(cull),
        painter_(painter),
        census_(score) {
    if (!cull_.everything() && spread && spread->ordered) narrowBySpread(*spread);
  }

  void run() {
    const std::size_t end = relevantEnd();
    std::size_t first = candidatesBegin_;
    const EventList& events = score_.events;
    if (!cull_.everything()) {
      // Nothing before the first event that can show is drawn; the running state it would
      // have built is brought up to there at once.
      for (auto it = events.begin() + static_cast<std::ptrdiff_t>(first);
           first < end && !mayShow(*it); ++it)
        ++first;
      if (first >= end) return;
      if (first > 0) resumeAt(first);
    }
    auto it = events.begin() + static_cast<std::ptrdiff_t>(first);
    for (std::size_t i = first; i < end; ++i, ++it)
      event(*it, i);
  }

 private:
  // The leftmost x any call for e can reach: a negative length (only in a crafted file) draws
  // leftwards, and a family's marks reach a little left of the group's position.
  int64_t leftmostInk(const ScoreEvent& e) const {
    return stripX(e.pos) + 9 * std::min<int64_t>(e.len, 0) -
           std::max<int64_t>(style_.groupReachLeft, kPenMargin);
  }

  // In a list ordered by position, an event can reach the window only from within the spread's
  // reaches of it; the exact tests then run over those events alone.
  void narrowBySpread(const EventSpread& spread) {
    const int64_t reachRight = std::max(
        {stripX(std::max<int64_t>(spread.longest, kTicksPerQuarter)) + 3 * spread.backwards +
             style_.groupReachRight,
         stripX(spread.longest) + kPenMargin,
         static_cast<int64_t>(std::max<std::size_t>(spread.longestText, 1)) * kTextFont.height,
         int64_t{kPenMargin}});
    const int64_t reachLeft = 9 * spread.backwards +
                              std::max<int64_t>(style_.groupReachLeft, kPenMargin) +
                              stripX(spread.backwards);
    const EventList& events = score_.events;
    candidatesBegin_ = static_cast<std::size_t>(
        std::partition_point(
            events.begin(), events.end(),
            [&](const ScoreEvent& e) { return stripX(e.pos) + reachRight < cull_.left(); }) -
        events.begin());
    candidatesEnd_ = static_cast<std::size_t>(
        std::partition_point(
            events.begin() + static_cast<std::ptrdiff_t>(candidatesBegin_), events.end(),
            [&](const ScoreEvent& e) { return stripX(e.pos) - reachLeft < cull_.right(); }) -
        events.begin());
  }

  // Past the last event that can reach the window nothing more shows, and nothing before it
  // depends on what follows, so the walk stops there.
  std::size_t relevantEnd() const {
    std::size_t end = candidatesEnd_.value_or(score_.events.size());
    if (cull_.everything()) return end;
    // Stepping an iterator, not indexing: this may run over every event after the window.
    for (auto it = score_.events.begin() + static_cast<std::ptrdiff_t>(end); end > 0; --end) {
      if (cull_.mayTouch(leftmostInk(*--it), std::numeric_limits<int64_t>::max())) break;
    }
    return end;
  }

  bool isOwnGroup(const ScoreEvent& e) const { return e.track == track_ && isNoteGroup(e.type); }

  // Whether any call for e may touch the window: the one test both for skipping single calls
  // and for where the walk starts.
  bool mayShow(const ScoreEvent& e) const {
    const std::optional<InkSpan> ink = eventInk(e, track_, census_, style_);
    return ink && cull_.mayTouch(ink->left, ink->right);
  }

  void resumeAt(std::size_t first) {
    if (painter_ != nullptr && !painter_->resumeAt(first)) {
      // The family carries its state group by group: it reads the skipped groups unseen.
      auto it = score_.events.begin();
      for (std::size_t i = 0; i < first; ++i, ++it) {
        if (isOwnGroup(*it)) noteGroup(*it, i, false);
      }
      return;
    }
    for (std::size_t i = first; i > 0; --i) {
      if (isOwnGroup(score_.events[i - 1])) {
        previousGroup_ = score_.events[i - 1].pos;
        break;
      }
    }
  }

  void event(const ScoreEvent& e, std::size_t index) {
    const bool shows = mayShow(e);
    const int64_t x = stripX(e.pos);
    const auto owner = static_cast<int64_t>(index);
    canvas_.setMarkOwner({e.track == track_ && isNoteGroup(e.type)         ? MarkRole::Note
                          : e.track != track_ || e.type == EventType::Text ? MarkRole::Text
                                                                           : MarkRole::Connector,
                          owner});
    if (e.track != track_) {
      if (shows) {
        const int y = c_ + style_.lyricY + 20 * (census_.total() - census_.before(e.track));
        canvas_.text({clampPx(x), y}, e.lyric, kTextFont);
      }
      return;
    }
    const int top = c_ - style_.screenGlyph / 2;
    switch (e.type) {
      case EventType::Text:
        if (shows) canvas_.text({clampPx(x), c_ + style_.commentY}, e.text, kTextFont);
        break;
      case EventType::Breath:
        if (!shows) break;
        if (style_.breathTextY) {
          canvas_.text({clampPx(x), c_ + *style_.breathTextY}, "Ｖ", kSmallFont);
        } else {
          canvas_.line({clampPx(x), top - 17}, {clampPx(x), top - 7}, kBlackPen);
        }
        break;
      case EventType::Tie:
        if (shows && (painter_ == nullptr || !painter_->paintTie(canvas_, e, c_))) {
          const int64_t w = stripX(e.len);
          const TieArc arc = style_.tieArc.value_or(TieArc{top - c_ - 5, top - c_ - 15});
          const int ends = c_ + arc.ends;
          drawTieCurve(canvas_, TimeAxis::Across, {x, w, ends, ends, arc.inner - arc.ends});
        }
        break;
      case EventType::Note:
      case EventType::NarimonoNote:
        noteGroup(e, index, shows);
        break;
    }
  }

  void noteGroup(const ScoreEvent& e, std::size_t index, bool visible) {
    const int stack = previousGroup_ == e.pos ? -(style_.screenGlyph / 2) : 0;
    previousGroup_ = e.pos;
    if (painter_ != nullptr) painter_->paintGroup(canvas_, {e, index, c_, stack, visible});
    if (style_.tupletBrackets && visible) {
      canvas_.setMarkOwner({MarkRole::Connector, static_cast<int64_t>(index)});
      drawTupletBracket(canvas_, e, c_ + stack, style_.tuplet);
    }
  }

  Canvas& canvas_;
  const Score& score_;
  int track_;
  int c_;
  const StripDecorationStyle& style_;
  const StripCull& cull_;
  StripNoteGroupPainter* painter_;
  LyricCensus census_;
  std::optional<Tick> previousGroup_;
  // The run of events that may reach the window: all of them unless the spread narrowed it.
  std::size_t candidatesBegin_ = 0;
  std::optional<std::size_t> candidatesEnd_;
};

}  // namespace

void drawDecoratedStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                        const std::optional<StripWindow>& window, const StripDecorationStyle& style,
                        StripNoteGroupPainter* painter) {
  if (!score.hasTrack(track)) return;
  std::optional<WindowedCanvas> windowed;
  if (window) windowed.emplace(canvas, *window);
  Canvas& out = windowed ? static_cast<Canvas&>(*windowed) : canvas;
  const StripCull cull(window);
  const int centre = size.stripHeight / 2;

  // Measure and repeat lines stop short of the note glyphs drawn over them.
  KnockoutCanvas knockout(out, KnockoutCanvas::Along::X);
  knockout.setMarkOwner({MarkRole::Ground});
  const BeatSpans spans(score.beats, drawExtent(score));
  drawBeatLines(knockout, spans, size.stripHeight, cull);
  if (style.measureLines) {
    const KnockoutCanvas::Ruling ruling(knockout);
    drawMeasureLines(knockout, spans, centre, cull, style.measureHalf);
  }
  if (painter != nullptr) {
    painter->paintGround(knockout, spans, centre, cull);
    const KnockoutCanvas::Ruling ruling(knockout);
    painter->paintRuled(knockout, spans, centre, cull);
  }
  if (style.tuningBoxes) drawTuningBoxes(knockout, score, track, cull, style.tuningBoxWidth);
  if (style.repeatSigns) {
    const KnockoutCanvas::Ruling ruling(knockout);
    drawRepeatSigns(knockout, score, centre, style.screenGlyph, cull, style.repeatForm);
  }
  EventWalk(knockout, score, track, centre, style, cull, painter,
            window ? window->spread : std::nullopt)
      .run();
  knockout.setMarkOwner({});
}

}  // namespace kanata
