#pragma once
// Keeps the note glyphs readable where a ruled line across the band (a measure line, a repeat
// sign's line or bar) meets them. The lines are drawn first; when a glyph or a text is drawn
// later over one of them, the stretch of the line within the glyph's ink box and a small margin
// around it is painted white just before the glyph, so the line stops short of the ink on both
// sides. The same on screen strips and in page bands, since both draw through a Canvas.

#include <cstddef>
#include <vector>

#include "render/kit/canvas.h"

namespace kanata {

class KnockoutCanvas final : public Canvas {
 public:
  // The band's time axis, along which the ruled lines follow one another: x on screen strips
  // and page rows, y in page columns.
  enum class Along : uint8_t { X, Y };
  // White around a glyph's ink on a line, in px.
  static constexpr int kMargin = 2;

  KnockoutCanvas(Canvas& target, Along along) : target_(target), along_(along) {}

  // While a Ruling lives, the lines and filled rectangles drawn are ruled lines.
  class Ruling {
   public:
    explicit Ruling(KnockoutCanvas& canvas) : canvas_(canvas) { canvas_.ruling_ = true; }
    ~Ruling() { canvas_.ruling_ = false; }
    Ruling(const Ruling&) = delete;
    Ruling& operator=(const Ruling&) = delete;

   private:
    KnockoutCanvas& canvas_;
  };

  void line(Point from, Point to, const Pen& pen) override;
  void rectangle(const Rect& box, const Pen& pen, const Brush& brush) override {
    target_.rectangle(box, pen, brush);
  }
  void fillRect(const Rect& box, const Brush& brush) override;
  void ellipse(const Rect& box, const Pen& pen, const Brush& brush) override {
    target_.ellipse(box, pen, brush);
  }
  void chord(const Rect& box, Point start, Point end, const Pen& pen, const Brush& brush) override {
    target_.chord(box, start, end, pen, brush);
  }
  void bezier(const std::array<Point, 4>& points, const Pen& pen) override {
    target_.bezier(points, pen);
  }
  void text(Point origin, std::string_view utf8, const Font& font, const Color& color) override;
  void textCentred(const Rect& box, std::string_view utf8, const Font& font,
                   const Color& color) override {
    target_.textCentred(box, utf8, font, color);
  }
  void verticalText(Point origin, std::string_view utf8, const Font& font,
                    const Color& color) override {
    target_.verticalText(origin, utf8, font, color);
  }
  void blitGlyph(const GlyphSheet& sheet, const GlyphCell& cell, Point dest) override;
  void blitGlyphScaled(const GlyphSheet& sheet, const GlyphCell& cell, const Rect& dest) override;
  void polygon(std::span<const Point> corners, const Pen& pen, const Brush& brush) override {
    target_.polygon(corners, pen, brush);
  }
  void setClip(std::optional<Rect> box) override { target_.setClip(box); }
  void setMarkOwner(const MarkOwner& owner) override { target_.setMarkOwner(owner); }
  void translate(int dx, int dy) override;

 private:
  // The rule's start and end along the time axis.
  int start(const Rect& r) const { return along_ == Along::X ? r.left : r.top; }
  int end(const Rect& r) const { return along_ == Along::X ? r.right : r.bottom; }
  void addRule(const Rect& box);
  // Whites out the ruled lines within ink (in the current coordinates) and its margin.
  void knockOut(const Rect& ink);
  // Whether some ruled line lies near the stretch from..to along the time axis (absolute).
  bool ruleNear(int from, int to);

  Canvas& target_;
  Along along_;
  bool ruling_ = false;
  Point offset_{};
  std::vector<Rect> rules_;  // in the coordinates before any translate, by start
  bool sorted_ = true;
  int longest_ = 0;  // the largest extent of a rule along the time axis
};

}  // namespace kanata
