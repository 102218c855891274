#include "render/kit/layout_check.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <variant>

#include "render/kit/font_faces.h"
#include "render/kit/glyph_sheet.h"
#include "render/kit/qt_text.h"
#include "render/kit/text_metrics.h"

namespace kanata {
namespace {

// A slanting line or a curve is cut into pieces this long, each bounded by its own box, so a
// diagonal stroke does not claim the whole rectangle it spans.
constexpr int kPieceLength = 4;
// A Bézier is followed through this many straight pieces before cutting.
constexpr int kCurvePieces = 24;

Rect moved(const Rect& r, int dx, int dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// The pixels a pen of width w lays along the straight piece from a to b.
Rect pieceBox(double ax, double ay, double bx, double by, int width) {
  const int before = (width - 1) / 2;
  const int after = width / 2 + 1;
  return {static_cast<int>(std::floor(std::min(ax, bx))) - before,
          static_cast<int>(std::floor(std::min(ay, by))) - before,
          static_cast<int>(std::floor(std::max(ax, bx))) + after,
          static_cast<int>(std::floor(std::max(ay, by))) + after};
}

void addSegment(std::vector<Rect>& boxes, Point a, Point b, int width) {
  const int dx = b.x - a.x;
  const int dy = b.y - a.y;
  if (dx == 0 || dy == 0) {
    boxes.push_back(pieceBox(a.x, a.y, b.x, b.y, width));
    return;
  }
  const int pieces = std::max(std::abs(dx), std::abs(dy)) / kPieceLength + 1;
  for (int i = 0; i < pieces; ++i) {
    const double t0 = static_cast<double>(i) / pieces;
    const double t1 = static_cast<double>(i + 1) / pieces;
    boxes.push_back(pieceBox(a.x + dx * t0, a.y + dy * t0, a.x + dx * t1, a.y + dy * t1, width));
  }
}

Point onCurve(const std::array<Point, 4>& p, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {static_cast<int>(std::lround(a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x)),
          static_cast<int>(std::lround(a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y))};
}

Rect cornersBox(std::span<const Point> corners, int width) {
  Rect box{corners.front().x, corners.front().y, corners.front().x, corners.front().y};
  for (const Point& p : corners) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  return pieceBox(box.left, box.top, box.right, box.bottom, width);
}

// A text's ink box placed with its centre where the centre of box is.
Rect centredIn(const Rect& ink, const Rect& box) {
  const int dx = (box.left + box.right - ink.left - ink.right) / 2;
  const int dy = (box.top + box.bottom - ink.top - ink.bottom) / 2;
  return moved(ink, dx, dy);
}

void addText(std::vector<Rect>& boxes, const TextCall& c) {
  switch (c.direction) {
    case TextDirection::Horizontal: {
      const Rect ink = textInk({c.box.left, c.box.top}, c.text, c.font);
      if (!ink.empty()) boxes.push_back(ink);
      return;
    }
    case TextDirection::Centred: {
      // Drawn on one line centred both ways: the advance box is centred, and the ink sits in
      // it as in a line drawn from its top-left corner.
      const int width = textWidth(c.text, c.font);
      const int height = QFontMetrics(qtFont(c.font)).height();
      const Point origin{(c.box.left + c.box.right - width) / 2,
                         (c.box.top + c.box.bottom - height) / 2};
      const Rect ink = textInk(origin, c.text, c.font);
      if (!ink.empty()) boxes.push_back(ink);
      return;
    }
    case TextDirection::Vertical: {
      // One character a square of the font height, each centred in its square.
      const int em = c.font.height;
      int top = c.box.top;
      for (const char32_t ch : qtText(c.text).toUcs4()) {
        const std::string one = stdText(QString::fromUcs4(&ch, 1));
        const Rect ink = textInk({0, 0}, one, c.font);
        if (!ink.empty())
          boxes.push_back(centredIn(ink, {c.box.right - em, top, c.box.right, top + em}));
        top += em;
      }
      return;
    }
  }
}

// Whether ink of these two owners meeting is a fault.
bool mustKeepClear(const MarkOwner& a, const MarkOwner& b) {
  if (a.role == MarkRole::Ground || b.role == MarkRole::Ground) return false;
  if (a.event >= 0 && a.event == b.event) return false;
  // Ties and brackets meet each other at shared notes.
  return !(a.role == MarkRole::Connector && b.role == MarkRole::Connector);
}

bool isGlyphOrText(const DrawCall& call) {
  return std::holds_alternative<BlitCall>(call) || std::holds_alternative<ScaledBlitCall>(call) ||
         std::holds_alternative<TextCall>(call);
}

// Whether a call counts at all, and which mark it is part of: the marks of one event are one
// mark; a call of nobody's is a mark by itself.
std::optional<std::pair<int64_t, int64_t>> markOf(const DrawCall& call, const MarkOwner& owner,
                                                  std::size_t index) {
  switch (owner.role) {
    case MarkRole::Ground:
      return std::nullopt;
    case MarkRole::Unowned:
      if (!isGlyphOrText(call)) return std::nullopt;
      break;
    case MarkRole::Note:
    case MarkRole::Text:
    case MarkRole::Connector:
      if (owner.event >= 0) return std::pair<int64_t, int64_t>{0, owner.event};
      break;
  }
  return std::pair<int64_t, int64_t>{1, static_cast<int64_t>(index)};
}

struct InkPiece {
  Rect box;
  std::size_t call = 0;
  std::pair<int64_t, int64_t> mark;
};

// Two straight strokes along one line (the beams of neighbouring notes) join into one stroke
// where they meet; that is how a beam runs on, not a collision.
bool joinInLine(const DrawCall& a, const DrawCall& b) {
  const auto* p = std::get_if<LineCall>(&a);
  const auto* q = std::get_if<LineCall>(&b);
  if (p == nullptr || q == nullptr) return false;
  const bool across = p->from.y == p->to.y && q->from.y == q->to.y && p->from.y == q->from.y;
  const bool down = p->from.x == p->to.x && q->from.x == q->to.x && p->from.x == q->from.x;
  return across || down;
}

Rect intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

}  // namespace

std::vector<Rect> inkBoxes(const DrawCall& call, const GlyphInkLookup& glyphInk) {
  std::vector<Rect> boxes;
  struct Visitor {
    std::vector<Rect>& boxes;
    const GlyphInkLookup& glyphInk;
    void operator()(const LineCall& c) const { addSegment(boxes, c.from, c.to, c.pen.width); }
    void operator()(const RectangleCall& c) const {
      boxes.push_back(cornersBox(
          std::array{Point{c.box.left, c.box.top}, Point{c.box.right, c.box.bottom}}, c.pen.width));
    }
    void operator()(const FillRectCall& c) const {
      if (!c.box.empty()) boxes.push_back(c.box);
    }
    void operator()(const EllipseCall& c) const {
      boxes.push_back(cornersBox(
          std::array{Point{c.box.left, c.box.top}, Point{c.box.right, c.box.bottom}}, c.pen.width));
    }
    void operator()(const ChordCall& c) const {
      boxes.push_back(cornersBox(
          std::array{Point{c.box.left, c.box.top}, Point{c.box.right, c.box.bottom}}, c.pen.width));
    }
    void operator()(const BezierCall& c) const {
      Point from = c.points[0];
      for (int i = 1; i <= kCurvePieces; ++i) {
        const Point to = onCurve(c.points, static_cast<double>(i) / kCurvePieces);
        addSegment(boxes, from, to, c.pen.width);
        from = to;
      }
    }
    void operator()(const TextCall& c) const { addText(boxes, c); }
    void operator()(const BlitCall& c) const {
      const Rect ink = glyphInk(c.sheet, c.cell);
      if (!ink.empty()) boxes.push_back(moved(ink, c.dest.x, c.dest.y));
    }
    void operator()(const ScaledBlitCall& c) const {
      const Rect ink = glyphInk(c.sheet, c.cell);
      if (ink.empty() || c.cell.width <= 0 || c.cell.height <= 0) return;
      const auto sx = [&](int v) { return c.dest.left + v * c.dest.width() / c.cell.width; };
      const auto sy = [&](int v) { return c.dest.top + v * c.dest.height() / c.cell.height; };
      const Rect box{sx(ink.left), sy(ink.top), sx(ink.right), sy(ink.bottom)};
      if (!box.empty()) boxes.push_back(box);
    }
    void operator()(const PolygonCall& c) const {
      if (!c.corners.empty()) boxes.push_back(cornersBox(c.corners, c.pen.width));
    }
    void operator()(const ClipCall&) const {}
    void operator()(const TranslateCall&) const {}
  };
  std::visit(Visitor{boxes, glyphInk}, call);
  return boxes;
}

GlyphInkLookup compiledSheetInk() {
  // Shared by the copies of the lookup; each sheet and cell is read once.
  struct Cache {
    std::map<int, GlyphSheet> sheets;
    std::map<std::tuple<int, int, int, int, int>, Rect> cells;
  };
  auto cache = std::make_shared<Cache>();
  return [cache](int sheet, const GlyphCell& cell) {
    const auto key = std::tuple{sheet, cell.column, cell.row, cell.width, cell.height};
    if (const auto found = cache->cells.find(key); found != cache->cells.end()) {
      return found->second;
    }
    auto loaded = cache->sheets.find(sheet);
    if (loaded == cache->sheets.end()) {
      loaded = cache->sheets.emplace(sheet, GlyphSheet::load(sheet)).first;
    }
    const Rect ink = loaded->second.inkBox(cell);
    cache->cells.emplace(key, ink);
    return ink;
  };
}

std::vector<Collision> findCollisions(std::span<const DrawCall> calls,
                                      std::span<const MarkOwner> owners,
                                      const GlyphInkLookup& glyphInk, std::optional<Rect> area) {
  std::vector<InkPiece> pieces;
  std::vector<Collision> found;
  int dx = 0;
  int dy = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (const auto* t = std::get_if<TranslateCall>(&calls[i])) {
      dx += t->dx;
      dy += t->dy;
      continue;
    }
    const MarkOwner owner = i < owners.size() ? owners[i] : MarkOwner{};
    const auto mark = markOf(calls[i], owner, i);
    if (!mark) continue;
    bool cut = false;
    for (const Rect& box : inkBoxes(calls[i], glyphInk)) {
      const Rect placed = moved(box, dx, dy);
      pieces.push_back({placed, i, *mark});
      const bool edgeMatters = owner.role == MarkRole::Note || owner.role == MarkRole::Text ||
                               (owner.role == MarkRole::Unowned && isGlyphOrText(calls[i]));
      if (area && edgeMatters && !cut && intersection(placed, *area) != placed) {
        cut = true;
        found.push_back({i, i, owner, owner, placed});
      }
    }
  }
  // A sweep from left to right: only pieces whose x runs overlap are compared.
  std::sort(pieces.begin(), pieces.end(),
            [](const InkPiece& a, const InkPiece& b) { return a.box.left < b.box.left; });
  std::set<std::pair<std::pair<int64_t, int64_t>, std::pair<int64_t, int64_t>>> seen;
  std::vector<const InkPiece*> open;
  for (const InkPiece& piece : pieces) {
    std::erase_if(open, [&](const InkPiece* p) { return p->box.right <= piece.box.left; });
    for (const InkPiece* other : open) {
      if (other->mark == piece.mark || !other->box.intersects(piece.box)) continue;
      const MarkOwner& a = other->call < owners.size() ? owners[other->call] : MarkOwner{};
      const MarkOwner& b = piece.call < owners.size() ? owners[piece.call] : MarkOwner{};
      if (!mustKeepClear(a, b) || joinInLine(calls[other->call], calls[piece.call])) continue;
      const auto key = std::minmax(other->mark, piece.mark);
      if (!seen.insert(key).second) continue;
      const bool otherFirst = other->call < piece.call;
      found.push_back({otherFirst ? other->call : piece.call, otherFirst ? piece.call : other->call,
                       otherFirst ? a : b, otherFirst ? b : a,
                       intersection(other->box, piece.box)});
    }
    open.push_back(&piece);
  }
  std::stable_sort(found.begin(), found.end(), [](const Collision& a, const Collision& b) {
    return std::pair{a.first, a.second} < std::pair{b.first, b.second};
  });
  return found;
}

}  // namespace kanata
