#include "render/families/gagaku_page.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/timeline.h"
#include "render/kit/beat_spans.h"
#include "render/page/page_band_painter.h"
#include "render/page/page_plan.h"
#include "render/page/signature_marks.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

constexpr int kPxPerTick = kGagakuPageFrame.pxPerTick;
constexpr int kCell = 60;
// The page keeps the strip's 6 px a Tick but its cells are twice the strip's: drawn whole, the
// syllables of two notes a sixteenth apart would run into each other. Three quarters of a page
// cell leaves them a gap, and still writes them half as large again as on screen.
constexpr int kDrawn = kCell * 3 / 4;
constexpr int kScreenHalfCell = 15;
// The strip's centre line, across the column. The strip's offsets across are kept at their
// screen size (the cells double): a hole name and its syllable then read as one entry, well
// apart from the next column's.
constexpr int kAxis = 110;
// The beat marks stand a little further right than on the strip, clear of the syllables.
constexpr int kBeatMarkGap = 30;
// Comments and tempo marks run down the left edge, clear of the hole names and of the 11 px
// the next column overlaps.
constexpr int kLeftTextX = 38;

constexpr Font kTempoFont{FontFace::Gothic, 20};
constexpr Font kCommentFont{FontFace::Gothic, 15};

class GagakuBand : PageBandPainter {
 public:
  GagakuBand(Canvas& canvas, GagakuWind wind, const GlyphSheet& sheet, const Score& score,
             int track, const AppSettings& settings, const Rect& window)
      : PageBandPainter(canvas, window, TimeAxis::Down, kPxPerTick, {2 * kCell, 2 * kCell}, score,
                        track, settings),
        wind_(wind),
        sheet_(sheet) {}

  void draw() {
    if (settings_.printTempo) tempoMarks();
    beatMarks();
    for (const ScoreEvent& e : score_.events) {
      if (e.track == track_) event(e);
    }
  }

 private:
  void tempoMarks() {
    for (const TempoEntry& tempo : score_.tempos) {
      const int64_t y = along(tempo.pos);
      if (!textMayTouch(y)) continue;
      canvas_.verticalText({kLeftTextX, clampPx(y)}, tempoText(tempo), kTempoFont);
    }
  }

  void beatMarks() {
    const BeatSpans spans(score_.beats, pageStripEnd(songEnd(score_), pxPerTick_));
    const int across = gagakuPageAcross(gagakuBeatMarkTop(wind_), 0) + kBeatMarkGap;
    const int64_t from = first() / pxPerTick_ - kGagakuBeatMarkOffset - kCell / pxPerTick_;
    forEachGagakuBeatMark(spans, from, last() / pxPerTick_, [&](int64_t t, int column) {
      cell({column, kGagakuMarkRow}, across, along(t + kGagakuBeatMarkOffset));
    });
  }

  // A page cell drawn smaller, centred on (across, along).
  void cell(Point source, int across, int64_t along) {
    const int top = clampPx(along - kDrawn / 2);
    const int left = across - kDrawn / 2;
    canvas_.blitGlyphScaled(sheet_, {source.x, source.y, kCell, kCell},
                            {left, top, left + kDrawn, top + kDrawn});
  }

  void event(const ScoreEvent& e) {
    const int64_t y = along(e.pos);
    if (e.type == EventType::Text) {
      if (!e.text.empty() && mayTouch(y, y))
        canvas_.verticalText({kLeftTextX, clampPx(y)}, e.text, kCommentFont);
      return;
    }
    if (!isNoteGroup(e.type)) return;
    const int stack = previous_ == e.pos ? -kScreenHalfCell : 0;
    previous_ = e.pos;
    const int64_t reach = along(std::abs(int64_t{e.len})) + kCell;
    if (!mayTouch(y - reach, y + reach)) return;
    forEachGagakuItem(wind_, e, pxPerTick_, [&](const GagakuCell& item, int64_t along) {
      cell({item.column, item.row}, gagakuPageAcross(item.top, stack), y + along);
    });
  }

  GagakuWind wind_;
  const GlyphSheet& sheet_;
  std::optional<Tick> previous_;
};

}  // namespace

int gagakuPageAcross(int screenTop, int screenStack) {
  return kAxis - (screenTop + kScreenHalfCell + screenStack);
}

void GagakuPageContent::drawBand(Canvas& canvas, const Score& score, int track,
                                 const AppSettings& settings, const Rect& window) const {
  if (!score.hasTrack(track)) return;
  GagakuBand(canvas, wind_, sheet_, score, track, settings, window).draw();
}

}  // namespace kanata
