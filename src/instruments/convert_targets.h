#pragma once
// The item a source note becomes on each target instrument. The shamisen's string depends on
// the notes around it (see convert_strings.h and convert_group.h); every other target needs
// only its tuning.

#include <optional>

#include "core/note_item.h"
#include "core/score.h"
#include "instruments/catalogue.h"
#include "instruments/convert_source.h"
#include "instruments/convert_strings.h"

namespace kanata {

// The target's item for a sounding source note, or nullopt when the target cannot write its
// pitch. Not for a shamisen target, nor for kinds that are never conversion targets.
std::optional<NoteItem> convertNote(NotationKind target, const TuningEntry& tuning,
                                    const SourceNote& note);

// The target's rest, with the fields it takes over from the source.
NoteItem restItem(NotationKind target, const SourceNote& note);

// The written form a shakuhachi note takes when the program picks it: 呂音 ウ / 乙音 ウ for 8,
// 甲音 ロ メリ for 13, 甲音 ロ for 14, else the main form.
int32_t shakuhachiVariantFor(int32_t note);

// A shamisen note on the chosen string.
ShamisenItem shamisenItem(const StringChoice& choice, const SourceNote& note);

}  // namespace kanata
