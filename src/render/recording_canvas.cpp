/*
 * Implements a Canvas that draws nothing and keeps each call, in order, as a typed value in
 * calls_; listing turns them into text. Each drawing method stores its own arguments. Glyph blits
 * store the sheet's resource id rather than the sheet. Text calls are built by the horizontal,
 * centred and vertical helpers. Clip and translate are recorded like the drawing calls, so the
 * record shows the coordinates exactly as they were passed.
 */
#include "render/recording_canvas.h"

#include "render/glyph_sheet.h"

namespace kanata {

void RecordingCanvas::line(Point from, Point to, const Pen& pen) {
  calls_.emplace_back(LineCall{from, to, pen});
}
void RecordingCanvas::rectangle(const Rect& box, const Pen& pen, const Brush& brush) {
  calls_.emplace_back(RectangleCall{box, pen, brush});
}
void RecordingCanvas::fillRect(const Rect& box, const Brush& brush) {
  calls_.emplace_back(FillRectCall{box, brush});
}
void RecordingCanvas::ellipse(const Rect& box, const Pen& pen, const Brush& brush) {
  calls_.emplace_back(EllipseCall{box, pen, brush});
}
void RecordingCanvas::chord(const Rect& box, Point start, Point end, const Pen& pen,
                            const Brush& brush) {
  calls_.emplace_back(ChordCall{box, start, end, pen, brush});
}
void RecordingCanvas::bezier(const std::array<Point, 4>& points, const Pen& pen) {
  calls_.emplace_back(BezierCall{points, pen});
}
void RecordingCanvas::text(Point origin, std::string_view utf8, const Font& font,
                           const Color& color) {
  calls_.emplace_back(horizontalTextCall(origin, utf8, font, color));
}
void RecordingCanvas::textCentred(const Rect& box, std::string_view utf8, const Font& font,
                                  const Color& color) {
  calls_.emplace_back(centredTextCall(box, utf8, font, color));
}
void RecordingCanvas::verticalText(Point origin, std::string_view utf8, const Font& font,
                                   const Color& color) {
  calls_.emplace_back(verticalTextCall(origin, utf8, font, color));
}
void RecordingCanvas::blitGlyph(const GlyphSheet& sheet, const GlyphCell& cell, Point dest) {
  // Only the sheet's resource id is kept, so the record does not refer to the sheet object.
  calls_.emplace_back(BlitCall{sheet.resourceId(), cell, dest});
}
void RecordingCanvas::blitGlyphScaled(const GlyphSheet& sheet, const GlyphCell& cell,
                                      const Rect& dest) {
  calls_.emplace_back(ScaledBlitCall{sheet.resourceId(), cell, dest});
}
void RecordingCanvas::polygon(std::span<const Point> corners, const Pen& pen, const Brush& brush) {
  // The corners are copied into the call, since the span may not outlive it.
  calls_.emplace_back(PolygonCall{{corners.begin(), corners.end()}, pen, brush});
}
// The clip is only recorded, never applied, and nullopt is recorded as given.
void RecordingCanvas::setClip(std::optional<Rect> box) {
  calls_.emplace_back(ClipCall{box});
}
void RecordingCanvas::translate(int dx, int dy) {
  calls_.emplace_back(TranslateCall{dx, dy});
}

// One described call per line, each ending in a newline; with no calls the listing is empty.
std::string RecordingCanvas::listing() const {
  std::string out;
  for (const auto& call : calls_) {
    out += describe(call);
    out += '\n';
  }
  return out;
}

}  // namespace kanata
