/*
 * Finds where a target instrument writes a pitch by asking notePitch for each place on it and
 * testing whether that place reaches the pitch. The koto and biwa searches scan every place and
 * keep the last match, so the highest string wins. The wind and sho searches return the first
 * match in hole or pipe order. The winds and the sho have fixed pitches, so they are looked up
 * under an empty TuningEntry.
 */
#include "instruments/convert_search.h"

#include "instruments/tuning_tables.h"

namespace kanata {
namespace {

constexpr int32_t kKotoMaxRaise = 3;
constexpr int32_t kBiwaFirstFret = 1;
constexpr int32_t kBiwaLastFret = 5;
constexpr int32_t kBiwaMaxPress = 7;
constexpr int32_t kHichirikiMaxLowering = 2;
constexpr int32_t kShoFirstSoundingPipe = 2;  // 毛 and 也 below do not sound
constexpr int32_t kSinglePipe = 1;
constexpr int32_t kSoundingHole = 1;

// Wide arithmetic: a free koto tuning may put a string anywhere in the integer range.
bool withinAbove(PitchNumber low, int32_t reach, PitchNumber p) {
  // With low 100 and reach 3, p 100..103 is accepted. The 64-bit sum keeps low + reach from
  // wrapping when low is near the top of int32_t.
  return int64_t{low} <= p && p <= int64_t{low} + reach;
}

// The ryuteki holes 五, 中 and 下 may be half-holed by one semitone.
int32_t ryutekiLowering(int32_t hole) {
  // The pattern repeats every nine holes, so holes 3, 6, 7, 12, 15 and 16 give 1 and every other
  // hole gives 0.
  switch (hole % 9) {
    case 3:
    case 6:
    case 7:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

std::optional<KotoPlace> findKotoPlace(const TuningEntry& tuning, NotationKind kind,
                                       PitchNumber p) {
  std::optional<KotoPlace> found;
  for (int32_t n = 1; n <= tunedStringCount(kind); ++n) {
    const std::optional<PitchNumber> open = notePitch(tuning, kind, n, 0, 0);
    // The loop keeps going after a match, so a later (higher) string overwrites an earlier one.
    // Example: open pitch 60 and p 62 give raise 2.
    if (open && withinAbove(*open, kKotoMaxRaise, p)) found = KotoPlace{n, p - *open};
  }
  return found;
}

std::optional<BiwaPlace> findBiwaPlace(const TuningEntry& tuning, PitchNumber p) {
  std::optional<BiwaPlace> found;
  for (int32_t n = 1; n <= kBiwaStringCount; ++n) {
    for (int32_t f = kBiwaFirstFret; f <= kBiwaLastFret; ++f) {
      const std::optional<PitchNumber> low = notePitch(tuning, kKindBiwa, f, n, 0);
      // The last match wins: the highest string first, then its highest fret. press is p - low,
      // 0..7.
      if (low && withinAbove(*low, kBiwaMaxPress, p)) found = BiwaPlace{f, p - *low, n};
    }
  }
  return found;
}

std::optional<WindHole> findHichirikiHole(PitchNumber p) {
  const TuningEntry none;
  for (int32_t h = 0; h < kHichirikiHoleCount; ++h) {
    const std::optional<PitchNumber> top = notePitch(none, kKindHichiriki, h, kSoundingHole, 0);
    // Accepts p in top-2..top, and lowered is top - p (0..2). The first hole in index order is
    // returned.
    if (top && withinAbove(*top - kHichirikiMaxLowering, kHichirikiMaxLowering, p)) {
      return WindHole{h, *top - p};
    }
  }
  return std::nullopt;
}

std::optional<WindHole> findRyutekiHole(PitchNumber p) {
  const TuningEntry none;
  for (int32_t h = 0; h < kRyutekiHoleCount; ++h) {
    const std::optional<PitchNumber> top = notePitch(none, kKindRyuteki, h, kSoundingHole, 0);
    const int32_t lowering = ryutekiLowering(h);
    // A lowering of 0 turns the test into an exact match for the holes that cannot be half-holed.
    if (top && withinAbove(*top - lowering, lowering, p)) return WindHole{h, *top - p};
  }
  return std::nullopt;
}

std::optional<int32_t> findShoPipe(PitchNumber p) {
  const TuningEntry none;
  for (int32_t pipe = kShoFirstSoundingPipe; pipe < kShoPipeCount; ++pipe) {
    // A pipe without a pitch gives nullopt, which never equals p.
    if (notePitch(none, kKindSho, pipe, kSinglePipe, 0) == p) return pipe;
  }
  return std::nullopt;
}

}  // namespace kanata
