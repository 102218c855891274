/*
 * Draws a shakuhachi track on the screen strip, with time running right, and says which Ticks need
 * redrawing after a change. drawStrip builds one ShakuhachiNoteWalk and hands drawDecoratedStrip a
 * StripPlacement. Through its paintGroup and resumeAt overrides, that placement reads each note
 * group and draws the walk's decisions at screen geometry. Kinko bars are drawn through a
 * KinkoBarGaps that learns each note glyph's right-hand ink first. Because the walk's state
 * carries forward through the track, redrawRange widens a change on this track to the end of the
 * score.
 */
#include "render/families/shakuhachi_renderer.h"

#include <algorithm>

#include "core/timeline.h"
#include "document/document_change.h"
#include "render/families/fingering_hole.h"
#include "render/families/kinko_bar_gaps.h"
#include "render/families/notation_families.h"
#include "render/families/shakuhachi_note_walk.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/strip/strip_redraw.h"

namespace kanata {
namespace {

constexpr int kHalfCell = kShakuhachiScreenGlyph / 2;
// Further "○" and "ー" of a long note, one a quarter (8 Ticks × 6 px) apart.
constexpr int kQuarterPx = 48;

// Turns a sheet cell into a square screen-sized GlyphCell, for both screen sheets.
GlyphCell screenCell(const ShakuhachiCell& cell) {
  return {cell.column, cell.row, kShakuhachiScreenGlyph, kShakuhachiScreenGlyph};
}

// Places the walk's decisions on the screen strip: item i of a group centred at x, on the
// group's centre line y = c + k.
class StripPlacement final : public StripNoteGroupPainter {
 public:
  // The walk belongs to drawStrip and is shared by reference. extentPx is the pixel position of
  // the drawn extent, past which the further rests and prolongations of a long note are not drawn.
  StripPlacement(ShakuhachiNoteWalk& walk, const ShakuhachiSheets& sheets, int64_t extentPx)
      : walk_(walk), sheets_(sheets), extentPx_(extentPx) {}

  // Invisible groups are passed, not skipped, so later groups inherit the right state.
  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    if (!group.visible) {
      // Read all the same: the marks of later notes depend on it.
      walk_.passGroup(group.index);
      return;
    }
    const ShakuhachiGroup read = walk_.beginGroup(group.index);
    const int64_t start = stripX(read.pos);
    // The stack offset moves a group sharing its position with the previous one off the plain
    // centre line.
    const int y = group.centre + group.stack;
    for (int i = 0; i < read.count; ++i) {
      // Items spread along x as on pages, but at the strip's px per Tick.
      item(canvas, walk_.nextItem(), clampPx(start + read.itemOffset(i, kStripPxPerTick)), y);
    }
  }

  bool resumeAt(std::size_t end) override {
    // Jumps the walk's state to the end index instead of reading every earlier group; true tells
    // the caller the walk took the jump.
    walk_.resumeAt(end);
    return true;
  }

 private:
  void item(Canvas& canvas, const ShakuhachiItemMarks& marks, int x, int y) {
    switch (marks.form) {
      case ShakuhachiItemForm::Rest:
        canvas.blitGlyph(sheets_.marks, screenCell(marks.restCell), {x - kHalfCell, y - kHalfCell});
        for (int j = 1; j <= marks.extraRests; ++j) {
          const int64_t left = further(x, j) - kHalfCell;
          // The further rests stop at the first one that would start at or past the extent.
          if (!beforeExtent(left)) break;
          canvas.blitGlyph(sheets_.marks, screenCell(kRestCell), {clampPx(left), y - kHalfCell});
        }
        break;
      case ShakuhachiItemForm::Chart:
        chart(canvas, marks.fingering, x, y);
        return;
      case ShakuhachiItemForm::Glyph:
        glyph(canvas, marks, x, y);
        break;
      case ShakuhachiItemForm::Blank:
        break;
    }
    if (!marks.rhythm.drawn) return;
    if (walk_.school() == ShakuhachiSchool::Kinko) {
      kinko(canvas, marks.rhythm, x, y);
    } else {
      tozan(canvas, marks.rhythm, x, y);
    }
  }

