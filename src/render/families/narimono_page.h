#pragma once
// The narimono on pages: the strip turned into columns, time running down at 8 px a Tick, the
// drum lines right to left (大鼓 rightmost) at twice their screen width, then the flute line
// unless the track leaves it out; strokes and calls hang down from their positions, each in the
// column that holds its Tick, while links run on across columns. Columns of at most 128 Ticks
// hang from y = 350.

#include "render/kit/glyph_sheet.h"
#include "render/page/page_content.h"

namespace kanata {

inline constexpr int kNarimonoBand = 380;
inline constexpr int kNarimonoBandWithoutFlute = 260;
// The TrackStyle of a track whose flute line is not printed.
inline constexpr int32_t kNarimonoStyleWithoutFlute = 3;

// The frame of a band thickness: the first band's left edge 1144 − band + 11 (884 − band + 11
// after the header), each further band band − 11 to the left.
PageFrame narimonoPageFrame(int band);

class NarimonoPageContent final : public PageContent {
 public:
  // sheet (the page sheet) must outlive the content (the renderer owns both).
  explicit NarimonoPageContent(const GlyphSheet& sheet) : sheet_(sheet) {}

  PageFrame frame(const Score& score, int track, const AppSettings& settings) const override;
  void drawBand(Canvas& canvas, const Score& score, int track, const AppSettings& settings,
                const Rect& window) const override;

 private:
  const GlyphSheet& sheet_;
};

}  // namespace kanata
