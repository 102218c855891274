#pragma once
// The units of the time axis and the small pieces of arithmetic every walker of the score shares:
// measure lengths, where the song ends, how far views draw, tuplet timing and milliseconds.

#include <cstdint>
#include <span>

#include "core/score.h"

namespace kanata {

inline constexpr Tick kTicksPerQuarter = 8;
inline constexpr Tick kTicksPerWhole = 32;
inline constexpr int32_t kScreenPixelsPerTick = 6;
inline constexpr int32_t kPagePixelsPerTick = 8;
// Room drawn after the music: five 4/4 measures.
inline constexpr Tick kDrawExtentMargin = 160;
inline constexpr int32_t kDefaultTempo = 120;
// One Tick lasts kTickMsTimesTempo / tempo ms (60000 ms a minute, 8 Ticks a quarter); a note
// sounds for kSoundingMsTimesTempo / tempo ms of each of its Ticks, leaving a short gap.
inline constexpr int64_t kTickMsTimesTempo = 7500;
inline constexpr int64_t kSoundingMsTimesTempo = 7000;

// The signatures the file reader accepts: numerator 1..32, denominator 1, 2, 4, 8, 16 or 32.
bool isValidSignature(int32_t numerator, int32_t denominator);

// numerator × 32 / denominator Ticks. Any other signature than the valid ones counts as 4/4, so
// no caller divides by zero, steps by zero or leaves 32 bits.
Tick measureLength(int32_t numerator, int32_t denominator);

// The later of the last event's pos (0 without events) and the end of the last repeat entry.
// "Last" means last in the list, which is ordered by pos. Saturates instead of overflowing.
Tick songEnd(const EventList& events, std::span<const RepeatEntry> repeats);
Tick songEnd(const Score& score);

// SongEnd rounded toward zero to a multiple of 32, plus kDrawExtentMargin: how far views draw
// and where the measure walk stops. Saturates instead of overflowing.
Tick drawExtent(Tick songEndTick);
Tick drawExtent(const Score& score);

// Screen columns: x = Tick × 6 − scroll; a column shows Tick (x + scroll) / 6.
constexpr int64_t screenX(Tick tick, int64_t scroll) {
  return int64_t{tick} * kScreenPixelsPerTick - scroll;
}
constexpr int64_t tickAtScreenX(int64_t x, int64_t scroll) {
  return (x + scroll) / kScreenPixelsPerTick;
}

// ticks × 7500 / tempo ms, the time a run of that many Ticks takes. A non-positive tempo (the
// reader never yields one) counts as 120.
int64_t ticksToMs(int64_t ticks, int32_t tempo);

// Sub-note i of a note group starts at pos + len × i / count and lasts len / count Ticks, both
// truncating; a count below 1 counts as 1. Results saturate to the Tick range.
Tick subNoteStart(const ScoreEvent& group, int32_t i);
Tick subNoteLength(const ScoreEvent& group);
// The same in milliseconds at a tempo: sub-note i starts (len × i / count) × 7500 / tempo ms
// after the group and sounds (len / count) × 7000 / tempo ms. len is a parameter because
// playback lengthens some notes before timing them.
int64_t subNoteDelayMs(Tick len, int32_t count, int32_t i, int32_t tempo);
int64_t subNoteSoundingMs(Tick len, int32_t count, int32_t tempo);

// Length in Ticks of a new tuplet of n sub-notes, given the editing view's current note length:
// triplets span 4, 8 or 16 Ticks, quintuplets and sextuplets 8 or 16. Any other n is a plain
// group and keeps the current length.
Tick tupletLength(int32_t n, Tick currentLength);

}  // namespace kanata
