/*
 * Implements Canvas on a QPainter, either one it opens on a device or one borrowed from the
 * caller. begin saves the painter's state and sets aliased shapes with antialiased text; the
 * destructor restores that state, so a borrowed painter ends as it began. Every drawing call
 * returns at once when the painter was inactive at construction. setClip depends on the transform
 * and clip begin captured, and fonts are cached per face and height.
 */
#include "render/kit/qt_canvas.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/kit/font_faces.h"
#include "render/kit/glyph_sheet.h"
#include "render/kit/qt_text.h"
#include "render/kit/vertical_text.h"

namespace kanata {

namespace {

QColor toQColor(const Color& c) {
  return QColor(c.r, c.g, c.b);
}

QPen toQPen(const Pen& pen) {
  QPen qpen(toQColor(pen.color));
  // A width of 0 or less is drawn as a 1-px pen, and the cap and join choice below follows that
  // width.
  const int width = std::max(1, pen.width);
  qpen.setWidth(width);
  if (pen.style == PenStyle::Dotted) qpen.setStyle(Qt::DotLine);
  if (pen.style == PenStyle::Dashed) qpen.setStyle(Qt::DashLine);
  // A thin line stops short of its end point as GDI's does; wide pens end round like GDI's.
  qpen.setCapStyle(width == 1 ? Qt::FlatCap : Qt::RoundCap);
  qpen.setJoinStyle(width == 1 ? Qt::MiterJoin : Qt::RoundJoin);
  return qpen;
}

QBrush toQBrush(const Brush& brush) {
  // A non-solid brush means no fill, so the shape draws only its outline.
  return brush.solid ? QBrush(toQColor(brush.color)) : QBrush(Qt::NoBrush);
}

// An aliased 1-px outline of QRectF(l, t, w, h) covers columns l .. l + w, so the box one
// pixel smaller puts the outline on the box's last inside pixels, where GDI puts it.
QRectF outlineBox(const Rect& box) {
  // For a box from left 0 to right 10, the rect is 9 wide, so the outline lands on columns 0 and
  // 9, the last pixel inside the exclusive right edge.
  return QRectF(box.left, box.top, box.width() - 1, box.height() - 1);
}

// Direction of p from the centre of box as a Qt angle: degrees counter-clockwise from 3 o'clock.
double angleFromCentre(const QRectF& box, Point p) {
  const QPointF centre = box.center();
  // The y difference is taken centre minus point because screen y grows downward; a point straight
  // above the centre gives atan2(positive, 0), 90 degrees.
  return std::atan2(centre.y() - p.y, p.x - centre.x()) * 180.0 / std::numbers::pi;
}

}  // namespace

// ownPainter_ is declared before painter_, so it is built first and painter_ can bind to the
// painter it holds.
QtCanvas::QtCanvas(QPaintDevice& device)
    : ownPainter_(std::in_place, &device), painter_(*ownPainter_) {
  begin();
}

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter) {
  begin();
}

void QtCanvas::begin() {
  // With an inactive painter nothing is saved, and the destructor then skips restore, keeping save
  // and restore paired.
  active_ = painter_.isActive();
  if (!active_) return;
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.setBackgroundMode(Qt::TransparentMode);
  // Taken after save and the hints, these are the caller's transform and clip that setClip returns
  // to.
  baseTransform_ = painter_.worldTransform();
  if (painter_.hasClipping()) baseClip_ = painter_.clipRegion();
}

QtCanvas::~QtCanvas() {
  // Restore undoes the hints set in begin and any pen, brush, font, clip or translation applied
  // since.
  if (active_) painter_.restore();
}

void QtCanvas::useShapeTools(const Pen& pen, const Brush& brush) {
  painter_.setPen(toQPen(pen));
  painter_.setBrush(toQBrush(brush));
}

void QtCanvas::useTextTools(const Font& font, const Color& color) {
  painter_.setFont(qfont(font));
  painter_.setPen(toQColor(color));
}

const QFont& QtCanvas::qfont(const Font& font) {
  const auto key = std::make_pair(font.face, font.height);
  auto found = fonts_.find(key);
  // std::map keeps references valid across inserts, so the returned QFont stays usable while more
  // fonts are added.
  if (found == fonts_.end()) found = fonts_.emplace(key, qtFont(font)).first;
  return found->second;
}

void QtCanvas::line(Point from, Point to, const Pen& pen) {
  if (!active_) return;
  painter_.setPen(toQPen(pen));
  painter_.drawLine(from.x, from.y, to.x, to.y);
}

void QtCanvas::rectangle(const Rect& box, const Pen& pen, const Brush& brush) {
  if (!active_ || box.empty()) return;
  useShapeTools(pen, brush);
  painter_.drawRect(outlineBox(box));
}

void QtCanvas::fillRect(const Rect& box, const Brush& brush) {
  if (!active_ || box.empty() || !brush.solid) return;
  // Unlike the outlines, a fill covers exactly width by height pixels, right and bottom exclusive.
  painter_.fillRect(QRect(box.left, box.top, box.width(), box.height()), toQColor(brush.color));
}

void QtCanvas::ellipse(const Rect& box, const Pen& pen, const Brush& brush) {
  if (!active_ || box.empty()) return;
  useShapeTools(pen, brush);
  painter_.drawEllipse(outlineBox(box));
}

void QtCanvas::chord(const Rect& box, Point start, Point end, const Pen& pen, const Brush& brush) {
  if (!active_ || box.empty()) return;
  const QRectF qbox = outlineBox(box);
  const double from = angleFromCentre(qbox, start);
  // With start at 3 o'clock (0°) and end at 12 o'clock (90°) the span is 90; with start equal to
  // end it is 0 and becomes 360.
  double span = angleFromCentre(qbox, end) - from;
  // Counter-clockwise from start to end; the same direction twice is the whole ellipse.
  while (span <= 0.0)
    span += 360.0;
  useShapeTools(pen, brush);
  // Qt takes chord angles in sixteenths of a degree.
  painter_.drawChord(qbox, qRound(from * 16.0), qRound(span * 16.0));
}

