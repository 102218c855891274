#pragma once
// A sub-note of the source track as conversion reads it: its pitch under the source tuning, or
// a rest, together with the fields a target of the same family takes over.

#include <cstdint>
#include <optional>

#include "core/note_item.h"
#include "core/score.h"
#include "instruments/catalogue.h"
#include "instruments/pitch.h"

namespace kanata {

struct SourceNote {
  bool rest = false;
  PitchNumber pitch = 0;  // meaningful only when not a rest
  NotationKind kind = 0;  // the source track's notation
  int32_t string = 0;     // shamisen and sanshin sources: the string written, else 0
  int32_t technique = 0;  // shamisen, sanshin, koto and taishogoto sources
  int32_t finger = 0;     // shamisen, sanshin and taishogoto sources
  int32_t grace = 0;      // shinobue sources
};

// The tuning a track's notes are read under: its first tuning entry, or an empty entry for a
// track that has none.
TuningEntry trackTuning(const Score& score, int32_t track);

// The source note an item of the track stands for. nullopt when it has no pitch to carry over:
// a sign rather than a sound (koto codes above 50, biwa ハタキ and カラ撥, hichiriki and ryuteki
// kana rows, sho 引 and the silent pipes 毛 and 也), a value or tuning outside the tables, or an
// item that is not of the track's layout.
std::optional<SourceNote> readSourceNote(const Track& track, const TuningEntry& tuning,
                                         const NoteItem& item);

}  // namespace kanata
