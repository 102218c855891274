/*
 * Holds one notation renderer per family, built once in the constructor and looked up by family or
 * by track. Shakuhachi has a full renderer. Each other family gets a DecorationsOnlyRenderer,
 * which draws only the shared strip decorations with a style chosen per family. The Western staff
 * slot stays empty unless the set is built with withWesternStaff. forTrack maps a track to its
 * family through stripFamily, with that same flag, so a track never reaches a renderer the set
 * lacks.
 */
#include "render/renderer_set.h"

#include <utility>

#include "render/shakuhachi_renderer.h"
#include "render/strip_decorations.h"
#include "render/strip_redraw.h"

namespace kanata {
namespace {

// A family whose notes are not drawn yet: its strip carries the shared decorations alone, in
// the family's cell size.
class DecorationsOnlyRenderer final : public NotationRenderer {
 public:
  // The style is copied in, so the renderer does not depend on the caller's style object.
  explicit DecorationsOnlyRenderer(const StripDecorationStyle& style) : style_(style) {}

  void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                 const AppSettings& /*settings*/, std::optional<Rect> window) const override {
    // The settings are ignored; only the style decides what the strip carries.
    drawDecoratedStrip(canvas, score, track, size, window, style_, nullptr);
  }

  TickRange redrawRange(const Score& score, int track, int changedTrack,
                        TickRange changed) const override {
    // The area to redraw after a change is worked out from the same style that draws the strip.
    return decoratedRedrawRange(score, track, changedTrack, changed, style_);
  }

 private:
  StripDecorationStyle style_;
};

// Families not named in the switch keep the default StripDecorationStyle.
StripDecorationStyle decorationsOf(NotationFamily family) {
  StripDecorationStyle style;
  switch (family) {
    case NotationFamily::Shamisen:
    case NotationFamily::Koto:
    case NotationFamily::Taishogoto:
    case NotationFamily::Lyrics:
      style.screenGlyph = 24;
      break;
    case NotationFamily::Shinobue:
      style.measureLines = true;
      style.commentY = -40;
      // The tuplet number sits at {-3, -6} relative to its bracket top of -24, as given here.
      style.tuplet = {.top = -24, .number = {-3, -6}};
      break;
    case NotationFamily::Hichiriki:
    case NotationFamily::Ryuteki:
    case NotationFamily::Sho:
      // The gagaku strips have beat lines and no other fixed decorations.
      style.tuningBoxes = false;
      style.repeatSigns = false;
      style.breathMarks = false;
      style.ties = false;
      style.tupletBrackets = false;
      style.commentY = -90;
      style.lyricY = 50;
      break;
    default:
      break;
  }
  return style;
}

std::unique_ptr<const NotationRenderer> makeRenderer(NotationFamily family) {
  if (family == NotationFamily::Shakuhachi) return std::make_unique<ShakuhachiRenderer>();
  return std::make_unique<DecorationsOnlyRenderer>(decorationsOf(family));
}

}  // namespace

// The loop covers every family value from 0 to kNotationFamilyCount − 1.
RendererSet::RendererSet(bool withWesternStaff) : withWesternStaff_(withWesternStaff) {
  for (std::size_t i = 0; i < kNotationFamilyCount; ++i) {
    const auto family = static_cast<NotationFamily>(i);
    // A skipped slot stays null, so forFamily returns nullptr for the Western staff in such a set.
    if (family == NotationFamily::WesternStaff && !withWesternStaff) continue;
    renderers_[i] = makeRenderer(family);
  }
}

RendererSet::~RendererSet() = default;
RendererSet::RendererSet(RendererSet&&) noexcept = default;
RendererSet& RendererSet::operator=(RendererSet&&) noexcept = default;

const NotationRenderer* RendererSet::forTrack(const Score& score, int track) const {
  // A missing track gets nullptr, as does a track with no family.
  if (!score.hasTrack(track)) return nullptr;
  const std::optional<NotationFamily> family =
      stripFamily(score.tracks[static_cast<std::size_t>(track)], withWesternStaff_);
  return family ? forFamily(*family) : nullptr;
}

const NotationRenderer* RendererSet::forFamily(NotationFamily family) const {
  const auto i = static_cast<std::size_t>(family);
  // The bounds check guards family values beyond the array.
  return i < renderers_.size() ? renderers_[i].get() : nullptr;
}

}  // namespace kanata
