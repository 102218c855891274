/*
 * Draws one shakuhachi page band. BandPainter routes every mark through a chain of canvases: the
 * caller's canvas, then a windowed canvas, then a knockout canvas along Y. draw() paints measure
 * lines (Tozan only), then the optional tuning, signature and tempo marks, then repeat signs, and
 * finally walks every score event in index order. Ticks map to page y by kPxPerTick, and TickReach
 * widens the window so that marks which cannot touch it are skipped. The note walk carries state
 * from group to group, so each note group of the track is handed to it, drawn or passed, in event
 * order.
 */
#include "render/shakuhachi_page.h"

#include <algorithm>
#include <string>

#include "core/string_table.h"
#include "core/timeline.h"
#include "instruments/catalogue.h"
#include "instruments/pitch_names.h"
#include "render/beat_spans.h"
#include "render/column_label.h"
#include "render/knockout_canvas.h"
#include "render/page_plan.h"
#include "render/shakuhachi_note_walk.h"
#include "render/shakuhachi_renderer.h"
#include "render/signature_marks.h"
#include "render/strip_decorations.h"
#include "render/windowed_canvas.h"

namespace kanata {
namespace {

constexpr int kPxPerTick = kPagePixelsPerTick;
constexpr int kCell = kShakuhachiPageGlyph;
// Glyphs are blitted at (x0 - kHalfCell, y - kHalfCell), so each cell is centred on its note's
// point.
constexpr int kHalfCell = kCell / 2;
// Notes sit on this x; a stacked group moves its column half a cell left (see noteGroup).
constexpr int kCentreLine = 60;
// Further "○" and "ー" of a long Tozan note, one a quarter apart.
constexpr int kQuarterPx = 8 * kPxPerTick;
// How far a group's marks reach before its position and after its end, in px: only used to
// skip groups that cannot touch the window, so generous.
constexpr int kGroupReachBefore = 64;
constexpr int kGroupReachAfter = 200;

constexpr Font kMarkFont{FontFace::Gothic, 20};  // tuning, signature and tempo marks
constexpr Font kSmallVerticalFont{FontFace::Gothic, 15};
constexpr Font kTupletNumberFont{FontFace::ArialBold, 24};

// No clamping here: the result stays in int64_t and callers pass it through clampPx before
// drawing.
int64_t pageY(int64_t tick) {
  return tick * kPxPerTick;
}

GlyphCell pageCell(const ShakuhachiCell& cell) {
  return {cell.column, cell.row, kCell, kCell};
}

// The Ticks whose marks may touch window, widened for marks drawn around a Tick.
struct TickReach {
  // Tick bounds of the window widened by 400 px each way; at 8 px a Tick, a window from 1000 to
  // 1600 gives first 75 and last 250.
  int64_t first;
  int64_t last;
  explicit TickReach(const Rect& window)
      : first((int64_t{window.top} - 400) / kPxPerTick),
        last((int64_t{window.bottom} + 400) / kPxPerTick) {}
  // Inclusive overlap of [fromPx, toPx] with the reach converted back to px; a mark at a single
  // point passes the same value twice.
  bool mayTouch(int64_t fromPx, int64_t toPx) const {
    return toPx >= first * kPxPerTick && fromPx <= last * kPxPerTick;
  }
};

// Built and drawn once per band by drawBand; holds only references into the score, sheets and
// settings.
class BandPainter {
 public:
  // The initialisers depend on declaration order: knockout_ wraps windowed_, and canvas_ refers to
  // knockout_, so the members must stay declared in this order.
  BandPainter(Canvas& canvas, const ShakuhachiSheets& sheets, const Score& score, int track,
              const AppSettings& settings, const Rect& window)
      : windowed_(canvas, window),
        knockout_(windowed_, KnockoutCanvas::Along::Y),
        canvas_(knockout_),
        sheets_(sheets),
        score_(score),
        track_(track),
        settings_(settings),
        window_(window),
        reach_(window),
        walk_(score, track, settings.shakuhachiFingering) {}

