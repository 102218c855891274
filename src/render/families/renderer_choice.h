#pragma once
// Which notation family draws a track: one rule for both views and the image export.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/score.h"

namespace kanata {

enum class NotationFamily : uint8_t {
  Shakuhachi,
  Shinobue,
  Shamisen,
  Koto,
  Taishogoto,
  Sanshin,
  Wadaiko,
  Narimono,
  Biwa,
  Hichiriki,
  Ryuteki,
  Sho,
  Lyrics,
  WesternStaff,  // stays last: the count follows it
};
inline constexpr std::size_t kNotationFamilyCount =
    static_cast<std::size_t>(NotationFamily::WesternStaff) + 1;

// The family that draws track's screen strip: the family table's row that lists the notation the
// track shows (kinds 0 to 14 their own, 3 and 4 both koto; kind 15 koto for sub-kinds 3 and 4,
// otherwise shamisen). The Western staff only where the view has that renderer
// (withWesternStaff); none for kinds outside 0..15.
std::optional<NotationFamily> stripFamily(const Track& track, bool withWesternStaff);

}  // namespace kanata
