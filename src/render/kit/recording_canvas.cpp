/*
 * Records each Canvas call by wrapping its arguments in the matching DrawCall alternative and
 * handing it to keep, which appends it with the current mark owner so calls_ and owners_ always
 * grow together. Drawing and state calls (clip, translate) are recorded alike and in call order;
 * setMarkOwner records nothing and only changes the owner stamped on later calls. The text calls
 * go through the same helpers WindowedCanvas tests against, so a recording and a window agree on
 * where text lies.
 */
#include "render/kit/recording_canvas.h"

#include "render/kit/glyph_sheet.h"

namespace kanata {

void RecordingCanvas::line(Point from, Point to, const Pen& pen) {
  keep(LineCall{from, to, pen});
}
void RecordingCanvas::rectangle(const Rect& box, const Pen& pen, const Brush& brush) {
  keep(RectangleCall{box, pen, brush});
}
void RecordingCanvas::fillRect(const Rect& box, const Brush& brush) {
  keep(FillRectCall{box, brush});
}
void RecordingCanvas::ellipse(const Rect& box, const Pen& pen, const Brush& brush) {
  keep(EllipseCall{box, pen, brush});
}
void RecordingCanvas::chord(const Rect& box, Point start, Point end, const Pen& pen,
                            const Brush& brush) {
  keep(ChordCall{box, start, end, pen, brush});
}
void RecordingCanvas::bezier(const std::array<Point, 4>& points, const Pen& pen) {
  keep(BezierCall{points, pen});
}
void RecordingCanvas::text(Point origin, std::string_view utf8, const Font& font,
                           const Color& color) {
  // The helper works out the text's box, so the recorded call carries the box a window tests
  // against.
  keep(horizontalTextCall(origin, utf8, font, color));
}
void RecordingCanvas::textCentred(const Rect& box, std::string_view utf8, const Font& font,
                                  const Color& color) {
  keep(centredTextCall(box, utf8, font, color));
}
void RecordingCanvas::verticalText(Point origin, std::string_view utf8, const Font& font,
                                   const Color& color) {
  keep(verticalTextCall(origin, utf8, font, color));
}
void RecordingCanvas::blitGlyph(const GlyphSheet& sheet, const GlyphCell& cell, Point dest) {
  // Only the sheet's resource id is kept, so the record holds no reference to the sheet itself.
  keep(BlitCall{sheet.resourceId(), cell, dest});
}
void RecordingCanvas::blitGlyphScaled(const GlyphSheet& sheet, const GlyphCell& cell,
                                      const Rect& dest) {
  keep(ScaledBlitCall{sheet.resourceId(), cell, dest});
}
void RecordingCanvas::polygon(std::span<const Point> corners, const Pen& pen, const Brush& brush) {
  // The corners are copied out of the span into the call, because the span views the caller's
  // storage, which may be gone by the time the record is read.
  keep(PolygonCall{{corners.begin(), corners.end()}, pen, brush});
}
void RecordingCanvas::setClip(std::optional<Rect> box) {
  keep(ClipCall{box});
}
void RecordingCanvas::translate(int dx, int dy) {
  keep(TranslateCall{dx, dy});
}

// One line per call in call order, each ending in a newline; an empty record gives an empty
// string.
std::string RecordingCanvas::listing() const {
  std::string out;
  for (const auto& call : calls_) {
    out += describe(call);
    out += '\n';
  }
  return out;
}

}  // namespace kanata