  void glyph(Canvas& canvas, const ShakuhachiItemMarks& marks, int x, int y) {
    const Point cell{x - kHalfCell, y - kHalfCell};
    // The screen draws no "ゝ": repeatsPrevious is not consulted here.
    if (marks.noteCell) {
      const GlyphCell source = screenCell(*marks.noteCell);
      canvas.blitGlyph(sheets_.notes, source, cell);
      if (walk_.school() == ShakuhachiSchool::Kinko) {
        // The hole numbers and meri marks right of the kana, which the bars stop short of.
        const Rect ink =
            sheets_.notes.inkBox(source, {kHalfCell + 1, 0, source.width, source.height});
        if (!ink.empty()) {
          gaps_.addMarks(
              {cell.x + ink.left, cell.y + ink.top, cell.x + ink.right, cell.y + ink.bottom});
        }
      }
    }
    if (marks.octaveMark) canvas.blitGlyph(sheets_.marks, screenCell(*marks.octaveMark), cell);
    // The dashes run along the centre line to the right of the note: One at x + 10, Two adds a
    // shorter one at x + 19, and Long a single dash at x + 126.
    switch (marks.dots) {
      case DottedDashes::None:
        break;
      case DottedDashes::Two:
        canvas.line({x + 10, y}, {x + 15, y}, kBlackPen);
        canvas.line({x + 19, y}, {x + 22, y}, kBlackPen);
        break;
      case DottedDashes::One:
        canvas.line({x + 10, y}, {x + 15, y}, kBlackPen);
        break;
      case DottedDashes::Long:
        canvas.line({x + 126, y}, {x + 129, y}, kBlackPen);
        break;
    }
    for (int j = 1; j <= marks.prolongations; ++j) {
      const int64_t centre = further(x, j);
      // Each prolongation is 26 px wide, centred a quarter apart; they stop once one would start
      // at or past the extent.
      if (!beforeExtent(centre - 13)) break;
      canvas.line({clampPx(centre - 13), y}, {clampPx(centre + 13), y}, kBlackPen);
    }
  }

  // Five circles down the centre line, top hole first.
  static void chart(Canvas& canvas, int32_t code, int x, int y) {
    for (int hole = 0; hole < 5; ++hole) {
      // Hole positions step 10 px down from y − 25, top hole first; grey holes are drawn.
      drawFingeringHole(canvas, x, y - 25 + 10 * hole, shakuhachiFingeringDigit(code, hole),
                        GreyHole::Drawn);
    }
  }

  void kinko(Canvas& canvas, const ShakuhachiRhythm& rhythm, int x, int y) {
    const KinkoRhythm& marks = rhythm.kinko;
    // Bars extend 3 px per unit of width on each side of x. The first two run 1 and 4 px above the
    // centre line, and the third is a 6-px stub 2 px below it.
    const int half = clampPx(int64_t{3} * rhythm.width);
    if (marks.bars >= 1) gaps_.drawBar(canvas, x - half, x + half, y - 1);
    if (marks.bars >= 2) gaps_.drawBar(canvas, x - half, x + half, y - 4);
    if (marks.bars >= 3) gaps_.drawBar(canvas, x - 3, x + 3, y + 2);
    // The run climbs 3 px a tick; ticks wholly above the strip are left out.
    for (int j = 0; j < marks.longTicks && y + 25 - 3 * j > 0; ++j) {
      // Each further tick is placed 3 px right and 3 px higher.
      canvas.blitGlyph(sheets_.marks, screenCell(kKinkoTickCell), {x - 5 + 3 * j, y - 5 - 3 * j});
    }
    if (marks.beatMark) {
      if (marks.beatDot) canvas.ellipse({x - 24, y + 7, x - 16, y + 15}, kBlackPen, kWhiteBrush);
      const int t = marks.toggle;
      // Toggle 1 moves the beat tick 5 px left and 30 px up from its low place; the dot sits below
      // and to the left.
      canvas.blitGlyph(sheets_.marks, screenCell(kKinkoTickCell), {x - 5 - 5 * t, y - 5 - 30 * t});
    }
  }

  static void tozan(Canvas& canvas, const ShakuhachiRhythm& rhythm, int x, int y) {
    // Tozan lines run 12 px below the centre line.
    const int line = y + 12;
    switch (rhythm.tozan) {
      case TozanLine::None:
        break;
      case TozanLine::Quarter:
        canvas.line({x - 23, line}, {x + 23, line}, kBlackPen);
        break;
      case TozanLine::Short: {
        // For example, width 2 gives two 12-px lines, and width 1 gives 6-px lines plus a third at
        // y + 18.
        const int half = clampPx(int64_t{3} * rhythm.width);
        canvas.line({x - half, y + 12}, {x + half, y + 12}, kBlackPen);
        canvas.line({x - half, y + 15}, {x + half, y + 15}, kBlackPen);
        if (rhythm.width == 1) canvas.line({x - 3, y + 18}, {x + 3, y + 18}, kBlackPen);
        break;
      }
      case TozanLine::EighthAlone:
        canvas.line({x - 11, line}, {x + 11, line}, kBlackPen);
        canvas.line({x - 3, y + 12}, {x + 3, y + 18}, kBlackPen);
        break;
      case TozanLine::EighthOpen:
        // Open reaches further right and Close further left, so the two halves of a beam reach
        // toward each other.
        canvas.line({x - 10, line}, {x + 12, line}, kBlackPen);
        break;
      case TozanLine::EighthClose:
        canvas.line({x - 13, line}, {x + 10, line}, kBlackPen);
        break;
    }
  }

