/*
 * Builds the item a source note becomes on each target. Targets written in one row of values
 * (shakuhachi, shinobue, taishogoto, staff) use pitchValue, bounded by a top value per instrument.
 * The koto, biwa, winds and sho use the searches of convert_search, and the sanshin uses
 * chooseSanshinString. Shamisen items are built by shamisenItem from a StringChoice made
 * elsewhere; convertNote has no case for the shamisen, so such a call returns nullopt. Technique,
 * finger and grace are carried over only when the source is of the same instrument or family, and
 * restItem writes every rest with the value -1.
 */
#include "instruments/convert_targets.h"

#include "instruments/convert_search.h"

namespace kanata {
namespace {

constexpr int32_t kShakuhachiTop = 31;
constexpr int32_t kShinobueTop = 35;
constexpr int32_t kTaishogotoTop = 33;
constexpr int32_t kStaffTop = 35;
constexpr int32_t kSoundingHole = 1;
constexpr int32_t kKanaOrRest = 2;
constexpr int32_t kSinglePipe = 1;
constexpr int32_t kShamisenRestString = 2;
constexpr int32_t kSanshinRestString = 1;
constexpr int32_t kBiwaExtent = 1;

bool isKotoFamily(NotationKind kind) {
  return kind == kKindKoto || kind == kKindKoto17;
}

// The note value PitchValue gives p on an instrument written in one row of values 0..top.
std::optional<int32_t> valueWithin(const TuningEntry& tuning, NotationKind kind, PitchNumber p,
                                   int32_t top) {
  // String 0 selects the single row of these instruments.
  const std::optional<int32_t> value = pitchValue(tuning, kind, p, 0);
  if (!value || *value < 0 || *value > top) return std::nullopt;
  return value;
}

std::optional<NoteItem> sanshinNote(const TuningEntry& tuning, const SourceNote& note) {
  const auto choice = chooseSanshinString(tuning, note.pitch, sourceStringOf(note));
  if (!choice) return std::nullopt;
  const TechniqueAndFinger tf = sanshinTechnique(note);
  return SanshinItem{choice->position, 0, choice->string, tf.technique, tf.finger, 0};
}

}  // namespace

std::optional<NoteItem> convertNote(NotationKind target, const TuningEntry& tuning,
                                    const SourceNote& note) {
  const PitchNumber p = note.pitch;
  switch (target) {
    case kKindShakuhachi: {
      const auto value = valueWithin(tuning, target, p, kShakuhachiTop);
      if (!value) return std::nullopt;
      return ShakuhachiItem{*value, shakuhachiVariantFor(*value), 0};
    }
    case kKindShinobue: {
      const auto value = valueWithin(tuning, target, p, kShinobueTop);
      if (!value) return std::nullopt;
      // A grace is only carried from a shinobue source; any other source gives 0.
      return ShinobueItem{*value, note.kind == kKindShinobue ? note.grace : 0, 0};
    }
    case kKindKoto:
    case kKindKoto17: {
      const auto place = findKotoPlace(tuning, target, p);
      if (!place) return std::nullopt;
      return KotoItem{
          place->string, place->raise, isKotoFamily(note.kind) ? note.technique : 0, 0, {}};
    }
    case kKindTaishogoto: {
      const auto value = valueWithin(tuning, target, p, kTaishogotoTop);
      if (!value) return std::nullopt;
      // Finger and technique carry over only from another taishogoto.
      if (note.kind != kKindTaishogoto) return TaishogotoItem{*value, 0, 0};
      return TaishogotoItem{*value, note.finger, note.technique};
    }
    case kKindSanshin:
      return sanshinNote(tuning, note);
    case kKindBiwa: {
      const auto place = findBiwaPlace(tuning, p);
      if (!place) return std::nullopt;
      return BiwaItem{place->fret, place->press, place->string, 0, 0, kBiwaExtent};
    }
    case kKindHichiriki:
    case kKindRyuteki: {
      const auto hole = target == kKindHichiriki ? findHichirikiHole(p) : findRyutekiHole(p);
      if (!hole) return std::nullopt;
      // The hole is written with the sounding role, and the half-holing found by the search
      // becomes the item's sign.
      return GagakuWindItem{kSoundingHole, hole->hole, hole->lowered, 0};
    }
    case kKindSho: {
      const auto pipe = findShoPipe(p);
      if (!pipe) return std::nullopt;
      return ShoItem{kSinglePipe, *pipe, 0};
    }
    case kKindWesternStaff: {
      const auto value = valueWithin(tuning, target, p, kStaffTop);
      if (!value) return std::nullopt;
      return StaffItem{*value};
    }
    default:
      // The shamisen, the wadaiko, the narimono and any unknown kind end here.
      return std::nullopt;
  }
}

NoteItem restItem(NotationKind target, const SourceNote& note) {
  switch (target) {
    case kKindShakuhachi:
      // -1 is the rest value that readSourceNote tests for.
      return ShakuhachiItem{-1, 0, 0};
    case kKindShinobue:
      return ShinobueItem{-1, note.kind == kKindShinobue ? note.grace : 0, 0};
    case kKindShamisen: {
      const TechniqueAndFinger tf = shamisenTechnique(note);
      // A shamisen rest is placed on string 2 and a sanshin rest on string 1, and both still take
      // the technique and finger from the source.
      return ShamisenItem{-1, kShamisenRestString, tf.technique, tf.finger, 0, 0};
    }
    case kKindKoto:
    case kKindKoto17:
      return KotoItem{-1, 0, isKotoFamily(note.kind) ? note.technique : 0, 0, {}};
    case kKindTaishogoto:
      if (note.kind != kKindTaishogoto) return TaishogotoItem{-1, 0, 0};
      return TaishogotoItem{-1, note.finger, note.technique};
    case kKindSanshin: {
      const TechniqueAndFinger tf = sanshinTechnique(note);
      return SanshinItem{-1, 0, kSanshinRestString, tf.technique, tf.finger, 0};
    }
    case kKindBiwa:
      return BiwaItem{-1, 0, 0, 0, 0, kBiwaExtent};
    case kKindHichiriki:
    case kKindRyuteki:
      // The wind rest uses the kana-or-rest role rather than the sounding role.
      return GagakuWindItem{kKanaOrRest, -1, 0, 0};
    case kKindSho:
      return ShoItem{kSinglePipe, -1, 0};
    default:
      // The staff, and any kind not listed above, gets a staff rest.
      return StaffItem{-1};
  }
}

int32_t shakuhachiVariantFor(int32_t note) {
  switch (note) {
    // Note values 8 and 14 take variant 1, and 13 takes variant 2.
    case 8:
    case 14:
      return 1;
    case 13:
      return 2;
    default:
      return 0;
  }
}

ShamisenItem shamisenItem(const StringChoice& choice, const SourceNote& note) {
  const TechniqueAndFinger tf = shamisenTechnique(note);
  // The position and string come from the choice, and the technique and finger come from the
  // source through shamisenTechnique.
  return ShamisenItem{choice.position, choice.string, tf.technique, tf.finger, 0, 0};
}

}  // namespace kanata
