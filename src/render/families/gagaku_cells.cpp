#include "render/families/gagaku_cells.h"

#include <array>
#include <utility>
#include <variant>

#include "render/kit/glyph_sheet_ids.h"

namespace kanata {
namespace {

constexpr int kHalfCell = 15;
constexpr int kSyllables = 47;
constexpr int kHichirikiHoles = 9;  // note values 0 … 8; column 9 is ノ
constexpr int kHichirikiFlagColumn = 9;
constexpr int kRyutekiHoles = 9;
constexpr int kShoPipes = 17;
constexpr int kShoChords = 11;
constexpr int kShoHikuColumn = 17;  // 引

// The syllables a non-sounding item's note value stands for; values not listed are ア.
constexpr std::array<std::pair<int32_t, int>, 15> kSyllableByNote{{
    {2, 1},    // イ
    {3, 15},   // タ
    {4, 16},   // チ
    {5, 18},   // テ
    {6, 19},   // ト
    {7, 21},   // ニ
    {8, 25},   // ハ
    {9, 29},   // ホ
    {10, 38},  // ラ
    {11, 39},  // リ
    {12, 40},  // ル
    {13, 41},  // レ
    {14, 42},  // ロ
    {15, 44},  // ヲ
    {51, 46},  // 引
}};
constexpr int32_t kKanaSignNote = 50;  // the item's sign names the syllable

// Rows: large on the grid, small off it.
constexpr int sized(int largeRow, bool onGrid) {
  return onGrid ? largeRow : largeRow + 1;
}

// The cell's top for a glyph centred at c + centre on the grid.
constexpr int topAt(int centre, bool onGrid) {
  return centre - kHalfCell - (onGrid ? 0 : kGagakuOffGridRise);
}

constexpr int kWindSyllableCentre = -18;
constexpr int kWindHoleCentre = 36;
constexpr int kShoCentre = 0;

std::optional<GagakuCell> windCell(GagakuWind wind, const GagakuWindItem& item, bool onGrid) {
  // A rest stays where a syllable on the beat stands, on or off the grid.
  if (item.note == -1)
    return GagakuCell{kGagakuRestColumn, kGagakuMarkRow, topAt(kWindSyllableCentre, true)};
  if (item.role == 1) {
    std::optional<int> column;
    if (wind == GagakuWind::Hichiriki) {
      if (item.flag == 1) {
        column = kHichirikiFlagColumn;
      } else if (item.note >= 0 && item.note < kHichirikiHoles) {
        column = item.note;
      }
    } else if (item.note >= 0) {
      column = item.note % kRyutekiHoles;
    }
    if (!column) return std::nullopt;
    return GagakuCell{*column, sized(2, onGrid), topAt(kWindHoleCentre, onGrid)};
  }
  const std::optional<int> column = gagakuSyllableColumn(item.note, item.sign);
  if (!column) return std::nullopt;
  return GagakuCell{*column, sized(0, onGrid), topAt(kWindSyllableCentre, onGrid)};
}

std::optional<GagakuCell> shoCell(const ShoItem& item, bool onGrid) {
  if (item.note == -1)
    return GagakuCell{kGagakuRestColumn, kGagakuMarkRow, topAt(kShoCentre, true)};
  int column = kShoHikuColumn;
  int row = 0;
  if (item.chord == 1 || item.chord == 2) {
    const int names = item.chord == 1 ? kShoPipes : kShoChords;
    if (item.note < 0 || item.note >= names) return std::nullopt;
    column = item.note;
    row = item.chord == 1 ? 0 : 2;
  }
  return GagakuCell{column, sized(row, onGrid), topAt(kShoCentre, onGrid)};
}

}  // namespace

const GlyphSheetSpec& gagakuSheet(GagakuWind wind) {
  switch (wind) {
    case GagakuWind::Hichiriki:
      return kHichirikiSheet;
    case GagakuWind::Ryuteki:
      return kRyutekiSheet;
    case GagakuWind::Sho:
      break;
  }
  return kShoSheet;
}

bool onGagakuGrid(int64_t pos) {
  return pos % kGagakuGridTicks == 0;
}

std::optional<int> gagakuSyllableColumn(int32_t note, int32_t sign) {
  if (note == kKanaSignNote) {
    if (sign < 0 || sign >= kSyllables) return std::nullopt;
    return sign;
  }
  for (const auto& [value, column] : kSyllableByNote) {
    if (value == note) return column;
  }
  return 0;
}

std::optional<GagakuCell> gagakuItemCell(GagakuWind wind, const NoteItem& item, bool onGrid) {
  if (wind == GagakuWind::Sho) {
    const auto* sho = std::get_if<ShoItem>(&item);
    return sho != nullptr ? shoCell(*sho, onGrid) : std::nullopt;
  }
  const auto* windItem = std::get_if<GagakuWindItem>(&item);
  return windItem != nullptr ? windCell(wind, *windItem, onGrid) : std::nullopt;
}

int gagakuBeatMarkTop(GagakuWind wind) {
  return (wind == GagakuWind::Sho ? -36 : -54) - kHalfCell;
}

}  // namespace kanata
