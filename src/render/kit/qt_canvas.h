#pragma once
// The Canvas on a QPainter: any QPaintDevice (an image, a widget, a PDF writer). Shapes are
// drawn aliased with GDI's pixel rules, so a box's right and bottom edges are exclusive and a
// line leaves out its end point; text is antialiased.

#include <QFont>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <map>
#include <optional>
#include <utility>

#include "render/kit/canvas.h"

class QPaintDevice;

namespace kanata {

class QtCanvas final : public Canvas {
 public:
  // Paints on device with a painter of its own, for the canvas's lifetime.
  explicit QtCanvas(QPaintDevice& device);
  // Paints with the caller's active painter (a PDF writer's, to turn pages); the painter's
  // state, clip and transform are as before once the canvas is gone.
  explicit QtCanvas(QPainter& painter);
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  void line(Point from, Point to, const Pen& pen) override;
  void rectangle(const Rect& box, const Pen& pen, const Brush& brush) override;
  void fillRect(const Rect& box, const Brush& brush) override;
  void ellipse(const Rect& box, const Pen& pen, const Brush& brush) override;
  void chord(const Rect& box, Point start, Point end, const Pen& pen, const Brush& brush) override;
  void bezier(const std::array<Point, 4>& points, const Pen& pen) override;
  void text(Point origin, std::string_view utf8, const Font& font,
            const Color& color = kBlack) override;
  void textCentred(const Rect& box, std::string_view utf8, const Font& font,
                   const Color& color = kBlack) override;
  void verticalText(Point origin, std::string_view utf8, const Font& font,
                    const Color& color = kBlack) override;
  void blitGlyph(const GlyphSheet& sheet, const GlyphCell& cell, Point dest) override;
  void blitGlyphScaled(const GlyphSheet& sheet, const GlyphCell& cell, const Rect& dest) override;
  void polygon(std::span<const Point> corners, const Pen& pen, const Brush& brush) override;
  void setClip(std::optional<Rect> box) override;
  void translate(int dx, int dy) override;

 private:
  void begin();
  void useShapeTools(const Pen& pen, const Brush& brush);
  void useTextTools(const Font& font, const Color& color);
  const QFont& qfont(const Font& font);

  std::optional<QPainter> ownPainter_;  // set when the canvas was given a device
  QPainter& painter_;
  bool active_ = false;
  // What the painter had when the canvas took it, so that clearing our clip keeps the
  // caller's.
  QTransform baseTransform_;
  std::optional<QRegion> baseClip_;
  std::map<std::pair<FontFace, int>, QFont> fonts_;
};

}  // namespace kanata
