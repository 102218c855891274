#pragma once
// The per-instrument layouts of one sub-note of a note group. The field named note (string for
// the koto, stroke for the drums, pitch for the staff) is the item's NoteValue; −1 is a rest.

#include <cstdint>
#include <variant>

#include "core/packed_string.h"
#include "core/small_vector.h"

namespace kanata {

struct ShakuhachiItem {
  int32_t note = 0;
  int32_t variant = 0;    // which written form of the same sound
  int32_t fingering = 0;  // 0 none, else five digits, top hole first: 1 開 2 閉 3 半 4 かざす
  bool operator==(const ShakuhachiItem&) const = default;
};

struct ShinobueItem {
  int32_t note = 0;
  int32_t grace = 0;      // 1 装飾音
  int32_t fingering = 0;  // 0 none, else seven digits
  bool operator==(const ShinobueItem&) const = default;
};

struct ShamisenItem {
  int32_t note = 0;
  int32_t string = 0;  // 1..3
  int32_t technique = 0;
  int32_t finger = 0;
  int32_t showString = 0;
  int32_t stroke = 0;  // 0 前撥, 1 後撥
  bool operator==(const ShamisenItem&) const = default;
};

struct KotoItem {
  int32_t string = 0;  // from 1; above 50 a sign code
  int32_t raise = 0;
  int32_t technique = 0;
  int32_t glissando = 0;  // 40 + n 裏連, 60 + n 流爪, 80 + n 引連
  PackedString shoga{};   // 唱歌
  bool operator==(const KotoItem&) const = default;
};

struct TaishogotoItem {
  int32_t note = 0;
  int32_t finger = 0;
  int32_t technique = 0;
  bool operator==(const TaishogotoItem&) const = default;
};

struct SanshinItem {
  int32_t note = 0;
  int32_t variant = 0;
  int32_t string = 0;
  int32_t technique = 0;
  int32_t finger = 0;
  int32_t mark = 0;  // 1 = the string number is written
  bool operator==(const SanshinItem&) const = default;
};

struct WadaikoItem {
  int32_t stroke = 0;  // 1 right, 0 left
  int32_t hit = 0;     // 1 rim stroke
  bool operator==(const WadaikoItem&) const = default;
};

struct NarimonoItem {
  int32_t line = 0;
  int32_t stroke = 0;
  int32_t link = 0;
  bool operator==(const NarimonoItem&) const = default;
};

// Kept in this order in memory; the score file writes note, string, press, fingers, ...
struct BiwaItem {
  int32_t note = 0;  // fret 0..5; above 10 a sign
  int32_t press = 0;
  int32_t string = 0;
  int32_t fingers = 0;
  int32_t technique = 0;
  int32_t extent = 0;
  bool operator==(const BiwaItem&) const = default;
};

// Hichiriki and ryuteki.
struct GagakuWindItem {
  int32_t role = 0;  // 1 sounding hole, 2 kana or rest, 0 comment row
  int32_t note = 0;
  int32_t sign = 0;
  int32_t flag = 0;
  bool operator==(const GagakuWindItem&) const = default;
};

struct ShoItem {
  int32_t chord = 0;  // 1 single pipe, 2 合竹, 3 引
  int32_t note = 0;
  int32_t extra = 0;  // kept as read
  bool operator==(const ShoItem&) const = default;
};

struct StaffItem {
  int32_t pitch = 0;  // semitones above the C an octave below middle C
  bool operator==(const StaffItem&) const = default;
};

// The alternatives are in ItemLayout order.
using NoteItem =
    std::variant<ShakuhachiItem, ShinobueItem, ShamisenItem, KotoItem, TaishogotoItem, SanshinItem,
                 WadaikoItem, NarimonoItem, BiwaItem, GagakuWindItem, ShoItem, StaffItem>;

enum class ItemLayout : int8_t {
  Shakuhachi,
  Shinobue,
  Shamisen,
  Koto,
  Taishogoto,
  Sanshin,
  Wadaiko,
  Narimono,
  Biwa,
  GagakuWind,
  Sho,
  Staff,
  None,  // lyrics tracks carry no items
};

// A default item of the given layout (not valid for ItemLayout::None).
NoteItem defaultItem(ItemLayout layout);

// The items of a note group: most groups have one, kept without an allocation of its own.
using ItemList = SmallVector<NoteItem, 1>;

inline ItemLayout layoutOf(const NoteItem& item) {
  return static_cast<ItemLayout>(item.index());
}

}  // namespace kanata
