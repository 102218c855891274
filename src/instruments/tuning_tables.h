#pragma once
// The interval tables of every tuning and the fixed pitches of the wind instruments' holes and
// pipes, in semitones. A lookup outside a table gives an empty span or nullopt and never reads
// past an end: presets, strings and values come from files and may be anything.

#include <cstdint>
#include <optional>
#include <span>

#include "instruments/catalogue.h"

namespace kanata {

// The base of a tuning entry: semitones counted from A, 0..11.
inline constexpr int32_t kBaseCount = 12;
inline constexpr bool isValidBase(int32_t base) {
  return base >= 0 && base < kBaseCount;
}

inline constexpr int32_t kShakuhachiLengthCount = 20;
inline constexpr int32_t kShinobueKeyCount = 13;
inline constexpr int32_t kShamisenTuningCount = 5;
inline constexpr int32_t kKotoTuningCount = 12;
inline constexpr int32_t kKotoFreePreset = 11;
inline constexpr int32_t kKotoStringCount = 13;
inline constexpr int32_t kKoto17TuningCount = 2;
inline constexpr int32_t kKoto17FreePreset = 1;
inline constexpr int32_t kKoto17StringCount = 17;
inline constexpr int32_t kTaishogotoScaleCount = 4;
inline constexpr int32_t kSanshinTuningCount = 5;
inline constexpr int32_t kWadaikoDrumCount = 3;
inline constexpr int32_t kBiwaTuningCount = 3;
inline constexpr int32_t kBiwaStringCount = 4;
inline constexpr int32_t kHichirikiHoleCount = 9;
inline constexpr int32_t kRyutekiHoleCount = 18;
inline constexpr int32_t kShoPipeCount = 17;
inline constexpr int32_t kShoChordCount = 11;
inline constexpr int32_t kShoChordPipeSlots = 6;

// Shamisen (table C): 一の糸, 二の糸, 三の糸 above 一の糸. Empty outside 0..4.
std::span<const int32_t> shamisenIntervals(int32_t preset);
// Sanshin (table D): 男絃, 中絃, 女絃 above 男絃. Empty outside 0..4.
std::span<const int32_t> sanshinIntervals(int32_t preset);
// Koto (table E): the 13 strings 一 … 巾 above string 一. Preset 11 (free) holds the 平調子
// intervals that prefill the tuning dialog; the pitch of a free tuning comes from the entry's
// custom list. Empty outside 0..11.
std::span<const int32_t> kotoIntervals(int32_t preset);
// 17-string koto (table F): the diatonic intervals of strings 1..17 above string 1.
std::span<const int32_t> koto17Intervals();
// Whether a preset of a koto or 17-string koto is the free tuning that reads the custom list.
bool isFreeTuning(NotationKind kind, int32_t preset);
// The custom values a free tuning starts with (strings 2 up): 12 for the koto, 16 for the
// 17-string koto; empty for other kinds.
std::span<const int32_t> freeTuningPrefill(NotationKind kind);
// Strings a tuning names: 3 for shamisen and sanshin, 13 koto, 17 17-string koto, 4 biwa
// groups; 0 for other kinds.
int32_t tunedStringCount(NotationKind kind);

// Taishogoto scales (table G): semitones added to the note value. nullopt outside 0..3.
std::optional<int32_t> taishogotoScaleOffset(int32_t scale);
// Wadaiko drums (table H): semitones added to the hand value. nullopt outside 0..2.
std::optional<int32_t> wadaikoDrumOffset(int32_t drum);

// Biwa (table I): strings 1..4 (一弦, 二弦, 三弦, 四・五弦) above the base. Empty outside 0..2.
std::span<const int32_t> biwaIntervals(int32_t preset);
// Frets 0..5 (開放弦, 一段 … 五段); a fret outside 0..5 adds nothing.
int32_t biwaFretOffset(int32_t fret);

// Hichiriki holes 0..8 (舌 … 丁). nullopt outside.
std::optional<int32_t> hichirikiHolePitch(int32_t hole);
// Ryuteki holes 0..17: 和 0..8, 責 9..17 an octave up. nullopt outside.
std::optional<int32_t> ryutekiHolePitch(int32_t hole);

// Sho single pipes 0..16 (毛 … 千); 毛 and 也 are 0 and do not sound. nullopt outside.
std::optional<int32_t> shoPipePitch(int32_t pipe);
// Sho chords (合竹) 0..10: six pipe slots, 0 = no pipe. Empty outside.
std::span<const int32_t> shoChordPipes(int32_t chord);
// The pipes that sound in a chord: 5 for 十・ (7) and 行 (9), 6 for the others, 0 outside.
int32_t shoChordPipeCount(int32_t chord);

}  // namespace kanata
