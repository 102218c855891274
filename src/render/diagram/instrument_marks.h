#pragma once
// What the instrument diagram marks on its picture for each note that sounds: the closed and
// half-closed holes and the register of the flutes, string and stop of the lutes, string and
// press of the koto, the key of the taishogoto, the spot struck on the drums, the pipes of the
// sho. UI-free: the marks are Canvas calls, so a RecordingCanvas shows exactly what is drawn.

#include <cstdint>
#include <optional>
#include <span>

#include "core/score.h"
#include "render/kit/canvas.h"

namespace kanata {

// One sounding note as playback and the audition report it: A and B are the values handed to
// NotePitch for the kind (a shakuhachi's note and variant, a koto's string and raise, a sho's
// note and chord …); code is the note's own fingering code, or 0.
struct SoundingEntry {
  int32_t a = 0;
  int32_t b = 0;
  int32_t code = 0;
  bool operator==(const SoundingEntry&) const = default;
};

// The A of a rest: such an entry draws nothing.
inline constexpr int32_t kSilentEntry = -1;

// The picture resource of an instrument kind; none for kinds 13 to 15 and unknown kinds.
std::optional<int> instrumentPictureId(InstrumentKind kind);

// The marks of one entry on the picture of track's kind, drawn over whatever is there.
void drawInstrumentMarks(Canvas& canvas, const Track& track, const SoundingEntry& entry);
// Every entry in order, so that later notes draw over earlier ones, texts included.
void drawInstrumentMarks(Canvas& canvas, const Track& track,
                         std::span<const SoundingEntry> entries);

}  // namespace kanata
