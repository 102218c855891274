#pragma once
// The values each field of a note item takes in a score written in the editor, shared by the
// random scores and the stress scores.

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "core/note_item.h"

namespace kanata::testing {

// The values an item's fields take in a score written in the editor, in file order, and which
// field holds the NoteValue (−1 for a rest). In ItemLayout order.
struct FieldRange {
  int32_t low = 0;
  int32_t high = 0;
};
struct PlausibleLayout {
  std::size_t noteField = 0;
  std::array<FieldRange, 6> fields{};
};
constexpr std::array<PlausibleLayout, std::variant_size_v<NoteItem>> kPlausibleLayouts{{
    {0, {{{0, 31}, {0, 2}, {0, 0}}}},                          // shakuhachi
    {0, {{{0, 30}, {0, 1}, {0, 0}}}},                          // shinobue
    {0, {{{0, 24}, {1, 3}, {0, 6}, {0, 5}, {0, 1}, {0, 1}}}},  // shamisen
    {0, {{{1, 13}, {0, 2}, {0, 10}, {0, 0}}}},                 // koto
    {0, {{{0, 30}, {0, 4}, {0, 3}}}},                          // taishogoto
    {0, {{{0, 24}, {0, 2}, {1, 3}, {0, 5}, {0, 4}, {0, 1}}}},  // sanshin
    {0, {{{0, 1}, {0, 1}}}},                                   // wadaiko
    {1, {{{1, 8}, {1, 17}, {0, 4}}}},                          // narimono
    {0, {{{0, 5}, {1, 4}, {0, 7}, {0, 1}, {0, 12}, {1, 4}}}},  // biwa
    {1, {{{1, 2}, {0, 9}, {0, 3}, {0, 1}}}},                   // hichiriki and ryuteki
    {1, {{{1, 3}, {0, 15}, {0, 0}}}},                          // sho
    {0, {{{0, 48}}}},                                          // Western staff
}};

}  // namespace kanata::testing