  void draw() {
    const Tick stripEnd = pageStripEnd(songEnd(score_), kPxPerTick);
    // Kinko pages get no measure lines.
    if (walk_.school() == ShakuhachiSchool::Tozan) measureLines(stripEnd);
    if (settings_.printTuning) tuningMarks();
    if (settings_.printBeat) signatureMarks();
    if (settings_.printTempo) tempoMarks();
    repeatSigns();
    // The census of lyric tracks gives each other track's lyrics its own column in event().
    const LyricCensus census(score_);
    // Index order matters, because noteGroup feeds the stateful walk one group at a time.
    for (std::size_t i = 0; i < score_.events.size(); ++i)
      event(census, i);
  }

 private:
  void measureLines(Tick stripEnd) {
    // Held for the whole loop, so every measure line is drawn under the ruling.
    const KnockoutCanvas::Ruling ruling(knockout_);
    const BeatSpans spans(score_.beats, stripEnd + 32);
    // The reach can fall below zero or grow past any band, so it is clamped into 0..kMaxBandTick
    // first.
    spans.forEachMeasureStart(clampTick(reach_.first), clampTick(reach_.last), [&](Tick t) {
      const int y = clampPx(pageY(t));
      canvas_.line({30, y}, {90, y}, kBlackPen);
    });
  }

  void tuningMarks() {
    const NotationKind kind = notationKind(score_.tracks[static_cast<std::size_t>(track_)]);
    for (const TuningEntry& entry : score_.tunings) {
      if (entry.track != track_) continue;
      const std::string label = tuningLabel(kind, entry, settings_.printTuningPitch);
      // When no top is returned, the label is left out.
      if (const auto top = columnLabelTop(pageY(entry.pos), label, kMarkFont, window_)) {
        canvas_.verticalText({200, *top}, label, kMarkFont);
      }
    }
  }

  // Each signature where it starts, written denominator first: 4/4 is "4分の4拍子".
  void signatureMarks() {
    // Running start of the current signature in Ticks; e.g. two measures of 4/4 move the next
    // start on by 2 * measureLength(4, 4).
    int64_t start = 0;
    for (std::size_t i = 0; i < score_.beats.size(); ++i) {
      const BeatEntry& beat = score_.beats[i];
      if (reach_.mayTouch(pageY(start), pageY(start))) {
        const std::string text =
            std::to_string(beat.denominator) + "分の" + std::to_string(beat.numerator) + "拍子";
        canvas_.verticalText({180, clampPx(pageY(start))}, text, kMarkFont);
      }
      if (i + 1 < score_.beats.size()) {
        // An entry not ahead of the next covers nothing.
        const int64_t measures = std::max(score_.beats[i + 1].measure - beat.measure, 0);
        start += measures * measureLength(beat.numerator, beat.denominator);
        // Stops once the starts run past any band, so later entries add nothing and the sum stays
        // bounded.
        if (start > kMaxBandTick) break;
      }
    }
  }

  void tempoMarks() {
    for (const TempoEntry& tempo : score_.tempos) {
      if (!reach_.mayTouch(pageY(tempo.pos), pageY(tempo.pos))) continue;
      canvas_.verticalText({160, clampPx(pageY(tempo.pos))}, tempoText(tempo), kMarkFont);
    }
  }

  // Each repeat gets a line at each end, a thick bar outside the span and two dots inside it.
  void repeatSigns() {
    const KnockoutCanvas::Ruling ruling(knockout_);
    for (const RepeatEntry& repeat : score_.repeats) {
      const int64_t top = pageY(repeat.pos);
      // pos is widened before span is added so the sum cannot overflow int.
      const int64_t bottom = pageY(int64_t{repeat.pos} + repeat.span);
      // min/max handle a negative span; the 8 px margin covers the bars and dots drawn up to 6 px
      // beyond the lines.
      if (!reach_.mayTouch(std::min(top, bottom) - 8, std::max(top, bottom) + 8)) continue;
      const int y0 = clampPx(top);
      const int y1 = clampPx(bottom);
      canvas_.line({30, y0}, {90, y0}, kBlackPen);
      canvas_.fillRect({30, y0 - 5, 90, y0 - 2}, kBlackBrush);
      canvas_.line({30, y1}, {90, y1}, kBlackPen);
      canvas_.fillRect({30, y1 + 3, 90, y1 + 6}, kBlackBrush);
      canvas_.ellipse({55, y0 + 4, 57, y0 + 6}, kBlackPen, kBlackBrush);
      canvas_.ellipse({63, y0 + 4, 65, y0 + 6}, kBlackPen, kBlackBrush);
      canvas_.ellipse({55, y1 - 4, 57, y1 - 2}, kBlackPen, kBlackBrush);
      canvas_.ellipse({63, y1 - 4, 65, y1 - 2}, kBlackPen, kBlackBrush);
      if (settings_.printRepeat) {
        // The count goes beside the top line only.
        canvas_.verticalText({105, y0}, formatAppString(kStrRepeatCount, {repeat.count}),
                             kSmallVerticalFont);
      }
    }
  }

