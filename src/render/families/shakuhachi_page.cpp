/*
 * Draws one band (one page column) of a shakuhachi track, with time running down. BandPainter is
 * built fresh for each band. draw() lays down the measure lines, the optional tuning, signature
 * and tempo marks and the repeat signs, then visits every score event in list order. Other tracks
 * contribute only their lyrics. This track's comments, breaths, ties and note groups are drawn in
 * the same pass. Note groups go through a ShakuhachiNoteWalk that is also fresh for each band:
 * groups outside the window are passed rather than drawn, so the register, beat-mark, beam and
 * repeat state reaching a visible group matches a full read of the track.
 */
#include "render/families/shakuhachi_page.h"

#include <algorithm>
#include <string>

#include "core/string_table.h"
#include "core/timeline.h"
#include "instruments/catalogue.h"
#include "instruments/pitch_names.h"
#include "render/families/shakuhachi_note_walk.h"
#include "render/families/shakuhachi_renderer.h"
#include "render/kit/beat_spans.h"
#include "render/kit/tie_curve.h"
#include "render/page/column_label.h"
#include "render/page/page_band_painter.h"
#include "render/page/page_plan.h"
#include "render/page/signature_marks.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

constexpr int kPxPerTick = kPagePixelsPerTick;
constexpr int kCell = kShakuhachiPageGlyph;
// Half a page cell; a glyph is centred on its point by placing its top-left corner at (x0 −
// kHalfCell, y − kHalfCell).
constexpr int kHalfCell = kCell / 2;
// Across the column, left to right: the comments, the bracket of a tuplet (from the notes), the
// measure and repeat lines, the notes on their centre line, breath marks and ties right of the
// notes, the lyric lines and the repeat count, then the tempo, signature and tuning marks.
constexpr int kCommentX = 20;
constexpr int kRuleLeft = 30;
constexpr int kCentreLine = 60;
constexpr int kRuleRight = 90;
constexpr int kBreathLeft = 92;
constexpr int kBreathRight = 102;
constexpr int kTieX = 95;
constexpr int kTieBow = 10;
constexpr int kLyricX = 100;
constexpr int kRepeatCountX = 105;
constexpr int kTempoX = 160;
constexpr int kSignatureX = 180;
constexpr int kTuningX = 200;
// Further "○" and "ー" of a long Tozan note, one a quarter apart.
constexpr int kQuarterPx = 8 * kPxPerTick;
// How far a group's marks reach before its position and after its end, in px: only used to
// skip groups that cannot touch the window, so generous.
constexpr int kGroupReachBefore = 64;
// Generous because the dashes and further "ー" of a long note can reach well below the group's end.
constexpr int kGroupReachAfter = 200;

constexpr Font kMarkFont{FontFace::Gothic, 20};  // tuning, signature and tempo marks
constexpr Font kSmallVerticalFont{FontFace::Gothic, 15};
constexpr Font kTupletNumberFont{FontFace::ArialBold, 24};

// Turns a sheet cell (column, row) into a square page-sized GlyphCell; used for both the note
// sheet and the mark sheet.
GlyphCell pageCell(const ShakuhachiCell& cell) {
  return {cell.column, cell.row, kCell, kCell};
}

// Marks drawn around a Tick reach this far along the column.
constexpr BandReach kMarkReach{400, 400};

// along, mayTouch, clampPx, first, last and the settings_, score_, track_ and canvas_ members come
// from PageBandPainter. The walk is built with the painter, so every band starts its walk at the
// beginning of the track.
class BandPainter : PageBandPainter {
 public:
  BandPainter(Canvas& canvas, const ShakuhachiSheets& sheets, const Score& score, int track,
              const AppSettings& settings, const Rect& window)
      : PageBandPainter(canvas, window, TimeAxis::Down, kPxPerTick, kMarkReach, score, track,
                        settings),
        sheets_(sheets),
        walk_(score, track, settings.shakuhachiFingering) {}

  // The order matters only for overlap: rules and signs go down first and the notes are drawn over
  // them.
  void draw() {
    // stripEnd is used only to size the measure spans for the Tozan lines.
    const Tick stripEnd = pageStripEnd(songEnd(score_), pxPerTick_);
    if (walk_.school() == ShakuhachiSchool::Tozan) measureLines(stripEnd);
    if (settings_.printTuning) tuningMarks();
    if (settings_.printBeat) signatureMarks();
    if (settings_.printTempo) tempoMarks();
    repeatSigns();
    // The census is built once per band and shared by every event, for the lyric column positions.
    const LyricCensus census(score_);
    // The loop must start at index 0 and keep list order: the walk expects groups in list order,
    // and every group before the window has to be passed to build up its state.
    for (std::size_t i = 0; i < score_.events.size(); ++i)
      event(census, i);
  }

