/*
 * Turns each recorded Canvas call into two derived views: the rectangle it may ink, and a one-line
 * text form. Both public functions dispatch on the DrawCall variant through a local visitor with
 * one overload per alternative, so a new alternative needs an overload in each visitor or
 * std::visit fails to compile. The three text builders work out a text call's box up front from
 * its code-point count and font height. inkBounds later reuses that box for horizontal and
 * vertical text.
 */
#include "render/kit/draw_call.h"

#include <algorithm>
#include <span>
#include <sstream>

namespace kanata {
namespace {

// Streams every argument into one string with a fold expression, so numbers and text mix without
// explicit conversions.
template <typename... Parts>
std::string cat(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

// Counts code points by counting every byte that is not a UTF-8 continuation byte (10xxxxxx), so a
// three-byte character counts once; each stray lead or ASCII byte counts as one.
int codePointCount(std::string_view utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Widens the box by the same amount on all four sides; a negative amount shrinks it.
Rect grown(const Rect& box, int by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

// Pens are centred on the path; one extra pixel covers the GDI end point.
Rect pathBounds(std::span<const Point> points, const Pen& pen) {
  // With no points there is nothing to bound, so the result is the default Rect.
  if (points.empty()) return {};
  // Seeding with the first point keeps min and max from starting at zero.
  Rect box{points.front().x, points.front().y, points.front().x, points.front().y};
  for (const auto& p : points) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  // Example: a line from (10,0) to (10,220) with a width-1 pen gives 10,0,10,220, then 10,0,11,221
  // for the end pixel, then 9,-1,12,222 after growing by the full pen width on each side.
  return grown({box.left, box.top, box.right + 1, box.bottom + 1}, pen.width);
}

std::string describe(const Point& p) {
  return cat("(", p.x, ",", p.y, ")");
}
std::string describe(const Rect& r) {
  return cat("[", r.left, ",", r.top, " ", r.right, ",", r.bottom, "]");
}
std::string describe(const Color& c) {
  // int{} makes each channel print as a number even when its type is one a stream would show as a
  // character.
  return cat(int{c.r}, ",", int{c.g}, ",", int{c.b});
}
std::string describe(const Pen& p) {
  // Indexed by the enum's underlying value, so the order must follow the style enum's declaration;
  // the first style adds no word.
  static constexpr const char* kStyles[] = {"", " dotted", " dashed"};
  return cat("pen ", describe(p.color), " w", p.width, kStyles[static_cast<int>(p.style)]);
}
std::string describe(const Brush& b) {
  return b.solid ? cat("brush ", describe(b.color)) : std::string("hollow");
}
std::string describe(const Font& f) {
  // Also indexed by the enum's value, so the names must follow the face enum's order.
  static constexpr const char* kFaces[] = {"ArialBold", "Gothic", "Mincho"};
  return cat(kFaces[static_cast<int>(f.face)], " ", f.height);
}

}  // namespace

TextCall horizontalTextCall(Point origin, std::string_view utf8, const Font& font, Color color) {
  // Each code point is bounded as a square of the font height. Example: origin (10,20), three code
  // points and height 12 give [10,20 46,32].
  const int n = codePointCount(utf8);
  return {TextDirection::Horizontal,
          {origin.x, origin.y, origin.x + n * font.height, origin.y + font.height},
          std::string(utf8),
          font,
          color};
}

TextCall centredTextCall(const Rect& box, std::string_view utf8, const Font& font, Color color) {
  // The box is kept as given; inkBounds widens it when the text may not fit.
  return {TextDirection::Centred, box, std::string(utf8), font, color};
}

TextCall verticalTextCall(Point origin, std::string_view utf8, const Font& font, Color color) {
  const int n = codePointCount(utf8);
  // Vertical text hangs left of its origin and runs down: origin (100,0), two code points and
  // height 12 give [88,0 100,24].
  return {TextDirection::Vertical,
          {origin.x - font.height, origin.y, origin.x, origin.y + n * font.height},
          std::string(utf8),
          font,
          color};
}

std::optional<Rect> inkBounds(const DrawCall& call) {
  struct Visitor {
    std::optional<Rect> operator()(const LineCall& c) const {
      // The braced array of two points converts to the span that pathBounds takes.
      return pathBounds(std::array{c.from, c.to}, c.pen);
    }
    std::optional<Rect> operator()(const RectangleCall& c) const {
      // Outlined shapes grow by the pen width on every side, whatever the brush.
      return grown(c.box, c.pen.width);
    }
    // A fill has no pen, so its box is its ink exactly.
    std::optional<Rect> operator()(const FillRectCall& c) const { return c.box; }
    std::optional<Rect> operator()(const EllipseCall& c) const { return grown(c.box, c.pen.width); }
    std::optional<Rect> operator()(const ChordCall& c) const { return grown(c.box, c.pen.width); }
    std::optional<Rect> operator()(const BezierCall& c) const {
      return pathBounds(c.points, c.pen);
    }
    std::optional<Rect> operator()(const TextCall& c) const {
      // Centred text may overflow a small box; bound it by the text's own size too.
      if (c.direction != TextDirection::Centred) return c.box;
      // Half the text's width with square characters, plus a pixel for rounding. Example: box [0,0
      // 20,10], four code points and height 12 give half 25 and centre (10,5), so the bound is
      // [-15,-7 35,17].
      const int half = codePointCount(c.text) * c.font.height / 2 + 1;
      const int cx = (c.box.left + c.box.right) / 2;
      const int cy = (c.box.top + c.box.bottom) / 2;
      return Rect{std::min(c.box.left, cx - half), std::min(c.box.top, cy - c.font.height),
                  std::max(c.box.right, cx + half), std::max(c.box.bottom, cy + c.font.height)};
    }
    std::optional<Rect> operator()(const BlitCall& c) const {
      // A plain blit copies one cell unscaled, so its bound is the cell's size at the destination.
      return Rect{c.dest.x, c.dest.y, c.dest.x + c.cell.width, c.dest.y + c.cell.height};
    }
    std::optional<Rect> operator()(const ScaledBlitCall& c) const { return c.dest; }
    std::optional<Rect> operator()(const PolygonCall& c) const {
      return pathBounds(c.corners, c.pen);
    }
    // Clip and translate change state but put down no ink.
    std::optional<Rect> operator()(const ClipCall&) const { return std::nullopt; }
    std::optional<Rect> operator()(const TranslateCall&) const { return std::nullopt; }
  };
  return std::visit(Visitor{}, call);
}

std::string describe(const DrawCall& call) {
  struct Visitor {
    std::string operator()(const LineCall& c) const {
      return cat("line ", describe(c.from), "-", describe(c.to), " ", describe(c.pen));
    }
    std::string operator()(const RectangleCall& c) const {
      return cat("rectangle ", describe(c.box), " ", describe(c.pen), " ", describe(c.brush));
    }
    std::string operator()(const FillRectCall& c) const {
      return cat("fill ", describe(c.box), " ", describe(c.brush));
    }
    std::string operator()(const EllipseCall& c) const {
      return cat("ellipse ", describe(c.box), " ", describe(c.pen), " ", describe(c.brush));
    }
    std::string operator()(const ChordCall& c) const {
      return cat("chord ", describe(c.box), " ", describe(c.start), "-", describe(c.end), " ",
                 describe(c.pen), " ", describe(c.brush));
    }
    std::string operator()(const BezierCall& c) const {
      // A Bezier holds exactly four points, so the indices are fixed.
      return cat("bezier ", describe(c.points[0]), " ", describe(c.points[1]), " ",
                 describe(c.points[2]), " ", describe(c.points[3]), " ", describe(c.pen));
    }
    std::string operator()(const TextCall& c) const {
      // Indexed by the direction's value, in the order Horizontal, Centred, Vertical.
      static constexpr const char* kDirections[] = {"text", "centred text", "vertical text"};
      return cat(kDirections[static_cast<int>(c.direction)], " ", describe(c.box), " \"", c.text,
                 "\" ", describe(c.font), " colour ", describe(c.color));
    }
    std::string operator()(const BlitCall& c) const {
      return cat("blit ", c.sheet, " cell (", c.cell.column, ",", c.cell.row, ") ", c.cell.width,
                 "x", c.cell.height, " at ", describe(c.dest));
    }
    std::string operator()(const ScaledBlitCall& c) const {
      return cat("blit ", c.sheet, " cell (", c.cell.column, ",", c.cell.row, ") ", c.cell.width,
                 "x", c.cell.height, " into ", describe(c.dest));
    }
    std::string operator()(const PolygonCall& c) const {
      // Each corner is followed by a space, which also separates the last one from the pen.
      std::string corners;
      for (const Point& p : c.corners)
        corners += describe(p) + " ";
      return cat("polygon ", corners, describe(c.pen), " ", describe(c.brush));
    }
    std::string operator()(const ClipCall& c) const {
      // An empty optional means the clip is lifted.
      return c.box ? cat("clip ", describe(*c.box)) : std::string("clip none");
    }
    std::string operator()(const TranslateCall& c) const {
      return cat("translate ", c.dx, ",", c.dy);
    }
  };
  return std::visit(Visitor{}, call);
}

}  // namespace kanata