  void event(const LyricCensus& census, std::size_t index) {
    const ScoreEvent& e = score_.events[index];
    const int64_t y = pageY(e.pos);
    // Another track's events contribute only their lyrics.
    if (e.track != track_) {
      if (census.isLyricsTrack(e.track) && !e.lyric.empty() && reach_.mayTouch(y, y)) {
        // With 3 lyric tracks, the first (before 0) lands at x 160 and the third (before 2) at
        // 120, so earlier tracks sit further right.
        const int x = 100 + 20 * (census.total() - census.before(e.track));
        canvas_.verticalText({x, clampPx(y)}, e.lyric, kSmallVerticalFont);
      }
      return;
    }
    switch (e.type) {
      case EventType::Text:
        if (!e.text.empty() && reach_.mayTouch(y, y)) {
          canvas_.verticalText({20, clampPx(y)}, e.text, kSmallVerticalFont);
        }
        break;
      case EventType::Breath:
        if (reach_.mayTouch(y, y)) canvas_.line({102, clampPx(y)}, {92, clampPx(y)}, kBlackPen);
        break;
      case EventType::Tie: {
        // h may be negative, hence the min/max; the curve bulges to x 105 at a quarter and at
        // three quarters of its height.
        const int64_t h = pageY(e.len);
        if (reach_.mayTouch(std::min(y, y + h), std::max(y, y + h))) {
          canvas_.bezier({Point{95, clampPx(y)}, Point{105, clampPx(y + h / 4)},
                          Point{105, clampPx(y + 3 * h / 4)}, Point{95, clampPx(y + h)}},
                         kBlackPen);
        }
        break;
      }
      case EventType::Note:
      case EventType::NarimonoNote:
        noteGroup(e, index);
        break;
    }
  }

  void noteGroup(const ScoreEvent& e, std::size_t index) {
    const int64_t top = pageY(e.pos);
    // A negative length is taken as 0 so the reach never ends above the note's own top.
    const bool visible = reach_.mayTouch(
        top - kGroupReachBefore, top + pageY(std::max<int64_t>(e.len, 0)) + kGroupReachAfter);
    if (!visible) {
      // Read all the same: the marks of later notes depend on it.
      walk_.passGroup(index);
      return;
    }
    const ShakuhachiGroup group = walk_.beginGroup(index);
    const int x0 = kCentreLine + (group.stacked ? -kHalfCell : 0);
    for (int i = 0; i < group.count; ++i) {
      // nextItem is called exactly group.count times after beginGroup, one call per item in order.
      item(walk_.nextItem(), x0, clampPx(top + group.itemOffset(i, kPxPerTick)));
    }
    // Only groups of two or more items get a bracket.
    if (group.count > 1) tupletBracket(group, x0);
  }

  void item(const ShakuhachiItemMarks& marks, int x0, int y) {
    switch (marks.form) {
      case ShakuhachiItemForm::Rest:
        canvas_.blitGlyph(sheets_.pageMarks, pageCell(marks.restCell),
                          {x0 - kHalfCell, y - kHalfCell});
        // Each extra rest sits one quarter (kQuarterPx) further down than the one before.
        for (int j = 1; j <= marks.extraRests; ++j) {
          canvas_.blitGlyph(sheets_.pageMarks, pageCell(kRestCell),
                            {x0 - kHalfCell, clampPx(int64_t{y} + kQuarterPx * j - kHalfCell)});
        }
        break;
      case ShakuhachiItemForm::Chart:
        chart(marks.fingering, x0, y);
        // Returns early: a chart gets no rhythm marks.
        return;
      case ShakuhachiItemForm::Glyph:
        glyph(marks, x0, y);
        break;
      case ShakuhachiItemForm::Blank:
        break;
    }
    if (!marks.rhythm.drawn) return;
    if (walk_.school() == ShakuhachiSchool::Kinko) {
      kinko(marks.rhythm, x0, y);
    } else {
      tozan(marks.rhythm, x0, y);
    }
  }

