#pragma once
// One note object of the editing grid as the pane handles it: its event, sub-note and row, its
// rectangle, and its hit, handle and drawing rules. Trackers are cheap views made on the fly
// from the document's note objects; they are valid until the document changes.

#include <QPoint>
#include <optional>

#include "app/grid/grid_geometry.h"
#include "document/kanata_doc.h"

class QPainter;

namespace kanata {

class CkanataRectTracker {
 public:
  CkanataRectTracker(const ScoreEvent& event, const NoteObject& object);

  const ScoreEvent& event() const { return *event_; }
  NoteRef ref() const { return ref_; }
  int32_t row() const { return row_; }
  const GridRect& rect() const { return rect_; }

  // Ellipse events narrower than 14 px are hit 7 px either side of their left edge.
  bool hit(GridPoint p) const { return hitRect(*event_, rect_).contains(p); }
  GridHit handleAt(GridPoint p) const { return handleTest(*event_, ref_.subNote, rect_, p); }
  void draw(QPainter& painter, bool selected, QPoint offset) const;

 private:
  const ScoreEvent* event_;
  NoteRef ref_;
  int32_t row_;
  GridRect rect_;
};

// The first note object in list order that p hits; objects without a row are never hit.
std::optional<CkanataRectTracker> trackerAt(const CkanataDoc& doc, GridPoint p);

}  // namespace kanata
