#pragma once
// One Canvas call as a value: what the recording canvas keeps and the windowed canvas filters.
// Every call knows the area it may touch, so a window can drop the calls that lie outside it.

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "render/kit/canvas.h"

namespace kanata {

struct LineCall {
  Point from;
  Point to;
  Pen pen;
  bool operator==(const LineCall&) const = default;
};
struct RectangleCall {
  Rect box;
  Pen pen;
  Brush brush;
  bool operator==(const RectangleCall&) const = default;
};
struct FillRectCall {
  Rect box;
  Brush brush;
  bool operator==(const FillRectCall&) const = default;
};
struct EllipseCall {
  Rect box;
  Pen pen;
  Brush brush;
  bool operator==(const EllipseCall&) const = default;
};
struct ChordCall {
  Rect box;
  Point start;
  Point end;
  Pen pen;
  Brush brush;
  bool operator==(const ChordCall&) const = default;
};
struct BezierCall {
  std::array<Point, 4> points;
  Pen pen;
  bool operator==(const BezierCall&) const = default;
};
enum class TextDirection { Horizontal, Centred, Vertical };
struct TextCall {
  TextDirection direction = TextDirection::Horizontal;
  Rect box;  // Horizontal, Vertical: the origin is (left, top) or (right, top); Centred: the box
  std::string text;
  Font font;
  Color color;
  bool operator==(const TextCall&) const = default;
};
struct BlitCall {
  int sheet = 0;  // the sheet's resource number
  GlyphCell cell;
  Point dest;
  bool operator==(const BlitCall&) const = default;
};
struct ScaledBlitCall {
  int sheet = 0;
  GlyphCell cell;
  Rect dest;
  bool operator==(const ScaledBlitCall&) const = default;
};
struct PolygonCall {
  std::vector<Point> corners;
  Pen pen;
  Brush brush;
  bool operator==(const PolygonCall&) const = default;
};
struct ClipCall {
  std::optional<Rect> box;
  bool operator==(const ClipCall&) const = default;
};
struct TranslateCall {
  int dx = 0;
  int dy = 0;
  bool operator==(const TranslateCall&) const = default;
};

using DrawCall =
    std::variant<LineCall, RectangleCall, FillRectCall, EllipseCall, ChordCall, BezierCall,
                 TextCall, BlitCall, ScaledBlitCall, PolygonCall, ClipCall, TranslateCall>;

// The area a drawing call may put ink on, in the call's own coordinates. Text is bounded
// generously (every character a full square of the font height), so the bound never misses ink.
// Clip and translate calls have none.
std::optional<Rect> inkBounds(const DrawCall& call);

// Text calls as the canvas methods take them, with their bounds worked out.
TextCall horizontalTextCall(Point origin, std::string_view utf8, const Font& font, Color color);
TextCall centredTextCall(const Rect& box, std::string_view utf8, const Font& font, Color color);
TextCall verticalTextCall(Point origin, std::string_view utf8, const Font& font, Color color);

// One line per call, for readable test failures: "line (10,0)-(10,220) pen 240,240,240 w1".
std::string describe(const DrawCall& call);

}  // namespace kanata
