/*
 * Looks up a five-digit fingering code for a written note and variant in a fixed table with one
 * row per note and one column set per school. It also picks a track's school from its style and
 * reads single digits back out of a code. Out-of-range notes, variants and holes give 0 rather
 * than failing.
 */
#include "render/families/shakuhachi_fingering.h"

#include <array>

namespace kanata {
namespace {

// One table row: three variant codes for each school.
struct FingeringRow {
  std::array<int32_t, 3> kinko;  // variants 0, 1, 2
  std::array<int32_t, 3> tozan;
};

// Indexed by note 0..31. The schools differ only at notes 8, 13 and 27.
constexpr std::array<FingeringRow, 32> kFingerings{{
    {{22222, 22222, 22222}, {22222, 22222, 22222}},  // 0
    {{22222, 22222, 22222}, {22222, 22222, 22222}},  // 1
    {{22222, 22222, 22222}, {22222, 22222, 22222}},  // 2
    {{22223, 22223, 22223}, {22223, 22223, 22223}},  // 3
    {{22223, 22223, 22223}, {22223, 22223, 22223}},  // 4
    {{22221, 22221, 22221}, {22221, 22221, 22221}},  // 5
    {{22231, 22231, 22231}, {22231, 22231, 22231}},  // 6
    {{22211, 22211, 22211}, {22211, 22211, 22211}},  // 7
    {{22424, 22424, 22424}, {22311, 22311, 22311}},  // 8
    {{22111, 22111, 22111}, {22111, 22111, 22111}},  // 9
    {{23122, 22111, 22222}, {23122, 22111, 22222}},  // 10
    {{23111, 23111, 23111}, {23111, 23111, 23111}},  // 11
    {{21122, 21122, 21122}, {21122, 21122, 21122}},  // 12
    {{31122, 34212, 22222}, {31122, 34221, 22222}},  // 13
    {{11122, 22222, 22222}, {11122, 22222, 22222}},  // 14
    {{22223, 11222, 22222}, {22223, 11222, 22222}},  // 15
    {{22223, 22223, 22223}, {22223, 22223, 22223}},  // 16
    {{22221, 22221, 22221}, {22221, 22221, 22221}},  // 17
    {{22231, 22212, 22222}, {22231, 22212, 22222}},  // 18
    {{22211, 22211, 22211}, {22211, 22211, 22211}},  // 19
    {{22311, 22121, 22222}, {22311, 22121, 22222}},  // 20
    {{22111, 22111, 22111}, {22111, 22111, 22111}},  // 21
    {{23122, 22122, 22222}, {23122, 22122, 22222}},  // 22
    {{23122, 23122, 23122}, {23122, 23122, 23122}},  // 23
    {{21122, 21122, 21122}, {21122, 21122, 21122}},  // 24
    {{31122, 34221, 22222}, {31122, 34221, 22222}},  // 25
    {{11122, 32222, 34222}, {11122, 32222, 34222}},  // 26
    {{32422, 11212, 22222}, {12212, 12212, 12212}},  // 27
    {{12112, 12112, 12112}, {12112, 12112, 12112}},  // 28
    {{13112, 13112, 13112}, {13112, 13112, 13112}},  // 29
    {{22221, 22221, 22221}, {22221, 22221, 22221}},  // 30
    {{22211, 22211, 22211}, {22211, 22211, 22211}},  // 31
}};

// Place values by hole, so hole 0 reads the ten-thousands digit and hole 4 the units.
constexpr std::array<int32_t, 5> kDigitPlaces{10000, 1000, 100, 10, 1};

}  // namespace

ShakuhachiSchool shakuhachiSchool(const Track& track) {
  // Only style 1 gives Tozan. Every other style, including unknown ones, falls back to Kinko.
  return track.style == 1 ? ShakuhachiSchool::Tozan : ShakuhachiSchool::Kinko;
}

int32_t shakuhachiFingeringCode(int32_t note, int32_t variant, ShakuhachiSchool school) {
  // Any note outside 0..31 or variant outside 0..2 returns 0 before indexing, so the table is
  // never read out of bounds.
  if (note < 0 || note >= static_cast<int32_t>(kFingerings.size()) || variant < 0 || variant > 2) {
    return 0;
  }
  const FingeringRow& row = kFingerings[static_cast<std::size_t>(note)];
  const auto& codes = school == ShakuhachiSchool::Tozan ? row.tozan : row.kinko;
  return codes[static_cast<std::size_t>(variant)];
}

int shakuhachiFingeringDigit(int32_t code, int hole) {
  // A hole outside 0..4 returns 0.
  if (hole < 0 || hole >= static_cast<int>(kDigitPlaces.size())) return 0;
  // For 23122 and hole 1, 23122 / 1000 = 23 and 23 % 10 = 3. Digits above the fifth place are
  // ignored, so 123456 at hole 0 reads 2. A negative code gives a negative remainder, which the
  // next line makes positive.
  const int32_t digit = code / kDigitPlaces[static_cast<std::size_t>(hole)] % 10;
  return digit < 0 ? -digit : digit;
}

}  // namespace kanata
