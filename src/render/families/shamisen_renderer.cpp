/*
 * Routes a shamisen track to one of three drawings by its kind and style, and wires each drawing
 * to the shared strip and page code. drawStrip builds a painter for each call. BunkaPainter and
 * NumeralPainter draw each group from its own fields, while KateishikiPainter carries the previous
 * item from group to group, which is why redrawRange widens a 家庭式譜 change to the track's next note
 * group. 文化譜 and the numerals share the bunka_ decoration style. The page contents are members
 * built once in the constructor over the sheets held beside them.
 */
#include "render/families/shamisen_renderer.h"

#include <algorithm>

#include "core/timeline.h"
#include "document/document_change.h"
#include "render/families/notation_families.h"
#include "render/families/shamisen_bunka.h"
#include "render/families/shamisen_kateishiki_strip.h"
#include "render/families/shamisen_lines.h"
#include "render/families/shamisen_numerals.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/strip/strip_redraw.h"

namespace kanata {
namespace {

constexpr int32_t kAoyagiStyle = 3;  // 青柳譜: the numerals on string lines

class BunkaPainter final : public StripNoteGroupPainter {
 public:
  // band_ is built from the strip's pixels per tick and its full drawn width.
  BunkaPainter(const AppSettings& settings, int64_t extentPx)
      : suri_(settings.shamisenSuri), band_{kStripPxPerTick, extentPx} {}

  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    if (group.visible) {
      // Groups are drawn at the strip centre plus group.stack, whereas the 家庭式譜 painter keeps its
      // own stacking count.
      drawBunkaGroup(canvas, group.event, group.centre + group.stack, band_, suri_);
    }
  }
  // Each group is drawn from its own fields alone.
  bool resumeAt(std::size_t /*end*/) override { return true; }
  void paintGround(Canvas& canvas, const BeatSpans& /*spans*/, int centre,
                   const StripCull& /*cull*/) override {
    drawShamisenStringLines(canvas, centre, 0, clampPx(band_.extentPx));
  }
  bool paintTie(Canvas& canvas, const ScoreEvent& tie, int centre) override {
    drawBunkaTie(canvas, tie, stripX(tie.pos), stripX(tie.len), centre);
    return true;
  }

 private:
  bool suri_;
  NumeralBand band_;
};

class NumeralPainter final : public StripNoteGroupPainter {
 public:
  NumeralPainter(const Score& score, int track, int64_t extentPx)
      : score_(score),
        track_(track),
        lines_(score.tracks[static_cast<std::size_t>(track)].style == kAoyagiStyle),
        band_{kStripPxPerTick, extentPx} {}

  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    if (!group.visible) return;
    // The tuning is looked up at each group's position, so a tuning change mid-track takes effect
    // from the first group at or after it.
    drawShamisenNumeralGroup(canvas, group.event, group.centre + group.stack, band_,
                             shamisenIntervalsAt(score_, track_, group.event.pos));
  }
  // The tuning is looked up for each group; nothing runs on from group to group.
  bool resumeAt(std::size_t /*end*/) override { return true; }
  void paintGround(Canvas& canvas, const BeatSpans& /*spans*/, int centre,
                   const StripCull& /*cull*/) override {
    if (lines_) drawShamisenStringLines(canvas, centre, 0, clampPx(band_.extentPx));
  }

 private:
  const Score& score_;
  int track_;
  bool lines_;
  NumeralBand band_;
};

// These adapters fit NumeralRowForm's function slots; the row group reads the suri setting from
// AppSettings at draw time.
void drawBunkaRowGroup(Canvas& canvas, const ScoreEvent& group, int y, const NumeralBand& band,
                       const AppSettings& settings) {
  drawBunkaGroup(canvas, group, y, band, settings.shamisenSuri);
}

void drawBunkaRowTie(Canvas& canvas, const ScoreEvent& tie, int64_t x, int64_t w, int centre) {
  drawBunkaTie(canvas, tie, x, w, centre);
}

// Rows of 220 px: the texts along the top, fingers and comments above the three lines, the
// techniques and lyric lines below them.
constexpr NumeralRowForm kBunkaRows{
    .thickness = 220,
    .centre = 130,
    .lineReach = kShamisenStringStep,
    .lyricY = 30,
    .tuning = true,
    .tuningAlways = true,
    .tallerWithTempo = false,
    .half = 12,
    .commentY = -70,
    .breathTextY = std::nullopt,
    .drawGroup = drawBunkaRowGroup,
    .drawLines = drawShamisenStringLines,
    .drawTie = drawBunkaRowTie,
};

}  // namespace

