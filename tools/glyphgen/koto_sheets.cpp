#include "koto_sheets.h"

#include <array>
#include <cstddef>

namespace kanata::glyphgen {

namespace {

// The names by column: the thirteen strings, then the 17-string koto's 11 to 17 as digits.
constexpr std::array kNames{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十",
                            "斗", "為", "巾", "1",  "2",  "3",  "4",  "5",  "6",  "7"};
// Each name again with its press sign before it, for presses 1, 2 and 3 (rows 1 to 3).
constexpr std::array<std::array<const char*, kNames.size()>, 3> kPressed{{
    {"ヲ一", "ヲ二", "ヲ三", "ヲ四", "ヲ五", "ヲ六", "ヲ七", "ヲ八", "ヲ九", "ヲ十",
     "ヲ斗", "ヲ為", "ヲ巾", "ヲ1",  "ヲ2",  "ヲ3",  "ヲ4",  "ヲ5",  "ヲ6",  "ヲ7"},
    {"オ一", "オ二", "オ三", "オ四", "オ五", "オ六", "オ七", "オ八", "オ九", "オ十",
     "オ斗", "オ為", "オ巾", "オ1",  "オ2",  "オ3",  "オ4",  "オ5",  "オ6",  "オ7"},
    {"オ一", "オ二", "オ三", "オ四", "オ五", "オ六", "オ七", "オ八", "オ九", "オ十",
     "オ斗", "オ為", "オ巾", "オ1",  "オ2",  "オ3",  "オ4",  "オ5",  "オ6",  "オ7"},
}};

constexpr std::array<CellSpec, kKotoSheet.columns> kMarks{{
    {0, 4, {stroke(Stroke::Circle)}},
    {1, 4, {stroke(Stroke::Triangle)}},
    {2, 4, {stroke(Stroke::DottedCircle)}},
    {3, 4, {stroke(Stroke::DottedTriangle)}},
    {4, 4, {stroke(Stroke::Hook)}},
    {5, 4, {corner("ケ")}},  // 消爪
    {6, 4, {corner("ス")}},  // スクイ爪
    {7, 4, {name("ス")}},    // スクイ爪 on the string just played
    {8, 4, {edge("オ")}},    // 後押
    {9, 4, {edge("ハ")}},    // 押放
    {10, 4, {edge("ツ")}},   // 突色
    {11, 4, {edge("ヒ")}},   // 引色
    {12, 4, {edge("ユ")}},   // 揺色
    {13, 4, {name("サ")}},   // 裏連 from the top string
    {14, 4, {name("カ")}},   // 流爪 from the top string
    {15, 4, {stroke(Stroke::ArrowLeftMid)}},
    {16, 4, {stroke(Stroke::ArrowRightMid)}},
    {17, 4, {stroke(Stroke::ArrowLeftLow)}},
    {18, 4, {stroke(Stroke::ArrowRightLow)}},
    {19, 4, {stroke(Stroke::ArrowLeftHigh)}},
    {20, 4, {stroke(Stroke::ArrowRightHigh)}},
    {21, 4, {stroke(Stroke::Wavy)}},
}};

constexpr auto sheetCells() {
  std::array<CellSpec, 4 * kNames.size() + kMarks.size()> cells{};
  std::size_t next = 0;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    const int column = static_cast<int>(i);
    cells[next++] = {column, 0, {name(kNames[i])}};
    cells[next++] = {column, 1, {pressName(kPressed[0][i])}};
    cells[next++] = {column, 2, {pressName(kPressed[1][i])}};
    // The third press adds a slanted stroke over its オ.
    cells[next++] = {column, 3, {pressName(kPressed[2][i]), stroke(Stroke::PressSlash)}};
  }
  for (const CellSpec& mark : kMarks)
    cells[next++] = mark;
  return cells;
}

constexpr auto kCells = sheetCells();
constexpr SheetTable kKoto{"koto", kKotoSheet, kCells};

}  // namespace

const SheetTable& kotoSheet() {
  return kKoto;
}

}  // namespace kanata::glyphgen
