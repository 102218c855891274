#pragma once
// The notes a player of one track is expected to play, from the same schedule playback builds:
// the note rules with the tuning in force, repeats unrolled, a practice range cut as playback
// cuts it. Notes struck together or in a quick run (a chord, a stroke across strings, a grace
// note and its note, a glissando) are one expected note, and the pitches a note's bends reach
// (presses, slides, meri and kari) count as its pitch as well.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/score.h"

namespace kanata::listen {

struct ExpectedNote {
  Tick tick = 0;                     // where the note is written
  int32_t measure = 0;               // as the ruler numbers them, from 0
  int32_t beat = 1;                  // from 1 within the measure
  std::string written;               // the row's label, as the grid writes the note
  int64_t ms = 0;                    // when it starts at the written tempo, from the range's start
  int64_t lengthMs = 0;              // how long it sounds at the written tempo
  int32_t midi = 0;                  // the note struck (of notes heard as one, the longest)
  std::vector<int32_t> targetCents;  // every pitch heard as right, in cents (MIDI × 100)
};

struct ExpectedRange {
  Tick from = 0;
  std::optional<Tick> to;  // the first Tick not played; none: to the song end
};

// Failure 623 for a track that sounds no pitched note in the range (a percussion track, a lyrics
// track, an empty range); 622 for a track the score does not have.
Result<std::vector<ExpectedNote>> expectedNotes(const Score& score, int32_t track,
                                                const ExpectedRange& range);

// The Tick the player is at when they are writtenMs into the range: the note sounding then.
Tick tickAtWrittenMs(std::span<const ExpectedNote> expected, int64_t writtenMs);

// Whether a kind's notes have pitches a listener can follow (the drums have none).
bool isListenableKind(InstrumentKind kind);

}  // namespace kanata::listen
