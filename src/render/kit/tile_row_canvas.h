#pragma once
// One drawing pass onto a row of side-by-side tiles. Calls come in strip coordinates and go to
// each tile whose columns their ink may touch, so a renderer walks its track once for a whole
// row of tiles and every tile still gets exactly the calls a pass of its own would make.

#include <QImage>
#include <deque>
#include <vector>

#include "render/kit/canvas.h"
#include "render/kit/qt_canvas.h"
#include "render/kit/windowed_canvas.h"

namespace kanata {

class TileRowCanvas final : public Canvas {
 public:
  // tiles lie left to right from strip column left, as high as the strip; they must stay where
  // they are while the canvas lives.
  TileRowCanvas(std::vector<QImage>& tiles, int left);

  void line(Point from, Point to, const Pen& pen) override;
  void rectangle(const Rect& box, const Pen& pen, const Brush& brush) override;
  void fillRect(const Rect& box, const Brush& brush) override;
  void ellipse(const Rect& box, const Pen& pen, const Brush& brush) override;
  void chord(const Rect& box, Point start, Point end, const Pen& pen, const Brush& brush) override;
  void bezier(const std::array<Point, 4>& points, const Pen& pen) override;
  void text(Point origin, std::string_view utf8, const Font& font, const Color& color) override;
  void textCentred(const Rect& box, std::string_view utf8, const Font& font,
                   const Color& color) override;
  void verticalText(Point origin, std::string_view utf8, const Font& font,
                    const Color& color) override;
  void blitGlyph(const GlyphSheet& sheet, const GlyphCell& cell, Point dest) override;
  void blitGlyphScaled(const GlyphSheet& sheet, const GlyphCell& cell, const Rect& dest) override;
  void polygon(std::span<const Point> corners, const Pen& pen, const Brush& brush) override;
  void setClip(std::optional<Rect> box) override;
  void translate(int dx, int dy) override;

 private:
  template <typename Call>
  void each(Call call) {
    for (WindowedCanvas& tile : tiles_)
      call(tile);
  }

  std::deque<QtCanvas> painters_;
  std::deque<WindowedCanvas> tiles_;
};

}  // namespace kanata
