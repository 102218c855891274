#pragma once
// Seeded random scores for round-trip tests and benchmarks.

#include <cstdint>
#include <span>
#include <vector>

#include "core/score.h"

namespace kanata::testing {

struct GeneratorOptions {
  std::vector<Track> tracks;
  int eventsPerTrack = 40;
  bool multiLineTexts = true;  // comments and lyrics with CR LF line breaks
  // Note items as a score written in the editor holds them, one after another: rests, notes
  // within each layout's ranges, chords (groups stacked at one position), tuplets and long
  // notes. Otherwise every item field is anywhere from −1 to 99999, as in a crafted file.
  bool plausibleNotes = false;
};

// A score over the given tracks with every kind of record: tunings (free koto and 17-string
// tunings included), signatures, normal and folk-song tempos, repeats, note groups and tuplets,
// comments, breath marks, ties and lyrics. Texts hold no comma or line break in one-line fields.
Score generateScore(uint32_t seed, const GeneratorOptions& options);

// Tracks of every kind: 0..13 and kind 15 shown as shamisen (15 tracks).
std::vector<Track> tracksOfEveryKind();
// Lyrics, the koto family and kind 15 shown as either koto.
std::vector<Track> lyricsAndKotoTracks();

}  // namespace kanata::testing
