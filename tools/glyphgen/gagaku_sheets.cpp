#include "gagaku_sheets.h"

#include <array>
#include <cstddef>

namespace kanata::glyphgen {

namespace {

using Names = std::initializer_list<const char*>;

// The sung syllables of the hichiriki and ryuteki, then 引.
constexpr std::array kSyllables{
    "ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ", "ソ", "タ",
    "チ", "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ", "マ", "ミ",
    "ム", "メ", "モ", "ヤ", "ユ", "ヨ", "ラ", "リ", "ル", "レ", "ロ", "ワ", "ヲ", "ン", "引"};
static_assert(kSyllables.size() == kHichirikiSheet.columns);

// Hole names by note value; the hichiriki's ノ stands for a note with the flag set.
constexpr std::array kHichirikiHoles{"舌", "五", "工", "凢", "六", "四", "一", "上", "丁", "ノ"};
constexpr std::array kRyutekiHoles{"ロ", "ン", "テ", "五", "上", "タ", "中", "丁", "六"};

// The sho's pipe names and chord names by value, each list followed by 引.
constexpr std::array kShoPipes{"毛", "也", "乞", "一", "工", "凢", "乙", "下", "十",
                               "美", "行", "七", "比", "言", "上", "八", "千", "引"};
static_assert(kShoPipes.size() == kShoSheet.columns);
constexpr std::array kShoChords{"乞", "一",   "工", "凢", "乙", "下",
                                "十", "十・", "美", "行", "比", "引"};

// The rest and the two beat marks.
constexpr std::array kMarks{"○", "●", "•"};

// Every name stands twice: large in row `row` for notes on the beat grid and, drawn at its own
// smaller size, in the row below for notes between beats. Row 4 holds the marks.
template <std::size_t Upper, std::size_t Lower>
constexpr auto sheetCells(const std::array<const char*, Upper>& upper,
                          const std::array<const char*, Lower>& lower) {
  std::array<CellSpec, 2 * (Upper + Lower) + kMarks.size()> cells{};
  std::size_t next = 0;
  const auto both = [&](const auto& names, int row) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      const int column = static_cast<int>(i);
      cells[next++] = {column, row, {kana(names[i])}};
      cells[next++] = {column, row + 1, {smallKana(names[i])}};
    }
  };
  both(upper, 0);
  both(lower, 2);
  for (std::size_t i = 0; i < kMarks.size(); ++i)
    cells[next++] = {static_cast<int>(i), 4, {kana(kMarks[i])}};
  return cells;
}

constexpr auto kHichirikiCells = sheetCells(kSyllables, kHichirikiHoles);
constexpr auto kRyutekiCells = sheetCells(kSyllables, kRyutekiHoles);
constexpr auto kShoCells = sheetCells(kShoPipes, kShoChords);

constexpr SheetTable kHichiriki{"hichiriki", kHichirikiSheet, kHichirikiCells};
constexpr SheetTable kRyuteki{"ryuteki", kRyutekiSheet, kRyutekiCells};
constexpr SheetTable kSho{"sho", kShoSheet, kShoCells};

}  // namespace

const SheetTable& hichirikiSheet() {
  return kHichiriki;
}

const SheetTable& ryutekiSheet() {
  return kRyuteki;
}

const SheetTable& shoSheet() {
  return kSho;
}

}  // namespace kanata::glyphgen
