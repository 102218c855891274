/*
 * Scans the family table for the first row listing the track's shown notation. A match in the
 * Western-staff row yields none when the view lacks that renderer, rather than searching further
 * rows.
 */
#include "render/families/renderer_choice.h"

#include <algorithm>

#include "instruments/catalogue.h"
#include "render/families/notation_families.h"

namespace kanata {

std::optional<NotationFamily> stripFamily(const Track& track, bool withWesternStaff) {
  if (track.kind < 0 || track.kind > kMaxInstrumentKind) return std::nullopt;
  const NotationKind shown = notationKind(track);
  for (const NotationFamilyRow& row : notationFamilies()) {
    if (std::find(row.kinds.begin(), row.kinds.end(), shown) == row.kinds.end()) continue;
    if (row.family == NotationFamily::WesternStaff && !withWesternStaff) return std::nullopt;
    return row.family;
  }
  return std::nullopt;
}

}  // namespace kanata