  void glyph(const ShakuhachiItemMarks& marks, int x0, int y) {
    const Point cell{x0 - kHalfCell, y - kHalfCell};
    // The repeat mark replaces the note glyph only when the setting allows it; without a note
    // cell, neither is drawn.
    if (marks.repeatsPrevious && settings_.shakuhachiRepeat) {
      canvas_.blitGlyph(sheets_.pageMarks, pageCell(kRepeatedNoteCell), cell);
    } else if (marks.noteCell) {
      canvas_.blitGlyph(sheets_.pageNotes, pageCell(*marks.noteCell), cell);
    }
    if (marks.octaveMark) {
      // The octave mark's cell top is at y - 20, lower than a centred cell.
      canvas_.blitGlyph(sheets_.pageMarks, pageCell(*marks.octaveMark), {x0 - kHalfCell, y - 20});
    }
    switch (marks.dots) {
      case DottedDashes::None:
        break;
      case DottedDashes::Two:
        canvas_.line({x0, y + 25}, {x0, y + 30}, kBlackPen);
        canvas_.line({x0, y + 34}, {x0, y + 37}, kBlackPen);
        break;
      case DottedDashes::One:
        canvas_.line({x0, y + 25}, {x0, y + 30}, kBlackPen);
        break;
      case DottedDashes::Long:
        canvas_.line({x0, y + 159}, {x0, y + 162}, kBlackPen);
        break;
    }
    // Prolongation j is a line from 13 px above to 43 px below the point j quarters under the
    // note.
    for (int j = 1; j <= marks.prolongations; ++j) {
      const int64_t at = int64_t{y} + kQuarterPx * j;
      canvas_.line({x0, clampPx(at - 13)}, {x0, clampPx(at + 43)}, kBlackPen);
    }
  }

  // Five circles in a row across the column, top hole leftmost.
  void chart(int32_t code, int x0, int y) {
    for (int hole = 0; hole < 5; ++hole) {
      const int left = x0 - 25 + 10 * hole;
      const Rect box{left, y - 5, left + 10, y + 5};
      // Any digit other than 1 to 4 leaves that hole's circle out.
      switch (shakuhachiFingeringDigit(code, hole)) {
        case 1:
          canvas_.ellipse(box, kBlackPen, kWhiteBrush);
          break;
        case 2:
          canvas_.ellipse(box, kBlackPen, kBlackBrush);
          break;
        case 3:
          // Half-closed: the right half black, from the bottom point round to the top point.
          canvas_.ellipse(box, kBlackPen, kWhiteBrush);
          canvas_.chord(box, {left + 5, y + 5}, {left + 5, y - 5}, kBlackPen, kBlackBrush);
          break;
        case 4:
          // State 4 is drawn as a grey-filled circle.
          canvas_.ellipse(box, kBlackPen, kGreyBrush);
          break;
        default:
          break;
      }
    }
  }

  void kinko(const ShakuhachiRhythm& rhythm, int x0, int y) {
    const KinkoRhythm& marks = rhythm.kinko;
    // Bars reach 4 px per unit of width each way; a width of 3 gives bars from y - 12 to y + 12.
    const int half = clampPx(int64_t{4} * rhythm.width);
    if (marks.bars >= 1) canvas_.line({x0 - 1, y - half}, {x0 - 1, y + half}, kBlackPen);
    if (marks.bars >= 2) canvas_.line({x0 - 4, y - half}, {x0 - 4, y + half}, kBlackPen);
    // The third bar has a fixed length of 8 px, whatever the width.
    if (marks.bars >= 3) canvas_.line({x0 + 2, y - 4}, {x0 + 2, y + 4}, kBlackPen);
    // Each further long tick steps 4 px left and 4 px down from the previous one.
    for (int j = 0; j < marks.longTicks; ++j) {
      canvas_.blitGlyph(sheets_.pageMarks, pageCell(kKinkoTickCell),
                        {x0 - 5 - 4 * j, y - 20 + 4 * j});
    }
    if (marks.beatMark) {
      if (marks.beatDot) canvas_.ellipse({x0 + 7, y - 24, x0 + 15, y - 16}, kBlackPen, kWhiteBrush);
      // A toggle of 0 puts the beat tick where the first long tick goes; 1 moves it 50 px left and
      // 5 px up.
      const int t = marks.toggle;
      canvas_.blitGlyph(sheets_.pageMarks, pageCell(kKinkoTickCell),
                        {x0 - 5 - 50 * t, y - 20 - 5 * t});
    }
  }

