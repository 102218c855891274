#pragma once
// Which cell of the koto sheet (358 / 357) an item's parts take: the string in its press form
// (the 17-string koto writes strings 11 to 17 as the digits 1 to 7), sign codes, technique
// signs, the glissando's start and end. Values a crafted file may hold outside the instrument
// give no cell.

#include <cstdint>
#include <optional>

#include "core/note_item.h"
#include "core/score.h"
#include "render/families/koto_continuation.h"
#include "render/kit/canvas.h"

namespace kanata {

inline constexpr int kKotoMarkRow = 4;
inline constexpr KotoMarkCells kKotoMarkCells{
    {0, kKotoMarkRow}, {1, kKotoMarkRow}, {2, kKotoMarkRow}, {3, kKotoMarkRow}};
inline constexpr Point kKotoRepeatCell{4, kKotoMarkRow};
inline constexpr Point kKotoScoopCell{7, kKotoMarkRow};  // "ス": スクイ爪 on the string just played
inline constexpr Point kKotoWavyCell{21, kKotoMarkRow};

// The instrument a track draws: the 17-string koto (kind 4, or 15 shown as 4) or the koto.
struct KotoInstrument {
  bool seventeen = false;
  int topString() const { return seventeen ? 17 : 13; }
};
KotoInstrument kotoInstrument(const Track& track);

// The string's cell in press form raise (row 0 to 3).
std::optional<Point> kotoStringCell(KotoInstrument koto, int32_t string, int32_t raise);
// A sign code's cell (51 to 56 the edge signs, 57 and 58 the arrows).
std::optional<Point> kotoSignCell(int32_t code);
// The sign laid over a string's box: techniques 1 and 2 their corner kana, 3 to 6 their arrows.
std::optional<Point> kotoTechniqueCell(int32_t technique);

// A glissando: the cell that stands in for the start string ("サ"/"カ" on the top string, else
// the string itself) and the end string's name.
struct KotoGlissando {
  int32_t endString = 0;
  std::optional<Point> startCell;
  std::optional<Point> endCell;
};
// None when the item has no glissando (or one whose end a crafted value leaves unknown).
std::optional<KotoGlissando> kotoGlissando(KotoInstrument koto, const KotoItem& item);

}  // namespace kanata
