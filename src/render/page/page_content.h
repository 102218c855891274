#pragma once
// What a family gives the page frame: where its bands go on a page, and the band's content.
// The frame (page export) cuts bands at measure boundaries, places them, and adds the header,
// footer and song text; the family draws everything inside the band.

#include <cstdint>
#include <string>
#include <vector>

#include "core/score.h"
#include "document/app_settings.h"
#include "render/kit/canvas.h"

namespace kanata {

// A text written on a page: vertical text runs down from origin with its band to the left of
// origin.x; horizontal text has its top-left corner at origin.
struct PageText {
  enum class Direction : uint8_t { Horizontal, Vertical };
  Direction direction = Direction::Horizontal;
  Point origin;
  std::string text;
  Font font;
  bool operator==(const PageText&) const = default;
};

enum class PageLayout {
  VerticalColumns,  // bands are columns, time runs down, placed right to left
  HorizontalRows,   // bands are rows, time runs right, stacked top to bottom
};

// No family's numbers are defaults here: each family's page content states its whole frame.
struct PageFrame {
  PageLayout layout = PageLayout::VerticalColumns;
  int pageWidth = 0;
  int pageHeight = 0;
  int bandThickness = 0;  // across the band
  int pxPerTick = 0;      // along the band
  Tick longestBand = 0;   // Ticks
  // Vertical layout: x of the first band's left edge on page 1 without and with a header, x of
  // the first band on later pages, the step leftwards between bands, and the y of a band's top.
  int firstBand = 0;
  int firstBandAfterHeader = 0;
  int laterFirstBand = 0;
  int bandStep = 0;
  int bandTop = 0;
  // Vertical header: title and author in vertical text at these points and heights.
  Point titleAt{};
  int titleHeight = 0;
  Point authorAt{};
  int authorHeight = 0;
};

class PageContent {
 public:
  virtual ~PageContent() = default;

  virtual PageFrame frame(const Score& score, int track, const AppSettings& settings) const = 0;

  // Draws the band content of the whole track in band coordinates (vertical layout: x across
  // 0 .. bandThickness, y = Tick × pxPerTick; horizontal: the same turned), making only the
  // calls whose extent touches window. The marks that depend on earlier notes are carried
  // from the first event whatever the window.
  virtual void drawBand(Canvas& canvas, const Score& score, int track, const AppSettings& settings,
                        const Rect& window) const = 0;

  // Texts the family writes on page 1 outside the bands (the koto's tuning blocks before the
  // first column), in page coordinates.
  virtual std::vector<PageText> firstPageTexts(const Score& /*score*/, int /*track*/,
                                               const AppSettings& /*settings*/) const {
    return {};
  }
};

}  // namespace kanata
