#pragma once
// The drawing surface every renderer talks to. Each call carries its own pen, brush or font, so
// a recorded call is complete by itself and can be compared, filtered by area or replayed.
// Coordinates are whole pixels with y growing downward; rectangles are left/top inclusive and
// right/bottom exclusive, as the renderers' geometry is written.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "render/kit/mark_owner.h"

namespace kanata {

class GlyphSheet;

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const Rect&) const = default;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool intersects(const Rect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

struct Color {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

// Dotted and dashed pens mark the secondary lines of a grid.
enum class PenStyle : uint8_t { Solid, Dotted, Dashed };

struct Pen {
  Color color = kBlack;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  bool operator==(const Pen&) const = default;
};

// A brush that is not solid leaves the inside of a shape as it is (the white background).
struct Brush {
  Color color = kWhite;
  bool solid = true;
  bool operator==(const Brush&) const = default;
};

// The faces the renderers name. Each Canvas maps them to fonts it has (see QtCanvas).
enum class FontFace : uint8_t {
  ArialBold,  // Latin numerals and the footer
  Gothic,     // Japanese text on screen and on pages
  Mincho,     // Japanese text in glyph sheets
};

// height is the font's cell height in pixels.
struct Font {
  FontFace face = FontFace::ArialBold;
  int height = 12;
  bool operator==(const Font&) const = default;
};

// The drawing tools that every screen strip shares.
inline constexpr Pen kBlackPen{kBlack, 1};
inline constexpr Pen kBeatLinePen{{240, 240, 240}, 1};
inline constexpr Brush kBlackBrush{kBlack, true};
inline constexpr Brush kGreyBrush{{192, 192, 192}, true};
inline constexpr Brush kWhiteBrush{kWhite, true};
inline constexpr Brush kTuningBoxBrush{{192, 224, 255}, true};
inline constexpr Font kSmallFont{FontFace::ArialBold, 12};
inline constexpr Font kTextFont{FontFace::ArialBold, 15};

// One cell of a glyph sheet: column and row in cells of the given size.
struct GlyphCell {
  int column = 0;
  int row = 0;
  int width = 0;
  int height = 0;
  bool operator==(const GlyphCell&) const = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void line(Point from, Point to, const Pen& pen) = 0;
  // Outline with the pen, inside with the brush.
  virtual void rectangle(const Rect& box, const Pen& pen, const Brush& brush) = 0;
  virtual void fillRect(const Rect& box, const Brush& brush) = 0;
  virtual void ellipse(const Rect& box, const Pen& pen, const Brush& brush) = 0;
  // The part of the ellipse in box cut off by the chord from start to end, the arc running
  // counter-clockwise from start to end (both points give directions from the box centre).
  virtual void chord(const Rect& box, Point start, Point end, const Pen& pen,
                     const Brush& brush) = 0;
  virtual void bezier(const std::array<Point, 4>& points, const Pen& pen) = 0;
  // Horizontal text with its top-left corner at origin.
  virtual void text(Point origin, std::string_view utf8, const Font& font,
                    const Color& color = kBlack) = 0;
  // Horizontal text on one line, centred in box both ways.
  virtual void textCentred(const Rect& box, std::string_view utf8, const Font& font,
                           const Color& color = kBlack) = 0;
  // Vertical text running down from origin.y, each character upright, in the band from
  // origin.x - font.height to origin.x.
  virtual void verticalText(Point origin, std::string_view utf8, const Font& font,
                            const Color& color = kBlack) = 0;
  // Copies one cell of the sheet, blended by its alpha, with its top-left corner at dest.
  virtual void blitGlyph(const GlyphSheet& sheet, const GlyphCell& cell, Point dest) = 0;
  // The same, stretched or squeezed to fill dest (a glyph drawn narrower than its cell).
  virtual void blitGlyphScaled(const GlyphSheet& sheet, const GlyphCell& cell,
                               const Rect& dest) = 0;
  // A closed polygon through corners: outline with the pen, inside with the brush.
  virtual void polygon(std::span<const Point> corners, const Pen& pen, const Brush& brush) = 0;

  // Later calls are clipped to box (none: no clip), in the coordinates in force when set.
  virtual void setClip(std::optional<Rect> box) = 0;
  // Moves the origin of later calls by (dx, dy), adding to earlier translations.
  virtual void translate(int dx, int dy) = 0;
  // The calls that follow belong to owner. Only a canvas that keeps calls for checking the
  // layout cares; wrappers pass it on.
  virtual void setMarkOwner(const MarkOwner& /*owner*/) {}
};

}  // namespace kanata
