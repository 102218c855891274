#pragma once
// One renderer per notation family. A renderer keeps no score data between calls: everything a
// drawing depends on (the octave last written, the rhythm-mark state, ...) lives in the call.

#include <optional>

#include "core/score.h"
#include "core/tick_range.h"
#include "document/app_settings.h"
#include "render/kit/canvas.h"
#include "render/strip/strip_window.h"

namespace kanata {

class PageContent;

// The height of a screen strip: the notation preview and each track of the full-score view.
inline constexpr int kStripHeight = 220;

struct StripSize {
  int extentWidth = 0;
  int stripHeight = kStripHeight;
};

class NotationRenderer {
 public:
  virtual ~NotationRenderer() = default;

  // Draws track as a horizontal strip, origin at the strip's top-left, on a canvas the caller
  // has filled white. With a window (strip coordinates) only the calls whose extent touches it
  // are made, and they are exactly the calls the whole strip makes there; the note walk starts
  // at the first event, or near the window when the window brings the events' spread. track
  // must be a track of score.
  virtual void drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                         const AppSettings& settings,
                         std::optional<StripWindow> window = std::nullopt) const = 0;

  // The Ticks of track's strip whose drawing may differ when the events of changedTrack (−1:
  // any track) lying over changed are replaced, read from score as it was before or as it is
  // after the change: the caller asks of both and redraws the union. Changes of the lists and
  // of the draw extent are the caller's to handle. Every family states it with its own
  // decorations (decoratedRedrawRange), widened where its notes carry state to later ones.
  virtual TickRange redrawRange(const Score& score, int track, int changedTrack,
                                TickRange changed) const = 0;

  // The page form track is printed in (a family may have several, by the track's style); none
  // for the families that are not printed. track must be a track of score.
  virtual const PageContent* pageContent(const Score& /*score*/, int /*track*/) const {
    return nullptr;
  }
};

}  // namespace kanata
