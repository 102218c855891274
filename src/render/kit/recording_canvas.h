#pragma once
// A Canvas that keeps every call with its arguments, so tests can check the exact geometry a
// renderer produces without looking at pixels.

#include <string>
#include <utility>
#include <vector>

#include "render/kit/canvas.h"
#include "render/kit/draw_call.h"

namespace kanata {

class RecordingCanvas final : public Canvas {
 public:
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
  void setMarkOwner(const MarkOwner& owner) override { owner_ = owner; }

  const std::vector<DrawCall>& calls() const { return calls_; }
  // Whom each call belongs to, one entry per call.
  const std::vector<MarkOwner>& owners() const { return owners_; }
  void clear() {
    calls_.clear();
    owners_.clear();
  }
  // The calls of one kind, in order.
  template <typename Call>
  std::vector<Call> callsOf() const {
    std::vector<Call> found;
    for (const auto& call : calls_) {
      if (const auto* c = std::get_if<Call>(&call)) found.push_back(*c);
    }
    return found;
  }
  // Every call described on its own line.
  std::string listing() const;

 private:
  void keep(DrawCall call) {
    calls_.push_back(std::move(call));
    owners_.push_back(owner_);
  }

  std::vector<DrawCall> calls_;
  std::vector<MarkOwner> owners_;
  MarkOwner owner_;
};

}  // namespace kanata
