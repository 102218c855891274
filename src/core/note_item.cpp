/*
 * Builds one default item per NoteItem alternative once, in ItemLayout order, and returns copies.
 */
#include "core/note_item.h"

#include <array>

namespace kanata {

namespace {

template <std::size_t... I>
constexpr std::array<NoteItem, sizeof...(I)> makeDefaults(std::index_sequence<I...>) {
  return {NoteItem(std::in_place_index<I>)...};
}

}  // namespace

NoteItem defaultItem(ItemLayout layout) {
  static const auto defaults =
      makeDefaults(std::make_index_sequence<std::variant_size_v<NoteItem>>{});
  // ItemLayout::None equals the alternative count, so at() throws std::out_of_range for it.
  return defaults.at(static_cast<std::size_t>(layout));
}

}  // namespace kanata