void QtCanvas::bezier(const std::array<Point, 4>& points, const Pen& pen) {
  if (!active_) return;
  QPainterPath path(QPointF(points[0].x, points[0].y));
  path.cubicTo(points[1].x, points[1].y, points[2].x, points[2].y, points[3].x, points[3].y);
  // The brush is non-solid, so the curve is only stroked, never filled.
  useShapeTools(pen, Brush{kWhite, false});
  painter_.drawPath(path);
}

void QtCanvas::text(Point origin, std::string_view utf8, const Font& font, const Color& color) {
  if (!active_ || utf8.empty()) return;
  useTextTools(font, color);
  const QFontMetrics metrics(painter_.font());
  // Qt places text by its baseline, so the top-left origin is moved down by the ascent of the font
  // just set.
  painter_.drawText(QPoint(origin.x, origin.y + metrics.ascent()), qtText(utf8));
}

void QtCanvas::textCentred(const Rect& box, std::string_view utf8, const Font& font,
                           const Color& color) {
  if (!active_ || utf8.empty()) return;
  useTextTools(font, color);
  painter_.drawText(QRect(box.left, box.top, box.width(), box.height()),
                    Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, qtText(utf8));
}

void QtCanvas::verticalText(Point origin, std::string_view utf8, const Font& font,
                            const Color& color) {
  if (!active_ || utf8.empty()) return;
  useTextTools(font, color);
  // Turned characters are drawn through a rotation, which must keep the text antialiased.
  painter_.setRenderHint(QPainter::Antialiasing, true);
  const int em = font.height;
  const double half = em / 2.0;
  int top = origin.y;
  for (const char32_t c : qtText(utf8).toUcs4()) {
    const QString glyph = QString::fromUcs4(&c, 1);
    // Each character gets an em square whose right edge is origin.x, stacked downward from
    // origin.y.
    const QRectF cell(origin.x - em, top, em, em);
    const VerticalPlacement placement = verticalPlacement(c);
    constexpr int kFlags = Qt::AlignCenter | Qt::TextDontClip;
    if (placement.form == VerticalForm::Rotated) {
      painter_.save();
      painter_.translate(cell.center());
      painter_.rotate(90.0);
      // After translating to the cell centre and rotating, this square is centred on the origin,
      // so the turned glyph stays in its cell.
      painter_.drawText(QRectF(-half, -half, em, em), kFlags, glyph);
      painter_.restore();
    } else {
      const PixelOffset shift = verticalShift(placement, em);
      // Upright characters are drawn in the cell moved by the offset verticalShift gives for their
      // placement.
      painter_.drawText(cell.translated(shift.dx, shift.dy), kFlags, glyph);
    }
    top += em;
  }
  // Back to aliased, as begin set, so later shapes keep their hard edges.
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void QtCanvas::blitGlyph(const GlyphSheet& sheet, const GlyphCell& cell, Point dest) {
  if (!active_ || sheet.empty() || cell.width <= 0 || cell.height <= 0) return;
  painter_.drawImage(
      QPoint(dest.x, dest.y), sheet.image(),
      QRect(cell.column * cell.width, cell.row * cell.height, cell.width, cell.height));
}

void QtCanvas::blitGlyphScaled(const GlyphSheet& sheet, const GlyphCell& cell, const Rect& dest) {
  if (!active_ || sheet.empty() || cell.width <= 0 || cell.height <= 0 || dest.empty()) return;
  // A squeezed glyph keeps its strokes legible when the pixels are averaged, not dropped.
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter_.drawImage(
      QRect(dest.left, dest.top, dest.width(), dest.height()), sheet.image(),
      QRect(cell.column * cell.width, cell.row * cell.height, cell.width, cell.height));
  // Turned off again so unscaled blits after this keep their exact pixels.
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void QtCanvas::polygon(std::span<const Point> corners, const Pen& pen, const Brush& brush) {
  if (!active_ || corners.empty()) return;
  QPolygon shape;
  shape.reserve(static_cast<int>(corners.size()));
  for (const Point& p : corners)
    shape << QPoint(p.x, p.y);
  useShapeTools(pen, brush);
  // Qt closes the polygon from the last corner back to the first.
  painter_.drawPolygon(shape);
}

void QtCanvas::setClip(std::optional<Rect> box) {
  if (!active_) return;
  // Back to the caller's clip first, set in the coordinates it was taken in.
  const QTransform current = painter_.worldTransform();
  // The caller's clip region was captured under its base transform, so it is restored under that
  // transform before the current one returns.
  painter_.setWorldTransform(baseTransform_);
  if (baseClip_) {
    painter_.setClipRegion(*baseClip_);
  } else {
    painter_.setClipping(false);
  }
  painter_.setWorldTransform(current);
  // The new box is in current (translated) coordinates and is intersected with the caller's clip
  // when one existed; nullopt leaves only the caller's clip, and a negative width or height
  // becomes 0.
  if (box) {
    painter_.setClipRect(
        QRect(box->left, box->top, std::max(0, box->width()), std::max(0, box->height())),
        baseClip_ ? Qt::IntersectClip : Qt::ReplaceClip);
  }
}

void QtCanvas::translate(int dx, int dy) {
  if (!active_) return;
  // Translations add up and are undone only by the destructor's restore.
  painter_.translate(dx, dy);
}

}  // namespace kanata
