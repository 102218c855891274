/*
 * Maps each note-item type to a constexpr array of pointers to members, plus an optional text
 * member, through explicit specializations. kItemHasText detects the text member, and
 * kItemFieldCount adds it to the integer count. itemFieldCount builds one table over every
 * NoteItem alternative and indexes it by the ItemLayout value. That indexing needs the ItemLayout
 * values to follow NoteItem's alternative order, with None one past the last.
 */
#pragma once
// How each note-item layout is laid out on a score line: its integer fields in file order and,
// for the koto, the trailing shoga text.

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>

#include "core/note_item.h"

namespace kanata {

// The primary template is only declared, so any item type without a specialization below fails to
// compile wherever its fields are used.
template <typename Item>
struct ItemFileFields;

template <>
struct ItemFileFields<ShakuhachiItem> {
  // Deducing std::array from the pointers requires every listed member to have the same type, so
  // each list holds only members of one type.
  static constexpr std::array ints{&ShakuhachiItem::note, &ShakuhachiItem::variant,
                                   &ShakuhachiItem::fingering};
};
template <>
struct ItemFileFields<ShinobueItem> {
  static constexpr std::array ints{&ShinobueItem::note, &ShinobueItem::grace,
                                   &ShinobueItem::fingering};
};
template <>
struct ItemFileFields<ShamisenItem> {
  static constexpr std::array ints{&ShamisenItem::note,       &ShamisenItem::string,
                                   &ShamisenItem::technique,  &ShamisenItem::finger,
                                   &ShamisenItem::showString, &ShamisenItem::stroke};
};
template <>
struct ItemFileFields<KotoItem> {
  static constexpr std::array ints{&KotoItem::string, &KotoItem::raise, &KotoItem::technique,
                                   &KotoItem::glissando};
  // Only KotoItem declares text: its shoga follows the four integers, which makes five fields.
  static constexpr auto text = &KotoItem::shoga;
};
template <>
struct ItemFileFields<TaishogotoItem> {
  static constexpr std::array ints{&TaishogotoItem::note, &TaishogotoItem::finger,
                                   &TaishogotoItem::technique};
};
template <>
struct ItemFileFields<SanshinItem> {
  static constexpr std::array ints{&SanshinItem::note,   &SanshinItem::variant,
                                   &SanshinItem::string, &SanshinItem::technique,
                                   &SanshinItem::finger, &SanshinItem::mark};
};
template <>
struct ItemFileFields<WadaikoItem> {
  static constexpr std::array ints{&WadaikoItem::stroke, &WadaikoItem::hit};
};
template <>
struct ItemFileFields<NarimonoItem> {
  static constexpr std::array ints{&NarimonoItem::line, &NarimonoItem::stroke, &NarimonoItem::link};
};
// The file puts the string before the press count.
template <>
struct ItemFileFields<BiwaItem> {
  static constexpr std::array ints{&BiwaItem::note,    &BiwaItem::string,    &BiwaItem::press,
                                   &BiwaItem::fingers, &BiwaItem::technique, &BiwaItem::extent};
};
template <>
struct ItemFileFields<GagakuWindItem> {
  static constexpr std::array ints{&GagakuWindItem::role, &GagakuWindItem::note,
                                   &GagakuWindItem::sign, &GagakuWindItem::flag};
};
template <>
struct ItemFileFields<ShoItem> {
  static constexpr std::array ints{&ShoItem::chord, &ShoItem::note, &ShoItem::extra};
};
template <>
struct ItemFileFields<StaffItem> {
  static constexpr std::array ints{&StaffItem::pitch};
};

// The requires-expression is true only when the specialization declares a static member named
// text.
template <typename Item>
inline constexpr bool kItemHasText = requires {
  ItemFileFields<Item>::text;
};

template <typename Item>
inline constexpr std::size_t kItemFieldCount = ItemFileFields<Item>::ints.size() +
                                               (kItemHasText<Item> ? 1 : 0);

namespace detail {
template <std::size_t... I>
constexpr auto itemFieldCounts(std::index_sequence<I...>) {
  // The trailing 0 is the entry for ItemLayout::None, which indexes just past the last
  // alternative.
  return std::array<std::size_t, sizeof...(I) + 1>{
      kItemFieldCount<std::variant_alternative_t<I, NoteItem>>..., 0};
}
}  // namespace detail

// Fields one item of the layout takes on a score line (0 for ItemLayout::None).
constexpr std::size_t itemFieldCount(ItemLayout layout) {
  constexpr auto counts =
      detail::itemFieldCounts(std::make_index_sequence<std::variant_size_v<NoteItem>>{});
  // For example, Koto picks its alternative's count: 4 integers plus 1 text gives 5, which the
  // static_assert checks.
  return counts[static_cast<std::size_t>(layout)];
}
static_assert(itemFieldCount(ItemLayout::Koto) == 5 && itemFieldCount(ItemLayout::None) == 0);

}  // namespace kanata