 private:
  // Measure starts are looked up between the window's first and last Tick; the clamp keeps a
  // window that starts above the band from producing a negative Tick.
  void measureLines(Tick stripEnd) {
    const auto ruled = ruling();
    // The spans reach 32 Ticks past the strip end, so a measure start just beyond the last note
    // can still be ruled.
    const BeatSpans spans(score_.beats, stripEnd + 32);
    spans.forEachMeasureStart(clampTick(first() / pxPerTick_), clampTick(last() / pxPerTick_),
                              [&](Tick t) {
                                const int y = clampPx(along(t));
                                canvas_.line({kRuleLeft, y}, {kRuleRight, y}, kBlackPen);
                              });
  }

  // Only this track's tuning entries are drawn, and only when columnLabelTop finds a place for the
  // label within the window.
  void tuningMarks() {
    const NotationKind kind = notationKind(score_.tracks[static_cast<std::size_t>(track_)]);
    for (const TuningEntry& entry : score_.tunings) {
      if (entry.track != track_) continue;
      const std::string label = tuningLabel(kind, entry, settings_.printTuningPitch);
      if (const auto top = columnLabelTop(along(entry.pos), label, kMarkFont, window_)) {
        canvas_.verticalText({kTuningX, *top}, label, kMarkFont);
      }
    }
  }

  void signatureMarks() {
    forEachSignatureStart(score_.beats, last() / pxPerTick_,
                          [&](int64_t start, const BeatEntry& beat) {
                            // A signature start is tested as a zero-length span, so only its own
                            // Tick has to fall within reach of the window.
                            if (!mayTouch(along(start), along(start))) return;
                            canvas_.verticalText({kSignatureX, clampPx(along(start))},
                                                 signatureText(beat), kMarkFont);
                          });
  }

  // Tempo entries are not tied to a track, so every band draws all of them.
  void tempoMarks() {
    for (const TempoEntry& tempo : score_.tempos) {
      if (!mayTouch(along(tempo.pos), along(tempo.pos))) continue;
      canvas_.verticalText({kTempoX, clampPx(along(tempo.pos))}, tempoText(tempo), kMarkFont);
    }
  }

  // Each repeat draws a thin rule plus a thick bar outside it at both ends: above the start and
  // below the end. Inside each end there are two dots either side of the centre line.
  void repeatSigns() {
    const auto ruled = ruling();
    for (const RepeatEntry& repeat : score_.repeats) {
      const int64_t top = along(repeat.pos);
      // The end is summed in 64 bits so a large pos plus span cannot overflow Tick.
      const int64_t bottom = along(int64_t{repeat.pos} + repeat.span);
      // min and max keep the test right whichever way the span runs; the 8-px margin covers the
      // bars and dots drawn up to 6 px beyond the ends.
      if (!mayTouch(std::min(top, bottom) - 8, std::max(top, bottom) + 8)) continue;
      const int y0 = clampPx(top);
      const int y1 = clampPx(bottom);
      canvas_.line({kRuleLeft, y0}, {kRuleRight, y0}, kBlackPen);
      canvas_.fillRect({kRuleLeft, y0 - 5, kRuleRight, y0 - 2}, kBlackBrush);
      canvas_.line({kRuleLeft, y1}, {kRuleRight, y1}, kBlackPen);
      canvas_.fillRect({kRuleLeft, y1 + 3, kRuleRight, y1 + 6}, kBlackBrush);
      constexpr int mid = kCentreLine;
      canvas_.ellipse({mid - 5, y0 + 4, mid - 3, y0 + 6}, kBlackPen, kBlackBrush);
      canvas_.ellipse({mid + 3, y0 + 4, mid + 5, y0 + 6}, kBlackPen, kBlackBrush);
      canvas_.ellipse({mid - 5, y1 - 4, mid - 3, y1 - 2}, kBlackPen, kBlackBrush);
      canvas_.ellipse({mid + 3, y1 - 4, mid + 5, y1 - 2}, kBlackPen, kBlackBrush);
      if (settings_.printRepeat) {
        canvas_.verticalText({kRepeatCountX, y0},
                             formatAppString(kStrRepeatCount, {repeat.count}, kNotationLanguage),
                             kSmallVerticalFont);
      }
    }
  }

