/*
 * Sends each drawing call to every tile in a row through a WindowedCanvas wrapped round that
 * tile's own QtCanvas. Each painter is shifted so strip coordinates land in its image, while each
 * window stays in strip coordinates and covers just that tile's columns. A call whose ink crosses
 * a tile boundary passes both windows and is drawn on both tiles, each clipped by its own image.
 */
#include "render/kit/tile_row_canvas.h"

namespace kanata {

// E.g. tiles 100 and 50 px wide from left 200 get windows over columns 200–300 and 300–350, and
// painters shifted by −200 and −300.
TileRowCanvas::TileRowCanvas(std::vector<QImage>& tiles, int left) {
  for (QImage& image : tiles) {
    // The deques keep existing elements in place as new ones are added, so each WindowedCanvas's
    // reference to its painter stays valid.
    QtCanvas& painter = painters_.emplace_back(image);
    painter.translate(-left, 0);
    tiles_.emplace_back(painter, Rect{left, 0, left + image.width(), image.height()});
    // Advancing by each width makes the tiles abut with no gap or overlap.
    left += image.width();
  }
}

// Every tile is offered the call; its window drops it when the ink misses that tile's columns.
void TileRowCanvas::line(Point from, Point to, const Pen& pen) {
  each([&](Canvas& tile) { tile.line(from, to, pen); });
}
void TileRowCanvas::rectangle(const Rect& box, const Pen& pen, const Brush& brush) {
  each([&](Canvas& tile) { tile.rectangle(box, pen, brush); });
}
void TileRowCanvas::fillRect(const Rect& box, const Brush& brush) {
  each([&](Canvas& tile) { tile.fillRect(box, brush); });
}
void TileRowCanvas::ellipse(const Rect& box, const Pen& pen, const Brush& brush) {
  each([&](Canvas& tile) { tile.ellipse(box, pen, brush); });
}
void TileRowCanvas::chord(const Rect& box, Point start, Point end, const Pen& pen,
                          const Brush& brush) {
  each([&](Canvas& tile) { tile.chord(box, start, end, pen, brush); });
}
void TileRowCanvas::bezier(const std::array<Point, 4>& points, const Pen& pen) {
  each([&](Canvas& tile) { tile.bezier(points, pen); });
}
void TileRowCanvas::text(Point origin, std::string_view utf8, const Font& font,
                         const Color& color) {
  each([&](Canvas& tile) { tile.text(origin, utf8, font, color); });
}
void TileRowCanvas::textCentred(const Rect& box, std::string_view utf8, const Font& font,
                                const Color& color) {
  each([&](Canvas& tile) { tile.textCentred(box, utf8, font, color); });
}
void TileRowCanvas::verticalText(Point origin, std::string_view utf8, const Font& font,
                                 const Color& color) {
  each([&](Canvas& tile) { tile.verticalText(origin, utf8, font, color); });
}
void TileRowCanvas::blitGlyph(const GlyphSheet& sheet, const GlyphCell& cell, Point dest) {
  each([&](Canvas& tile) { tile.blitGlyph(sheet, cell, dest); });
}
void TileRowCanvas::blitGlyphScaled(const GlyphSheet& sheet, const GlyphCell& cell,
                                    const Rect& dest) {
  each([&](Canvas& tile) { tile.blitGlyphScaled(sheet, cell, dest); });
}
void TileRowCanvas::polygon(std::span<const Point> corners, const Pen& pen, const Brush& brush) {
  each([&](Canvas& tile) { tile.polygon(corners, pen, brush); });
}
void TileRowCanvas::setClip(std::optional<Rect> box) {
  // The same box goes to every tile; each WindowedCanvas passes it on to its painter.
  each([&](Canvas& tile) { tile.setClip(box); });
}
void TileRowCanvas::translate(int dx, int dy) {
  // This adds to the −left shift already on each painter; the windows themselves do not move.
  each([&](Canvas& tile) { tile.translate(dx, dy); });
}

}  // namespace kanata
