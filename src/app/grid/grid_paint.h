#pragma once
// Drawing the editing grid: row bands, row and beat lines, the note objects and the insertion
// column, for one area of the pane. The pane calls it for what needs repainting, and once per
// drag for the backdrop the dragged notes move over.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <span>

#include "app/grid/grid_geometry.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"

class QPainter;

namespace kanata {

// Windows RGB values 0xBBGGRR, here as red, green, blue.
inline constexpr QRgb kGridRowLine = 0xBAD2F2;  // 0xF2D2BA
inline constexpr QRgb kGridBeatLine = 0xE0E0E0;
inline constexpr QRgb kNoteColour = 0x8080FF;          // 0xFF8080
inline constexpr QRgb kInsertColumnColour = 0xFF0000;  // 0x0000FF
inline constexpr QRgb kLengthLabelColour = 0xFF8080;   // 0x8080FF

// What the grid shows: the document, its selection, and the scroll offset (document point =
// pane point + offset).
struct GridScene {
  const CkanataDoc& doc;
  const EditSelection& selection;
  QPoint offset;
  int64_t contentWidth = 0;
};

// Rows, lines, note objects (except those in `hidden`, sorted, which a drag draws itself) and
// the insertion column inside `area` (pane coordinates).
void paintGrid(QPainter& painter, const GridScene& scene, const QRect& area,
               std::span<const NoteRef> hidden = {});

// One note object at rect (document coordinates), selected or not, as a rectangle or, for
// narimono strokes, comments and breath marks, a 14-px ellipse.
void paintNoteObject(QPainter& painter, const GridRect& rect, bool ellipse, bool selected,
                     QPoint offset);

// A pane rectangle for a document one, clamped to the int range a widget works in.
QRect paneRect(const GridRect& rect, QPoint offset);

}  // namespace kanata
