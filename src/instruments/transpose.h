#pragma once
// Transposition: every note of a track moved by a number of semitones, in place. A note stores
// a position on its instrument, so moving it means finding the position that sounds the moved
// pitch: another hole, string or press. Either every note moves or none does.

#include <cstdint>
#include <optional>

#include "core/note_item.h"
#include "core/score.h"

namespace kanata {

// The item a note of the track becomes when moved by `steps` semitones under the tuning, or
// nullopt when the instrument has no written form for the moved pitch (and for kinds that are
// never transposed). A rest keeps its value; signs that do not sound (koto codes above 50, biwa
// ハタキ and カラ撥, hichiriki and ryuteki kana, sho chords, 引 and the silent pipes) are
// returned unchanged.
std::optional<NoteItem> transposeItem(const Track& track, const TuningEntry& tuning,
                                      const NoteItem& item, int32_t steps);

// The check pass: whether every note of the track has a written form after the move.
bool canTranspose(const Score& score, int32_t track, int32_t steps);

// The write pass: moves every note of the track. Run it only after canTranspose agreed; a note
// without a written form would be left as it is.
void applyTransposition(Score& score, int32_t track, int32_t steps);

}  // namespace kanata
