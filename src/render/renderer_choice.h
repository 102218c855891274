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
  WesternStaff,
};
inline constexpr std::size_t kNotationFamilyCount = 14;

// The family that draws track's screen strip: kinds 0 to 14 each their own (3 and 4 both koto),
// kind 15 by the notation it shows (koto for sub-kinds 3 and 4, otherwise shamisen). The Western
// staff only where the view has that renderer (withWesternStaff); none for kinds outside 0..15.
std::optional<NotationFamily> stripFamily(const Track& track, bool withWesternStaff);

}  // namespace kanata
