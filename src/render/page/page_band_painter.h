#pragma once
// What every page form's band drawing is built on. The calls go through one canvas chain: those
// whose ink cannot touch the window are dropped, and the lines ruled across the band stop short
// of the glyphs drawn over them. One rule says which marks are worth drawing at all: those lying
// within the window widened by the form's reach. The band's scale (px a Tick) is the frame's,
// read here rather than fixed in each form, so a page of another size or scale draws the same.

#include <cstdint>

#include "core/score.h"
#include "document/app_settings.h"
#include "render/kit/canvas.h"
#include "render/kit/knockout_canvas.h"
#include "render/kit/time_axis.h"
#include "render/kit/windowed_canvas.h"

namespace kanata {

// How far past the window's start and end, along the band in px, a mark may still leave ink in
// it: only used to skip work, so generous.
struct BandReach {
  int beforeStart = 0;
  int afterEnd = 0;
};

// A text written along the band from its origin stays within this many px.
inline constexpr int kBandTextReach = 200;

class PageBandPainter {
 public:
  PageBandPainter(const PageBandPainter&) = delete;
  PageBandPainter& operator=(const PageBandPainter&) = delete;

 protected:
  PageBandPainter(Canvas& target, const Rect& window, TimeAxis axis, int pxPerTick, BandReach reach,
                  const Score& score, int track, const AppSettings& settings);
  ~PageBandPainter() = default;

  // px along the band of a Tick, computed wide.
  int64_t along(int64_t tick) const { return tick * pxPerTick_; }
  // Whether ink lying from..to along the band (inclusive) may touch the window.
  bool mayTouch(int64_t from, int64_t to) const { return to >= first_ && from <= last_; }
  // Whether a text written along the band from at may touch the window.
  bool textMayTouch(int64_t at) const { return mayTouch(at, at + kBandTextReach); }
  // The reach of the window along the band, px: marks outside first..last are not drawn.
  int64_t first() const { return first_; }
  int64_t last() const { return last_; }
  // Lines and filled rectangles drawn while the returned guard lives are ruled across the band.
  [[nodiscard]] KnockoutCanvas::Ruling ruling() { return KnockoutCanvas::Ruling(knockout_); }

 private:
  WindowedCanvas windowed_;
  KnockoutCanvas knockout_;

 protected:
  Canvas& canvas_;  // the chain's head, with the defaults of Canvas
  const Score& score_;
  const int track_;
  const AppSettings& settings_;
  const Rect window_;  // the band drawn, in band coordinates
  const int pxPerTick_;

 private:
  int64_t first_;
  int64_t last_;
};

}  // namespace kanata
