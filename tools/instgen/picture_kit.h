#pragma once
// What the instrument pictures are drawn with: a transparent 220 × 60 picture, bamboo and wood
// shaded as round or flat bodies, holes, strings laid on exact pixel rows, and the marks' places
// turned into the middle of the pixel a mark centres on.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include "picture_palette.h"
#include "render/kit/canvas.h"

namespace kanata::instgen {

// A transparent picture of the diagram's size, ARGB32 premultiplied while it is painted.
QImage blankPicture();

// Where a mark of size s with its corner at corner centres, in painter units (the middle of
// its centre pixel).
QPointF markMiddle(Point corner, int size);

QColor ink(uint32_t argb);

// A round body lying along x (a tube, a neck): lit from above, darker at its edges.
void paintTube(QPainter& painter, const QRectF& body, const QColor& base);
// A flat body seen from above (a board, a box): a soft top-to-bottom shading and an outline.
void paintBoard(QPainter& painter, const QRectF& body, const QColor& base, double radius);
// A bamboo node across a tube at x: a darker band with a lit edge.
void paintNode(QPainter& painter, const QRectF& body, double x);
// A binding of bark or thread across a tube from x0 to x1.
void paintBinding(QPainter& painter, const QRectF& body, double x0, double x1,
                  const QColor& colour);
// A finger hole centred on middle; back holes are drawn lighter inside a dashed ring.
void paintHole(QPainter& painter, QPointF middle, double radius);
void paintBackHole(QPainter& painter, QPointF middle, double radius);
// A string on pixel row y from x0 to x1, one pixel high in the string colour.
void paintString(QPainter& painter, double x0, double x1, int y);

}  // namespace kanata::instgen
