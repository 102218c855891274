/*
 * Forwards a drawing call to its target unchanged only when the call's ink bounds intersect the
 * window; the state calls (clip, mark owner, translate) always pass straight through. Most shapes
 * are wrapped in their DrawCall alternative only so inkBounds can give their extent, which keeps
 * this test and a RecordingCanvas's bounds one definition. Text uses the box its call helper
 * computes, and glyph blits and fills use their destination or box directly.
 */
#include "render/kit/windowed_canvas.h"

#include "render/kit/draw_call.h"
#include "render/kit/glyph_sheet.h"

namespace kanata {

// Each test builds the same bounds the recording canvas reports, so "the calls a window makes"
// and "the recorded calls that touch the window" are one definition.

void WindowedCanvas::line(Point from, Point to, const Pen& pen) {
  // The LineCall is built only to ask for its extent; the original arguments, not the call, go to
  // the target.
  if (touches(*inkBounds(LineCall{from, to, pen}))) target_.line(from, to, pen);
}
void WindowedCanvas::rectangle(const Rect& box, const Pen& pen, const Brush& brush) {
  if (touches(*inkBounds(RectangleCall{box, pen, brush}))) target_.rectangle(box, pen, brush);
}
void WindowedCanvas::fillRect(const Rect& box, const Brush& brush) {
  // A fill has no outline, so its box is all the ink it can leave.
  if (touches(box)) target_.fillRect(box, brush);
}
void WindowedCanvas::ellipse(const Rect& box, const Pen& pen, const Brush& brush) {
  if (touches(*inkBounds(EllipseCall{box, pen, brush}))) target_.ellipse(box, pen, brush);
}
void WindowedCanvas::chord(const Rect& box, Point start, Point end, const Pen& pen,
                           const Brush& brush) {
  if (touches(*inkBounds(ChordCall{box, start, end, pen, brush}))) {
    target_.chord(box, start, end, pen, brush);
  }
}
void WindowedCanvas::bezier(const std::array<Point, 4>& points, const Pen& pen) {
  if (touches(*inkBounds(BezierCall{points, pen}))) target_.bezier(points, pen);
}
void WindowedCanvas::text(Point origin, std::string_view utf8, const Font& font,
                          const Color& color) {
  // Horizontal text is tested against the box its call helper works out, not against inkBounds.
  if (touches(horizontalTextCall(origin, utf8, font, color).box)) {
    target_.text(origin, utf8, font, color);
  }
}
void WindowedCanvas::textCentred(const Rect& box, std::string_view utf8, const Font& font,
                                 const Color& color) {
  if (touches(*inkBounds(centredTextCall(box, utf8, font, color)))) {
    target_.textCentred(box, utf8, font, color);
  }
}
void WindowedCanvas::verticalText(Point origin, std::string_view utf8, const Font& font,
                                  const Color& color) {
  if (touches(verticalTextCall(origin, utf8, font, color).box)) {
    target_.verticalText(origin, utf8, font, color);
  }
}
void WindowedCanvas::blitGlyph(const GlyphSheet& sheet, const GlyphCell& cell, Point dest) {
  // An unscaled blit covers the cell's size from dest; e.g. a 30×60 cell at (10, 5) is tested as
  // {10, 5, 40, 65}.
  if (touches({dest.x, dest.y, dest.x + cell.width, dest.y + cell.height})) {
    target_.blitGlyph(sheet, cell, dest);
  }
}

void WindowedCanvas::blitGlyphScaled(const GlyphSheet& sheet, const GlyphCell& cell,
                                     const Rect& dest) {
  // A scaled blit fills dest, so dest is its extent.
  if (touches(dest)) target_.blitGlyphScaled(sheet, cell, dest);
}
void WindowedCanvas::polygon(std::span<const Point> corners, const Pen& pen, const Brush& brush) {
  // An empty corner list is dropped here, before any call is built, so it never reaches the
  // target.
  if (corners.empty()) return;
  if (touches(*inkBounds(PolygonCall{{corners.begin(), corners.end()}, pen, brush}))) {
    target_.polygon(corners, pen, brush);
  }
}

}  // namespace kanata
