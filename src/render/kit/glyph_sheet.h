#pragma once
// A family's pre-drawn glyphs: one PNG resource of equal cells, kept with premultiplied alpha
// so a blit is one source-over composition.

#include <QImage>

#include "render/kit/canvas.h"

namespace kanata {

class GlyphSheet {
 public:
  GlyphSheet() = default;
  // Loads ":/glyphs/<resourceId>.png". A sheet that is missing or does not decode stays empty
  // and blits from it draw nothing.
  static GlyphSheet load(int resourceId);
  // A sheet from a picture already in memory (a generated or test sheet); a null image gives
  // an empty sheet.
  static GlyphSheet fromImage(const QImage& image, int resourceId = 0);

  int resourceId() const { return resourceId_; }
  bool empty() const { return image_.isNull(); }
  const QImage& image() const { return image_; }
  // The box, in the cell's own coordinates, of the cell's pixels that carry ink (alpha above
  // zero); empty for a blank cell, a cell outside the picture or an empty sheet.
  Rect inkBox(const GlyphCell& cell) const;
  // The same, of the cell's pixels within part (in the cell's own coordinates) only.
  Rect inkBox(const GlyphCell& cell, const Rect& part) const;

 private:
  int resourceId_ = 0;
  QImage image_;
};

}  // namespace kanata
