#include "render/families/koto_cells.h"

#include "render/kit/glyph_sheet_ids.h"

namespace kanata {
namespace {

constexpr int kPressForms = 4;
constexpr int kTenthString = 10;
// Strings 11 to 17 of the 17-string koto are the digits after the thirteen names.
constexpr int kDigitShift = 2;

struct GlissandoRange {
  int32_t first;
  int32_t startColumn;  // the top string's stand-in, if any
};
// 裏連 (41 to 57) and 流爪 (61 to 77) starting on the top string write サ and カ; 引連 (81 to
// 97) writes the string.
constexpr GlissandoRange kGlissandi[] = {{40, 13}, {60, 14}, {80, -1}};
constexpr int32_t kGlissandoSpan = 17;

}  // namespace

KotoInstrument kotoInstrument(const Track& track) {
  return {track.kind == kKindKoto17 || (track.kind == kKindLyricsPitch && track.subKind == 4)};
}

std::optional<Point> kotoStringCell(KotoInstrument koto, int32_t string, int32_t raise) {
  if (string < 1 || string > koto.topString() || raise < 0 || raise >= kPressForms) {
    return std::nullopt;
  }
  const int column = koto.seventeen && string > kTenthString ? string + kDigitShift : string - 1;
  return Point{column, raise};
}

std::optional<Point> kotoSignCell(int32_t code) {
  if (code >= 51 && code <= 56) return Point{code - 44, kKotoMarkRow};
  if (code == 57 || code == 58) return Point{code - 42, kKotoMarkRow};
  return std::nullopt;
}

std::optional<Point> kotoTechniqueCell(int32_t technique) {
  if (technique == 1 || technique == 2) return Point{technique + 4, kKotoMarkRow};
  if (technique >= 3 && technique <= 6) return Point{technique + 14, kKotoMarkRow};
  return std::nullopt;
}

std::optional<KotoGlissando> kotoGlissando(KotoInstrument koto, const KotoItem& item) {
  for (const GlissandoRange& range : kGlissandi) {
    const int32_t end = item.glissando - range.first;
    if (end < 1 || end > kGlissandoSpan) continue;
    KotoGlissando g{end, kotoStringCell(koto, item.string, item.raise),
                    kotoStringCell(koto, end, 0)};
    if (range.startColumn >= 0 && item.string == koto.topString()) {
      g.startCell = Point{range.startColumn, kKotoMarkRow};
    }
    return g;
  }
  return std::nullopt;
}

static_assert(kKotoSheet.rows == kKotoMarkRow + 1);

}  // namespace kanata
