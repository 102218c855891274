#pragma once
// Passes on only the calls whose ink may touch a window, so a renderer can walk a whole track
// and still draw just the visible part. Calls are forwarded unchanged.

#include "render/kit/canvas.h"

namespace kanata {

class WindowedCanvas final : public Canvas {
 public:
  WindowedCanvas(Canvas& target, const Rect& window) : target_(target), window_(window) {}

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
  // The window stays in the coordinates it was given in: renderers draw in one system.
  void setClip(std::optional<Rect> box) override { target_.setClip(box); }
  void setMarkOwner(const MarkOwner& owner) override { target_.setMarkOwner(owner); }
  void translate(int dx, int dy) override { target_.translate(dx, dy); }

  // Whether ink within bounds can show in the window.
  bool touches(const Rect& bounds) const { return bounds.intersects(window_); }

 private:
  Canvas& target_;
  Rect window_;
};

}  // namespace kanata
