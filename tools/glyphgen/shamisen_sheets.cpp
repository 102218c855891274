#include "shamisen_sheets.h"

#include <array>
#include <cstddef>

namespace kanata::glyphgen {

namespace {

// One octave of positions per string, open string first; a sharp is a small "#" before the
// numeral. Rows: 0 三の糸, 1 二の糸, 2 一の糸.
struct Position {
  const char* numeral;
  bool sharp;
};
using Octave = std::array<Position, 12>;

constexpr Octave kThirdString{{{"1", false},
                               {"2", false},
                               {"3", false},
                               {"4", false},
                               {"4", true},
                               {"5", false},
                               {"6", false},
                               {"7", false},
                               {"8", false},
                               {"8", true},
                               {"9", false},
                               {"×", false}}};
constexpr Octave kSecondString{{{"一", false},
                                {"二", false},
                                {"三", false},
                                {"四", false},
                                {"四", true},
                                {"五", false},
                                {"六", false},
                                {"七", false},
                                {"八", false},
                                {"八", true},
                                {"九", false},
                                {"十", false}}};
constexpr Octave kFirstString{{{"亻一", false},
                               {"亻二", false},
                               {"亻三", false},
                               {"亻四", false},
                               {"亻四", true},
                               {"亻五", false},
                               {"亻六", false},
                               {"亻七", false},
                               {"亻八", false},
                               {"亻八", true},
                               {"亻九", false},
                               {"亻十", false}}};

constexpr int kMarkRow = 3;

// The marks by column (row 3): rests and continuation marks, the repeat hook, the finger
// characters, the substitutes for ハジキ, スクイ, スリ and コキ, the small overlays, cup and cap.
constexpr std::array<CellSpec, 18> kMarks{{
    {0, kMarkRow, {stroke(Stroke::Circle)}},
    {1, kMarkRow, {stroke(Stroke::Triangle)}},
    {2, kMarkRow, {stroke(Stroke::DottedCircle)}},
    {3, kMarkRow, {stroke(Stroke::DottedTriangle)}},
    {4, kMarkRow, {stroke(Stroke::Hook)}},
    {5, kMarkRow, {smallKana("人")}},
    {6, kMarkRow, {smallKana("中")}},
    {7, kMarkRow, {smallKana("工")}},
    {8, kMarkRow, {smallKana("小")}},
    {9, kMarkRow, {stroke(Stroke::InvertedV)}},
    {10, kMarkRow, {kana("ス")}},
    {11, kMarkRow, {stroke(Stroke::SlideUp)}},
    {12, kMarkRow, {stroke(Stroke::SlideDown)}},
    {13, kMarkRow, {stroke(Stroke::SmallInvertedV)}},
    {14, kMarkRow, {corner("ウ")}},
    {15, kMarkRow, {corner("ス")}},
    {23, kMarkRow, {stroke(Stroke::Cup)}},
    {24, kMarkRow, {stroke(Stroke::Cap)}},
}};

// Each row: the octave, the octave again with a dot after it, and the open string two octaves
// up with two dots.
constexpr auto sheetCells() {
  std::array<CellSpec, 3 * 25 + kMarks.size()> cells{};
  std::size_t next = 0;
  const std::array<const Octave*, 3> rows{&kThirdString, &kSecondString, &kFirstString};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const Octave& names = *rows[row];
    for (std::size_t column = 0; column < 25; ++column) {
      const Position& position = names[column % 12];
      const char* dots = column < 12 ? "" : column < 24 ? "・" : "・・";
      CellSpec& cell = cells[next++];
      cell.column = static_cast<int>(column);
      cell.row = static_cast<int>(row);
      std::size_t item = 0;
      cell.items[item++] = kana(position.numeral);
      if (position.sharp) cell.items[item++] = octave("#");
      if (*dots != '\0') cell.items[item++] = side(dots);
    }
  }
  for (const CellSpec& mark : kMarks)
    cells[next++] = mark;
  return cells;
}

constexpr auto kCells = sheetCells();

constexpr SheetTable kShamisen{"shamisen", kShamisenSheet, kCells};

}  // namespace

const SheetTable& shamisenSheet() {
  return kShamisen;
}

}  // namespace kanata::glyphgen
