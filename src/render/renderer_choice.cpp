/*
 * Chooses the notation family that draws a track from the notation kind the track shows, with a
 * table lookup and range checks.
 */
#include "render/renderer_choice.h"

#include <array>

#include "instruments/catalogue.h"

namespace kanata {
namespace {

// Indexed by the kind whose notation a track shows, 0..14.
constexpr std::array<NotationFamily, 15> kFamilyByKind{
    NotationFamily::Shakuhachi, NotationFamily::Shinobue,     NotationFamily::Shamisen,
    NotationFamily::Koto,       NotationFamily::Koto,         NotationFamily::Taishogoto,
    NotationFamily::Sanshin,    NotationFamily::Wadaiko,      NotationFamily::Narimono,
    NotationFamily::Biwa,       NotationFamily::Hichiriki,    NotationFamily::Ryuteki,
    NotationFamily::Sho,        NotationFamily::WesternStaff, NotationFamily::Lyrics,
};

}  // namespace

std::optional<NotationFamily> stripFamily(const Track& track, bool withWesternStaff) {
  // The stored kind is checked against kMaxInstrumentKind before notationKind reads the track.
  if (track.kind < 0 || track.kind > kMaxInstrumentKind) return std::nullopt;
  const NotationKind shown = notationKind(track);
  // A shown kind outside the table's 15 entries yields no family rather than an out-of-range read.
  if (shown < 0 || static_cast<std::size_t>(shown) >= kFamilyByKind.size()) return std::nullopt;
  const NotationFamily family = kFamilyByKind[static_cast<std::size_t>(shown)];
  // Without the Western staff renderer, a track needing it gets no family at all, not a fallback.
  if (family == NotationFamily::WesternStaff && !withWesternStaff) return std::nullopt;
  return family;
}

}  // namespace kanata