ShamisenDrawing shamisenDrawing(const Track& track) {
  // The order matters: a lyrics-pitch track is 家庭式譜 whatever its style, style 0 is 文化譜, and every
  // other value, including out-of-range ones, is drawn as numerals.
  if (track.kind == kKindLyricsPitch || track.style == 1) return ShamisenDrawing::Kateishiki;
  if (track.style == 0) return ShamisenDrawing::Bunka;
  return ShamisenDrawing::Numerals;
}

// The page contents refer to the sheets, so the declared member order must keep sheet_ and
// pageSheet_ before bunkaPage_ and kateishikiPage_.
ShamisenRenderer::ShamisenRenderer(const StripDecorationStyle& decorations)
    : bunka_(decorations),
      kateishiki_(decorations),
      sheet_(GlyphSheet::load(kShamisenSheet.screenId)),
      pageSheet_(GlyphSheet::load(kShamisenSheet.pageId)),
      bunkaPage_(kBunkaRows),
      kateishikiPage_(pageSheet_) {
  // The 家庭式譜 has the koto's short measure lines and draws its own tuplet brackets, which
  // follow its stacking.
  kateishiki_.measureHalf = 6;
  kateishiki_.tupletBrackets = false;
}

const StripDecorationStyle& ShamisenRenderer::decorationsOf(ShamisenDrawing drawing) const {
  // Bunka and Numerals share one style, so their redraw reach is the same.
  return drawing == ShamisenDrawing::Kateishiki ? kateishiki_ : bunka_;
}

void ShamisenRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                                 const AppSettings& settings,
                                 std::optional<StripWindow> window) const {
  if (!score.hasTrack(track)) return;
  const ShamisenDrawing drawing = shamisenDrawing(score.tracks[static_cast<std::size_t>(track)]);
  // The extent covers the whole score regardless of the window, so a windowed draw lays its ground
  // lines to the same end.
  const int64_t extentPx = stripX(drawExtent(score));
  switch (drawing) {
    case ShamisenDrawing::Bunka: {
      BunkaPainter painter(settings, extentPx);
      drawDecoratedStrip(canvas, score, track, size, window, bunka_, &painter);
      break;
    }
    case ShamisenDrawing::Numerals: {
      NumeralPainter painter(score, track, extentPx);
      drawDecoratedStrip(canvas, score, track, size, window, bunka_, &painter);
      break;
    }
    case ShamisenDrawing::Kateishiki: {
      // groupReachRight lets the painter cap its continuation lines where the decorations expect a
      // group's ink to end.
      KateishikiPainter painter(score, track, sheet_, kateishiki_.groupReachRight);
      drawDecoratedStrip(canvas, score, track, size, window, kateishiki_, &painter);
      break;
    }
  }
}

TickRange ShamisenRenderer::redrawRange(const Score& score, int track, int changedTrack,
                                        TickRange changed) const {
  if (!score.hasTrack(track)) return changed;
  const ShamisenDrawing drawing = shamisenDrawing(score.tracks[static_cast<std::size_t>(track)]);
  const StripDecorationStyle& style = decorationsOf(drawing);
  TickRange range = decoratedRedrawRange(score, track, changedTrack, changed, style);
  // An empty range or an everything range needs no widening, and the other drawings carry nothing
  // from group to group.
  if (drawing != ShamisenDrawing::Kateishiki || range.empty() || range.isEverything()) {
    return range;
  }
  // A change on another track cannot alter this track's substitutes.
  if (changedTrack != kAllTracks && changedTrack != track) return range;
  // The first group of the track after the change reads the item before it: its substitute may
  // change.
  const LyricCensus census(score);
  // This relies on events sorted by pos: it starts at the first event at or after changed.end,
  // stops at this track's first note group there, and widens the range only if that group has ink.
  auto e = std::lower_bound(score.events.begin(), score.events.end(), changed.end,
                            [](const ScoreEvent& event, Tick tick) { return event.pos < tick; });
  for (; e != score.events.end(); ++e) {
    if (e->track != track || !isNoteGroup(e->type)) continue;
    if (const std::optional<InkSpan> ink = eventInk(*e, track, census, style)) {
      range = range.united(inkTicks(*ink));
    }
    break;
  }
  return range;
}

const PageContent* ShamisenRenderer::pageContent(const Score& score, int track) const {
  if (!score.hasTrack(track)) return nullptr;
  switch (shamisenDrawing(score.tracks[static_cast<std::size_t>(track)])) {
    case ShamisenDrawing::Bunka:
      return &bunkaPage_;
    case ShamisenDrawing::Kateishiki:
      return &kateishikiPage_;
    case ShamisenDrawing::Numerals:
      return &numeralPage_;
  }
  // This is reached only if the enum holds a value outside its three names.
  return nullptr;
}

std::unique_ptr<const NotationRenderer> makeShamisenRenderer(const NotationFamilyRow& row) {
  return std::make_unique<ShamisenRenderer>(row.decorations);
}

}  // namespace kanata
