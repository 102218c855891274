/*
 * Draws one biwa track into one row of a page. BiwaRow lays out the row through PageBandPainter
 * with time running across at kPxPerTick. draw() puts down the group lines first, then the tuning
 * labels, the optional signature and tempo texts, and the repeat signs. It then walks every score
 * event in order. Events of other tracks add only their lyrics. This track's note groups go
 * through group(), whose previousEnd_ carries over from one group to the next, so events must
 * arrive in score order.
 */
#include "render/families/biwa_page.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/timeline.h"
#include "instruments/catalogue.h"
#include "instruments/pitch_names.h"
#include "render/families/biwa_marks.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/text_metrics.h"
#include "render/page/page_band_painter.h"
#include "render/page/page_plan.h"
#include "render/page/signature_marks.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

constexpr int kPxPerTick = kBiwaPageFrame.pxPerTick;
// Across the row: the texts along the top, the centre line of the four group lines (they lie
// from 95 to 185), the signs above and below them and the lyrics under those.
constexpr int kCentre = 140;
constexpr int kTuningWidth = 200;
constexpr int kTuningHeight = 25;
constexpr int kSignatureY = 26;
constexpr int kTempoY = 26;
constexpr int kTempoX = 110;  // after the signature text
constexpr int kCommentY = kCentre - 90;
constexpr int kLyricY = kCentre + 50;
// How far a group's marks reach before its position and after its end, in px: only used to
// skip groups that cannot touch the window, so generous.
constexpr int kGroupReach = 128;

constexpr Font kRowTextFont{FontFace::Gothic, 15};

class BiwaRow : PageBandPainter {
 public:
  BiwaRow(Canvas& canvas, const GlyphSheet& sheet, const Score& score, int track,
          const AppSettings& settings, const Rect& window)
      : PageBandPainter(canvas, window, TimeAxis::Across, kPxPerTick, {kGroupReach, kGroupReach},
                        score, track, settings),
        sheet_(sheet) {}

  void draw() {
    // The lines run to the song's end rounded out to the page strip, from x = 0, so they cover
    // empty measures after the last note too.
    drawBiwaLines(canvas_, kCentre, clampPx(along(pageStripEnd(songEnd(score_), pxPerTick_))));
    tuningLabels();
    if (settings_.printBeat) signatures();
    if (settings_.printTempo) tempos();
    {
      // ruled is held only while the repeat signs are drawn; the braces end it before the lyrics
      // and notes.
      const auto ruled = ruling();
      for (const RepeatEntry& repeat : score_.repeats) {
        const int64_t x0 = along(repeat.pos);
        const int64_t x1 = along(int64_t{repeat.pos} + repeat.span);
        // min and max keep the cull right when span is negative; the extra reach on the right
        // keeps the count text from being culled.
        if (!mayTouch(std::min(x0, x1) - 8, std::max(x0, x1) + kBandTextReach)) continue;
        drawBiwaRepeat(canvas_, kCentre, clampPx(x0), clampPx(x1),
                       settings_.printRepeat ? std::optional<int32_t>(repeat.count) : std::nullopt);
      }
    }
    const LyricCensus census(score_);
    for (const ScoreEvent& e : score_.events)
      event(census, e);
  }

 private:
  void tuningLabels() {
    const NotationKind kind = notationKind(score_.tracks[static_cast<std::size_t>(track_)]);
    for (const TuningEntry& entry : score_.tunings) {
      const int64_t x = along(entry.pos);
      // Tunings of other tracks are skipped; the 500 px margins on both sides are loose, because
      // this check only culls.
      if (entry.track != track_ || !mayTouch(x - 500, x + kTuningWidth + 500)) continue;
      const std::string label = tuningLabel(kind, entry, settings_.printTuningPitch);
      // An empty label draws no box.
      if (label.empty()) continue;
      // The box grows to its label rather than letting it overflow past the row's left edge.
      const int width = labelBoxWidth(label, kRowTextFont, kTuningWidth);
      canvas_.textCentred({clampPx(x), 0, clampPx(x + width), kTuningHeight}, label, kRowTextFont);
    }
  }

  void signatures() {
    forEachSignatureStart(
        score_.beats, last() / pxPerTick_, [&](int64_t start, const BeatEntry& beat) {
          if (textMayTouch(along(start)))
            canvas_.text({clampPx(along(start)), kSignatureY}, signatureText(beat), kRowTextFont);
        });
  }

  void tempos() {
    for (const TempoEntry& tempo : score_.tempos) {
      const int64_t x = along(tempo.pos) + kTempoX;
      if (!textMayTouch(x)) continue;
      canvas_.text({clampPx(x), kTempoY}, tempoText(tempo), kRowTextFont);
    }
  }

  void event(const LyricCensus& census, const ScoreEvent& e) {
    const int64_t x = along(e.pos);
    if (e.track != track_) {
      if (census.isLyricsTrack(e.track) && !e.lyric.empty() && mayTouch(x, x)) {
        // Example: with 3 lyric tracks and census.before() giving 1, the text sits at 190 + 20 × 2
        // = 230.
        const int y = kLyricY + 20 * (census.total() - census.before(e.track));
        canvas_.text({clampPx(x), y}, e.lyric, kTextFont);
      }
      return;
    }
    switch (e.type) {
      case EventType::Text:
        if (!e.text.empty() && mayTouch(x, x))
          canvas_.text({clampPx(x), kCommentY}, e.text, kTextFont);
        break;
      case EventType::Tie: {
        const int64_t w = along(e.len);
        // A tie with negative length still culls correctly through min and max.
        if (mayTouch(std::min(x, x + w), std::max(x, x + w)))
          drawBiwaTie(canvas_, kCentre, e, x, w);
        break;
      }
      case EventType::Note:
      case EventType::NarimonoNote:
        group(e);
        break;
      case EventType::Breath:
        break;
    }
  }

  void group(const ScoreEvent& e) {
    // previousEnd_ is updated before the cull, so groups outside the window still set it; on the
    // first group it is empty and endsHere is false.
    const bool endsHere = previousEnd_ == int64_t{e.pos};
    previousEnd_ = int64_t{e.pos} + e.len;
    const int64_t x = along(e.pos);
    const int64_t length = along(std::abs(int64_t{e.len}));
    if (!mayTouch(x - length, x + length)) return;
    const auto n = static_cast<int64_t>(e.items.size());
    // Items spread over the group's span at (i + 1)/(n + 1) of it; e.g. len 12 with 3 items puts
    // them 24, 48 and 72 px in. A lone item longer than 15 Ticks spreads over kTicksPerQuarter
    // instead of its full length.
    const int64_t effective = e.len > 15 && n == 1 ? kTicksPerQuarter : e.len;
    // Cells come from the sharper page sheet but are drawn at screen size.
    const BiwaBand band{kCentre, &sheet_, kBiwaSheet.pageCell(), kBiwaSheet.screenCell};
    for (int64_t i = 0; i < n; ++i) {
      const int64_t at = x + pxPerTick_ * (i + 1) * effective / (n + 1);
      drawBiwaItem(canvas_, band, e.items[static_cast<std::size_t>(i)], clampPx(at), endsHere);
    }
  }

  const GlyphSheet& sheet_;
  std::optional<int64_t> previousEnd_;
};

}  // namespace

void BiwaPageContent::drawBand(Canvas& canvas, const Score& score, int track,
                               const AppSettings& settings, const Rect& window) const {
  // A track the score lacks draws nothing, not even the group lines.
  if (!score.hasTrack(track)) return;
  BiwaRow(canvas, sheet_, score, track, settings, window).draw();
}

}  // namespace kanata