  // The j-th further quarter of a long note, and whether a mark starting at px is still within
  // the strip's drawn width (the further marks stop there).
  static int64_t further(int x, int j) { return x + int64_t{kQuarterPx} * j; }
  // The test is strict, so a mark starting exactly at the extent is not drawn.
  bool beforeExtent(int64_t px) const { return px < extentPx_; }

  ShakuhachiNoteWalk& walk_;
  const ShakuhachiSheets& sheets_;
  int64_t extentPx_;
  KinkoBarGaps gaps_;
};

}  // namespace

ShakuhachiSheets ShakuhachiSheets::load() {
  // The braced list fills the sheets in order: screen notes, screen marks, page notes, page marks.
  return {GlyphSheet::load(kShakuhachiNoteSheet.screenId),
          GlyphSheet::load(kShakuhachiMarkSheet.screenId),
          GlyphSheet::load(kShakuhachiNoteSheet.pageId),
          GlyphSheet::load(kShakuhachiMarkSheet.pageId)};
}

ShakuhachiRenderer::ShakuhachiRenderer()
    : ShakuhachiRenderer(familyRow(NotationFamily::Shakuhachi).decorations) {}

StripDecorationStyle ShakuhachiRenderer::stripStyle(ShakuhachiSchool school) const {
  StripDecorationStyle style = decorations_;
  // Only Tozan gets measure lines; every other field keeps the family's decorations.
  style.measureLines = school == ShakuhachiSchool::Tozan;
  return style;
}

std::unique_ptr<const NotationRenderer> makeShakuhachiRenderer(const NotationFamilyRow& row) {
  return std::make_unique<ShakuhachiRenderer>(row.decorations);
}

void ShakuhachiRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                                   const AppSettings& settings,
                                   std::optional<StripWindow> window) const {
  if (!score.hasTrack(track)) return;
  // A new walk for each strip draw, so its state always starts at the track's beginning.
  ShakuhachiNoteWalk walk(score, track, settings.shakuhachiFingering);
  StripPlacement placement(walk, sheets_, stripX(drawExtent(score)));
  drawDecoratedStrip(canvas, score, track, size, window, stripStyle(walk.school()), &placement);
}

TickRange ShakuhachiRenderer::redrawRange(const Score& score, int track, int changedTrack,
                                          TickRange changed) const {
  if (!score.hasTrack(track)) return {};
  const StripDecorationStyle style =
      stripStyle(shakuhachiSchool(score.tracks[static_cast<std::size_t>(track)]));
  const TickRange drawn = decoratedRedrawRange(score, track, changedTrack, changed, style);
  // Another track's change shows here only as a lyrics track's syllables: the walk reads none.
  if (changedTrack != kAllTracks && changedTrack != track) return drawn;
  // An empty or whole-score change needs no widening beyond the decorated range.
  if (changed.empty() || changed.isEverything()) return drawn;
  // A group ending where a changed event starts beams with what stands there; everything later
  // is read on from the changed notes. A cleverer walk could stop where its state meets again.
  Tick first = std::min(changed.start, drawn.start);
  const LyricCensus census(score);
  // The scan stops at the first event at or after the change start, so later events in the list
  // are not looked at.
  for (const ScoreEvent& e : score.events) {
    if (e.pos >= changed.start) break;
    // A group ending exactly at the change start still counts (pos + len equal to start is kept).
    // For example, a group at 16 of length 8 counts for a change at 24.
    if (e.track != track || !isNoteGroup(e.type) || int64_t{e.pos} + e.len < changed.start) {
      continue;
    }
    if (const std::optional<InkSpan> ink = eventInk(e, track, census, style)) {
      first = std::min(first, inkTicks(*ink).start);
    }
  }
  // Everything from first to the end is redrawn, since every later group may read changed state.
  return TickRange::from(first);
}

}  // namespace kanata