  void tozan(const ShakuhachiRhythm& rhythm, int x0, int y) {
    const int line = x0 + 27;
    switch (rhythm.tozan) {
      case TozanLine::None:
        break;
      case TozanLine::Quarter:
        canvas_.line({line, y - 23}, {line, y + 23}, kBlackPen);
        break;
      case TozanLine::Short: {
        const int half = clampPx(int64_t{5} * rhythm.width);
        canvas_.line({x0 + 27, y - half}, {x0 + 27, y + half}, kBlackPen);
        canvas_.line({x0 + 33, y - half}, {x0 + 33, y + half}, kBlackPen);
        if (rhythm.width == 1) canvas_.line({x0 + 28, y - 5}, {x0 + 28, y + 5}, kBlackPen);
        break;
      }
      case TozanLine::EighthAlone:
        canvas_.line({line, y - 11}, {line, y + 11}, kBlackPen);
        // A diagonal from the line's middle marks an eighth standing alone.
        canvas_.line({x0 + 27, y - 5}, {x0 + 39, y + 5}, kBlackPen);
        break;
      case TozanLine::EighthOpen:
        // Open reaches further down and close reaches further up, 16 px instead of 11.
        canvas_.line({line, y - 11}, {line, y + 16}, kBlackPen);
        break;
      case TozanLine::EighthClose:
        canvas_.line({line, y - 16}, {line, y + 11}, kBlackPen);
        break;
    }
  }

  // The bracket runs down the left of the column, open in the middle for the count.
  void tupletBracket(const ShakuhachiGroup& group, int x0) {
    const int64_t start = pageY(group.pos);
    const int64_t n = group.count;
    // a and b sit at 1/(n+1) and n/(n+1) of the effective length, widened by 4 px; for 3 items
    // these are a quarter and three quarters.
    const int a = clampPx(start + int64_t{kPxPerTick} * group.effective / (n + 1) - 4);
    const int b = clampPx(start + int64_t{kPxPerTick} * group.effective * n / (n + 1) + 4);
    // The gap of 10 px either side of the midpoint leaves room for the count.
    const int m = static_cast<int>((int64_t{a} + b) / 2);
    canvas_.line({x0 - 35, a}, {x0 - 39, a}, kBlackPen);
    canvas_.line({x0 - 35, b}, {x0 - 39, b}, kBlackPen);
    canvas_.line({x0 - 39, a}, {x0 - 39, m - 10}, kBlackPen);
    canvas_.line({x0 - 39, b}, {x0 - 39, m + 10}, kBlackPen);
    canvas_.text({x0 - 44, m - 10}, std::to_string(group.count), kTupletNumberFont);
  }

  static Tick clampTick(int64_t tick) {
    // Keeps the reach a valid Tick for the BeatSpans query.
    return static_cast<Tick>(std::clamp<int64_t>(tick, 0, kMaxBandTick));
  }
  // Far enough for any strip a page export draws.
  static constexpr int64_t kMaxBandTick = 200'000'000;

  WindowedCanvas windowed_;
  KnockoutCanvas knockout_;  // measure and repeat lines stop short of the glyphs
  Canvas& canvas_;           // knockout_, with the defaults of Canvas
  const ShakuhachiSheets& sheets_;
  const Score& score_;
  int track_;
  const AppSettings& settings_;
  Rect window_;  // the column drawn
  TickReach reach_;
  ShakuhachiNoteWalk walk_;
};

}  // namespace

// Every score, track and setting gets the same frame.
PageFrame ShakuhachiPageContent::frame(const Score&, int, const AppSettings&) const {
  return kShakuhachiPageFrame;
}

void ShakuhachiPageContent::drawBand(Canvas& canvas, const Score& score, int track,
                                     const AppSettings& settings, const Rect& window) const {
  // An unknown track draws nothing.
  if (!score.hasTrack(track)) return;
  BandPainter(canvas, sheets_, score, track, settings, window).draw();
}

}  // namespace kanata
