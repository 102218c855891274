#pragma once
// Names for the notation kinds that conversion and transposition treat one by one. The values
// are the instrument kinds of the catalogue.

#include "instruments/catalogue.h"

namespace kanata::kinds {

inline constexpr NotationKind kShakuhachi = 0;
inline constexpr NotationKind kShinobue = 1;
inline constexpr NotationKind kShamisen = 2;
inline constexpr NotationKind kKoto = 3;
inline constexpr NotationKind kKoto17 = 4;
inline constexpr NotationKind kTaishogoto = 5;
inline constexpr NotationKind kSanshin = 6;
inline constexpr NotationKind kWadaiko = 7;
inline constexpr NotationKind kNarimono = 8;
inline constexpr NotationKind kBiwa = 9;
inline constexpr NotationKind kHichiriki = 10;
inline constexpr NotationKind kRyuteki = 11;
inline constexpr NotationKind kSho = 12;
inline constexpr NotationKind kStaff = 13;

}  // namespace kanata::kinds