  void event(const LyricCensus& census, std::size_t index) {
    const ScoreEvent& e = score_.events[index];
    const int64_t y = along(e.pos);
    if (e.track != track_) {
      if (census.isLyricsTrack(e.track) && !e.lyric.empty() && mayTouch(y, y)) {
        // Lyric tracks stack leftwards from kLyricX + 20 × total. For example, with two lyric
        // tracks, the one with none before it sits at x = 140 and the next at x = 120.
        const int x = kLyricX + 20 * (census.total() - census.before(e.track));
        canvas_.verticalText({x, clampPx(y)}, e.lyric, kSmallVerticalFont);
      }
      return;
    }
    switch (e.type) {
      case EventType::Text:
        if (!e.text.empty() && mayTouch(y, y)) {
          canvas_.verticalText({kCommentX, clampPx(y)}, e.text, kSmallVerticalFont);
        }
        break;
      case EventType::Breath:
        if (mayTouch(y, y))
          canvas_.line({kBreathRight, clampPx(y)}, {kBreathLeft, clampPx(y)}, kBlackPen);
        break;
      case EventType::Tie: {
        // The tie's extent is taken as a signed height, and the span tested is ordered by min and
        // max.
        const int64_t h = along(e.len);
        if (mayTouch(std::min(y, y + h), std::max(y, y + h))) {
          drawTieCurve(canvas_, TimeAxis::Down, {y, h, kTieX, kTieX, kTieBow});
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
    const int64_t top = along(e.pos);
    // A negative length counts as zero. The reach margins let a group just outside the window
    // still draw the marks that stick into it.
    const bool visible = mayTouch(top - kGroupReachBefore,
                                  top + along(std::max<int64_t>(e.len, 0)) + kGroupReachAfter);
    if (!visible) {
      // Read all the same: the marks of later notes depend on it.
      walk_.passGroup(index);
      return;
    }
    const ShakuhachiGroup group = walk_.beginGroup(index);
    // A group at the same position as the previous one is moved half a cell left so the two do not
    // sit exactly on top of each other.
    const int x0 = kCentreLine + (group.stacked ? -kHalfCell : 0);
    for (int i = 0; i < group.count; ++i) {
      // Items are spread over the group's effective span. For example, a triplet with effective 12
      // at scale s sits at offsets 3s, 6s and 9s, and a lone note sits at the middle of its
      // effective span.
      item(walk_.nextItem(), x0, clampPx(top + group.itemOffset(i, pxPerTick_)));
    }
    if (group.count > 1) tupletBracket(group, x0);
  }

  void item(const ShakuhachiItemMarks& marks, int x0, int y) {
    switch (marks.form) {
      case ShakuhachiItemForm::Rest:
        canvas_.blitGlyph(sheets_.pageMarks, pageCell(marks.restCell),
                          {x0 - kHalfCell, y - kHalfCell});
        // Further rests go one quarter apart below the first, always as the "○" cell, whatever the
        // first one was.
        for (int j = 1; j <= marks.extraRests; ++j) {
          canvas_.blitGlyph(sheets_.pageMarks, pageCell(kRestCell),
                            {x0 - kHalfCell, clampPx(int64_t{y} + kQuarterPx * j - kHalfCell)});
        }
        break;
      case ShakuhachiItemForm::Chart:
        // Charts carry no rhythm marks, so this case returns before the rhythm step.
        chart(marks.fingering, x0, y);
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
    // "ゝ" replaces the note only when the walk marked a repeat and the page setting asks for it.
    // Otherwise a note off the sheet (no noteCell) leaves its place empty, while its octave mark
    // and dashes are still drawn.
    if (marks.repeatsPrevious && settings_.shakuhachiRepeat) {
      canvas_.blitGlyph(sheets_.pageMarks, pageCell(kRepeatedNoteCell), cell);
    } else if (marks.noteCell) {
      canvas_.blitGlyph(sheets_.pageNotes, pageCell(*marks.noteCell), cell);
    }
    if (marks.octaveMark) {
      // The octave mark sits 20 px above the note's centre, a few px above where the note cell
      // itself starts.
      canvas_.blitGlyph(sheets_.pageMarks, pageCell(*marks.octaveMark), {x0 - kHalfCell, y - 20});
    }
    // The dashes run down the centre line below the note. Two adds a shorter dash after One's, and
    // Long puts a single short dash 159 px down.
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
    for (int j = 1; j <= marks.prolongations; ++j) {
      const int64_t at = int64_t{y} + kQuarterPx * j;
      // Each prolongation stroke runs from 13 px above to 43 px below its quarter's point.
      canvas_.line({x0, clampPx(at - 13)}, {x0, clampPx(at + 43)}, kBlackPen);
    }
  }

  // Five circles in a row across the column, top hole leftmost.
  void chart(int32_t code, int x0, int y) {
    for (int hole = 0; hole < 5; ++hole) {
      const int left = x0 - 25 + 10 * hole;
      const Rect box{left, y - 5, left + 10, y + 5};
      // The digit decides each hole: 1 draws an open circle, 2 a filled one, 3 a half-filled one
      // and 4 a grey one. Any other digit leaves the hole blank.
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
          canvas_.ellipse(box, kBlackPen, kGreyBrush);
          break;
        default:
          break;
      }
    }
  }

  void kinko(const ShakuhachiRhythm& rhythm, int x0, int y) {
    const KinkoRhythm& marks = rhythm.kinko;
    // The bars extend 4 px per unit of width on each side of the item, clamped to the pixel range.
    const int half = clampPx(int64_t{4} * rhythm.width);
    if (marks.bars >= 1) canvas_.line({x0 - 1, y - half}, {x0 - 1, y + half}, kBlackPen);
    if (marks.bars >= 2) canvas_.line({x0 - 4, y - half}, {x0 - 4, y + half}, kBlackPen);
    if (marks.bars >= 3) canvas_.line({x0 + 2, y - 4}, {x0 + 2, y + 4}, kBlackPen);
    // The long-tick run steps 4 px left and 4 px down per tick, starting 20 px above the note.
    for (int j = 0; j < marks.longTicks; ++j) {
      canvas_.blitGlyph(sheets_.pageMarks, pageCell(kKinkoTickCell),
                        {x0 - 5 - 4 * j, y - 20 + 4 * j});
    }
    if (marks.beatMark) {
      if (marks.beatDot) canvas_.ellipse({x0 + 7, y - 24, x0 + 15, y - 16}, kBlackPen, kWhiteBrush);
      const int t = marks.toggle;
      // Toggle 0 puts the beat tick at (x0 − 5, y − 20); toggle 1 moves it 50 px left and 5 px up,
      // so consecutive beats alternate sides.
      canvas_.blitGlyph(sheets_.pageMarks, pageCell(kKinkoTickCell),
                        {x0 - 5 - 50 * t, y - 20 - 5 * t});
    }
  }

  void tozan(const ShakuhachiRhythm& rhythm, int x0, int y) {
    // All Tozan lines run vertically at x0 + 27, right of the note.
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
        canvas_.line({x0 + 27, y - 5}, {x0 + 39, y + 5}, kBlackPen);
        break;
      case TozanLine::EighthOpen:
        // Open reaches 5 px further down than a lone eighth, and Close 5 px further up, so the two
        // halves of a beam lean toward each other.
        canvas_.line({line, y - 11}, {line, y + 16}, kBlackPen);
        break;
      case TozanLine::EighthClose:
        canvas_.line({line, y - 16}, {line, y + 11}, kBlackPen);
        break;
    }
  }

  // The bracket runs down the left of the column, open in the middle for the count.
  void tupletBracket(const ShakuhachiGroup& group, int x0) {
    const int64_t start = along(group.pos);
    const int64_t n = group.count;
    // a and b are the first and last items' offsets (itemOffset for 0 and n − 1), widened by 4 px.
    // For example, with count 3, effective 12 and scale 8: a = start + 20, b = start + 76 and m =
    // start + 48.
    const int a = clampPx(start + int64_t{pxPerTick_} * group.effective / (n + 1) - 4);
    const int b = clampPx(start + int64_t{pxPerTick_} * group.effective * n / (n + 1) + 4);
    const int m = static_cast<int>((int64_t{a} + b) / 2);
    canvas_.line({x0 - 35, a}, {x0 - 39, a}, kBlackPen);
    canvas_.line({x0 - 35, b}, {x0 - 39, b}, kBlackPen);
    // The two vertical strokes stop 10 px short of the middle, leaving a 20-px gap for the count.
    canvas_.line({x0 - 39, a}, {x0 - 39, m - 10}, kBlackPen);
    canvas_.line({x0 - 39, b}, {x0 - 39, m + 10}, kBlackPen);
    canvas_.text({x0 - 44, m - 10}, std::to_string(group.count), kTupletNumberFont);
  }

  static Tick clampTick(int64_t tick) {
    // The clamp keeps a far or negative pixel-derived Tick within the Tick type before the cast.
    return static_cast<Tick>(std::clamp<int64_t>(tick, 0, kMaxBandTick));
  }
  // Far enough for any strip a page export draws.
  static constexpr int64_t kMaxBandTick = 200'000'000;

  const ShakuhachiSheets& sheets_;
  ShakuhachiNoteWalk walk_;
};

}  // namespace

// The frame is the same for every score, track and setting.
PageFrame ShakuhachiPageContent::frame(const Score&, int, const AppSettings&) const {
  return kShakuhachiPageFrame;
}

void ShakuhachiPageContent::drawBand(Canvas& canvas, const Score& score, int track,
                                     const AppSettings& settings, const Rect& window) const {
  if (!score.hasTrack(track)) return;
  // A new painter, and so a new walk, for each band; a missing track draws nothing.
  BandPainter(canvas, sheets_, score, track, settings, window).draw();
}

}  // namespace kanata
