#pragma once
// Where an instrument without a PitchValue rule writes a pitch: the koto's strings and presses,
// the biwa's frets and presses, the hichiriki's and ryuteki's holes and the sho's single pipes.
// Conversion and transposition search alike.

#include <cstdint>
#include <optional>

#include "core/score.h"
#include "instruments/catalogue.h"
#include "instruments/pitch.h"

namespace kanata {

struct KotoPlace {
  int32_t string = 0;
  int32_t raise = 0;
  bool operator==(const KotoPlace&) const = default;
};
// The highest string (koto or 17-string koto, `kind` 3 or 4) whose open pitch lies at most
// three semitones below p, pressed up to p.
std::optional<KotoPlace> findKotoPlace(const TuningEntry& tuning, NotationKind kind, PitchNumber p);

struct BiwaPlace {
  int32_t fret = 0;
  int32_t press = 0;  // シメ
  int32_t string = 0;
  bool operator==(const BiwaPlace&) const = default;
};
// The last fret 1..5 of the highest string group whose pitch lies at most seven presses below
// p. Open strings are never chosen.
std::optional<BiwaPlace> findBiwaPlace(const TuningEntry& tuning, PitchNumber p);

struct WindHole {
  int32_t hole = 0;
  int32_t lowered = 0;  // semitones of half-holing: the item's sign
  bool operator==(const WindHole&) const = default;
};
// The lowest hichiriki hole that reaches p, lowered by at most two semitones.
std::optional<WindHole> findHichirikiHole(PitchNumber p);
// The lowest ryuteki hole that reaches p; only 五, 中 and 下 (of either octave) may be lowered,
// by one semitone.
std::optional<WindHole> findRyutekiHole(PitchNumber p);

// The sho single pipe (乞 … 千) sounding p.
std::optional<int32_t> findShoPipe(PitchNumber p);

}  // namespace kanata
