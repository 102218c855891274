#pragma once
// Which string a converted note is written on, for the three-string targets: the shamisen
// (open strings first, then the string nearest the hand that the chord does not use yet) and
// the sanshin (open strings first, then the source's string, then the highest string).

#include <array>
#include <cstdint>
#include <optional>

#include "core/score.h"
#include "instruments/convert_source.h"
#include "instruments/pitch.h"

namespace kanata {

// Per string 1..3 (index 0..2).
using StringFlags = std::array<bool, 3>;
using StringCounts = std::array<int32_t, 3>;

struct StringChoice {
  int32_t string = 0;    // 1..3
  int32_t position = 0;  // semitones above the open string
  StringFlags usable{};  // the strings that can play the pitch at all
  bool operator==(const StringChoice&) const = default;
};

// The shamisen string for pitch p. hand is the position of the previous event's first note;
// counts are the first notes of the pending chord on each string. sourceString (1..3, or 0)
// is the string a shamisen or sanshin source wrote; it is kept when playable, unless an open
// string decided. nullopt when no string reaches p within positions 0..24.
std::optional<StringChoice> chooseShamisenString(const TuningEntry& tuning, PitchNumber p,
                                                 int32_t sourceString, int32_t hand,
                                                 const StringCounts& counts);

// The sanshin string for pitch p: 男絃 and 中絃 reach positions 0..19, 女絃 0..24.
std::optional<StringChoice> chooseSanshinString(const TuningEntry& tuning, PitchNumber p,
                                                int32_t sourceString);

// The technique and finger a shamisen item takes from its source (copied from a shamisen,
// mapped from a sanshin, none from any other instrument), and the same for a sanshin item.
struct TechniqueAndFinger {
  int32_t technique = 0;
  int32_t finger = 0;
  bool operator==(const TechniqueAndFinger&) const = default;
};
TechniqueAndFinger shamisenTechnique(const SourceNote& note);
TechniqueAndFinger sanshinTechnique(const SourceNote& note);

// The source string a shamisen or sanshin note wrote, or 0 for any other source.
int32_t sourceStringOf(const SourceNote& note);

}  // namespace kanata
