/*
 * Holds the fixed semitone tables of the string tunings and of the wind instruments' holes and
 * pipes, with lookups that check their bounds. Every table read goes through rowAt or valueAt,
 * which turn a negative or too-large index into an empty span or nullopt, so callers see an absent
 * value instead of reading past an end. The free koto preset and the 17-string diatonic row also
 * seed free tunings: freeTuningPrefill drops string 1 because custom values are intervals for
 * string 2 onward.
 */
#include "instruments/tuning_tables.h"

#include <array>
#include <cstddef>

namespace kanata {
namespace {

// Row lookup that stays inside the table for any index.
template <typename Table>
std::span<const int32_t> rowAt(const Table& table, int32_t index) {
  // The negative test runs before the cast, so a negative index never becomes a huge size_t; index
  // 5 on a five-row table also gives an empty span.
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return {};
  // The returned span views a row of a constexpr namespace-scope table, which lives for the whole
  // program, so it never dangles.
  return table[static_cast<std::size_t>(index)];
}

template <typename Table>
std::optional<int32_t> valueAt(const Table& table, int32_t index) {
  // Gives nullopt rather than 0, so a caller can tell a missing value from a stored 0.
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return std::nullopt;
  return table[static_cast<std::size_t>(index)];
}

using Strings3 = std::array<int32_t, 3>;

// Each row gives the three strings in semitones above the first string, so column 0 is 0 in every
// row.
constexpr std::array<Strings3, kShamisenTuningCount> kShamisenIntervals = {{
    {0, 5, 12},  // 本調子
    {0, 7, 12},  // 二上り
    {0, 5, 10},  // 三下り
    {0, 7, 14},  // 一下り(三上り)
    {0, 5, 7},   // 六下り
}};

constexpr std::array<Strings3, kSanshinTuningCount> kSanshinIntervals = {{
    {0, 5, 12},  // 本調子
    {0, 7, 12},  // 二揚
    {0, 5, 10},  // 三下げ
    {0, 5, 10},  // 一二揚
    {0, 2, 9},   // 一揚
}};

using Koto13 = std::array<int32_t, kKotoStringCount>;

// Row index equals preset number. Negative entries sit below string 1. Row 11, the free preset,
// repeats row 0 so the dialog has something to prefill.
constexpr std::array<Koto13, kKotoTuningCount> kKotoIntervals = {{
    {0, -7, -5, -4, 0, 1, 5, 7, 8, 12, 13, 17, 19},    // 平調子
    {0, -7, -5, -4, 0, 1, 5, 6, 10, 12, 13, 17, 19},   // 半雲井調子
    {0, -7, -6, -2, 0, 1, 5, 6, 10, 12, 13, 17, 19},   // 雲井調子
    {0, -7, -6, -2, 0, 1, 5, 6, 10, 12, 13, 17, 18},   // 本雲井調子
    {0, -7, -6, -2, -1, 3, 5, 6, 10, 11, 15, 17, 19},  // 二重雲井調子
    {0, -7, -5, -4, 0, 2, 3, 7, 8, 12, 14, 15, 19},    // 中空調子
    {0, -7, -5, -3, -2, 2, 3, 7, 9, 10, 14, 15, 19},   // 曙調子
    {0, 5, -5, -2, 0, 1, 5, 7, 10, 12, 13, 17, 19},    // 古今調子
    {0, -7, -5, -2, 0, 2, 5, 7, 10, 12, 14, 17, 19},   // 楽調子
    {0, -7, -5, -3, 0, 2, 5, 7, 9, 12, 14, 17, 19},    // 乃木調子
    {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21},    // ダイアトニック調絃
    {0, -7, -5, -4, 0, 1, 5, 7, 8, 12, 13, 17, 19},    // 自由設定調絃: 平調子 as a start
}};

constexpr std::array<int32_t, kKoto17StringCount> kKoto17Diatonic = {
    0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24, 26, 28};

constexpr std::array<int32_t, kTaishogotoScaleCount> kTaishogotoOffsets = {24, 12, 0, -12};
constexpr std::array<int32_t, kWadaikoDrumCount> kWadaikoOffsets = {0, 12, 24};

// These intervals are above the base rather than above string 1, which is why column 0 is not 0 in
// every row.
constexpr std::array<std::array<int32_t, kBiwaStringCount>, kBiwaTuningCount> kBiwaIntervals = {{
    {7, 2, 7, 14},  // 本調子
    {2, 2, 7, 14},  // 一五下り
    {0, 2, 7, 14},  // 一七下り
}};

constexpr std::array<int32_t, 6> kBiwaFretOffsets = {0, 2, 3, 5, 7, 10};

constexpr std::array<int32_t, kHichirikiHoleCount> kHichirikiHoles = {7,  9,  11, 13, 14,
                                                                      16, 18, 19, 21};

// 和 holes; the 責 holes are the same an octave up.
constexpr std::array<int32_t, 9> kRyutekiHoles = {1, 3, 4, 6, 7, 9, 11, 13, 14};

constexpr std::array<int32_t, kShoPipeCount> kShoPipes = {0,  0,  9,  11, 13, 14, 16, 18, 19,
                                                          20, 21, 23, 24, 25, 26, 28, 30};

// A 0 slot is empty; rows with fewer than six pipes end with one.
constexpr std::array<std::array<int32_t, kShoChordPipeSlots>, kShoChordCount> kShoChords = {{
    {9, 16, 21, 23, 28, 30},   // 乞
    {11, 14, 16, 21, 23, 30},  // 一
    {13, 14, 16, 19, 21, 23},  // 工
    {14, 16, 21, 23, 28, 30},  // 凡
    {16, 21, 23, 26, 28, 30},  // 乙
    {18, 20, 21, 23, 26, 30},  // 下
    {19, 18, 21, 23, 26, 28},  // 十
    {19, 21, 23, 26, 28, 0},   // 十・
    {20, 21, 23, 24, 26, 30},  // 美
    {21, 23, 26, 28, 30, 0},   // 行
    {24, 21, 23, 26, 28, 30},  // 比
}};

}  // namespace

std::span<const int32_t> shamisenIntervals(int32_t preset) {
  return rowAt(kShamisenIntervals, preset);
}

std::span<const int32_t> sanshinIntervals(int32_t preset) {
  return rowAt(kSanshinIntervals, preset);
}

std::span<const int32_t> kotoIntervals(int32_t preset) {
  return rowAt(kKotoIntervals, preset);
}

std::span<const int32_t> koto17Intervals() {
  return kKoto17Diatonic;
}

bool isFreeTuning(NotationKind kind, int32_t preset) {
  return (kind == kKindKoto && preset == kKotoFreePreset) ||
         (kind == kKindKoto17 && preset == kKoto17FreePreset);
}

std::span<const int32_t> freeTuningPrefill(NotationKind kind) {
  // The first string is the reference; custom values start at string 2.
  if (kind == kKindKoto) return kotoIntervals(kKotoFreePreset).subspan(1);
  if (kind == kKindKoto17) return koto17Intervals().subspan(1);
  // Other kinds have no free tuning, so the prefill is empty.
  return {};
}

int32_t tunedStringCount(NotationKind kind) {
  switch (kind) {
    case kKindShamisen:
    case kKindSanshin:
      return 3;
    case kKindKoto:
      return kKotoStringCount;
    case kKindKoto17:
      return kKoto17StringCount;
    case kKindBiwa:
      return kBiwaStringCount;
    default:
      return 0;
  }
}

std::optional<int32_t> taishogotoScaleOffset(int32_t scale) {
  return valueAt(kTaishogotoOffsets, scale);
}

std::optional<int32_t> wadaikoDrumOffset(int32_t drum) {
  return valueAt(kWadaikoOffsets, drum);
}

std::span<const int32_t> biwaIntervals(int32_t preset) {
  return rowAt(kBiwaIntervals, preset);
}

int32_t biwaFretOffset(int32_t fret) {
  // With value_or(0), a fret outside the table sounds like the open string, which is fret 0.
  return valueAt(kBiwaFretOffsets, fret).value_or(0);
}

std::optional<int32_t> hichirikiHolePitch(int32_t hole) {
  return valueAt(kHichirikiHoles, hole);
}

std::optional<int32_t> ryutekiHolePitch(int32_t hole) {
  // The count is 18, twice the nine-entry table: the second nine holes reuse it an octave up.
  if (hole < 0 || hole >= kRyutekiHoleCount) return std::nullopt;
  const auto octave = static_cast<int32_t>(kRyutekiHoles.size());
  // Hole 10: 10 % 9 is 1, giving 3, and 10 ≥ 9 adds 12, giving 15.
  return kRyutekiHoles[static_cast<std::size_t>(hole % octave)] + (hole >= octave ? 12 : 0);
}

std::optional<int32_t> shoPipePitch(int32_t pipe) {
  return valueAt(kShoPipes, pipe);
}

std::span<const int32_t> shoChordPipes(int32_t chord) {
  return rowAt(kShoChords, chord);
}

int32_t shoChordPipeCount(int32_t chord) {
  int32_t count = 0;
  // The 0 slots are skipped. Chord 7, {19, 21, 23, 26, 28, 0}, counts 5. An out-of-range chord
  // gives an empty span and a count of 0.
  for (const int32_t pitch : shoChordPipes(chord)) {
    if (pitch != 0) ++count;
  }
  return count;
}

}  // namespace kanata
