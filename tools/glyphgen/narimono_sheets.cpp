#include "narimono_sheets.h"

#include <array>

#include "render/families/narimono_lines.h"

namespace kanata::glyphgen {

namespace {

// The shapes are set in the gothic face, whose circles and triangles are drawn with a firmer
// line than the mincho's.
constexpr Item shape(const char* text) {
  return kana(text, FontFace::Gothic);
}

// The 太鼓 strokes by value from 1, the same for both hands up to the fifteenth: the stick
// (大撥, 中撥, 小撥, 付撥, 肩撥) is written as a small character beside the syllable where the
// syllable alone does not show it.
constexpr std::array<std::array<Item, 3>, 15> kTaikoStrokes{{
    {kana("天"), side("大")},
    {shape("◎")},
    {kana("天")},
    {kana("テ")},
    {kana("ケ")},
    {shape("◎")},
    {kana("天"), side("小")},
    {kana("テ"), side("小")},
    {kana("レ")},
    {shape("○")},
    {kana("ツ")},
    {kana("ク")},
    {kana("・")},
    {kana("天"), side("カタ")},
    {shape("㋕")},
}};

constexpr auto kCells = [] {
  std::array<CellSpec, 5 + 6 + 16 + 17> cells{};
  std::size_t next = 0;
  const auto row = [&](int r, std::initializer_list<std::array<Item, 3>> strokes) {
    int column = 0;
    for (const auto& items : strokes)
      cells[next++] = {column++, r, items};
  };
  // 大鼓: 甲音 △ (チョン, チョ／ツ) and ▲ (チン／ス), 乙音 ○ and ● (ドン).
  row(0, {{shape("△")}, {shape("△")}, {shape("▲")}, {shape("○")}, {shape("●")}});
  // 小鼓: 甲音 ● ▲ △ (チ, タ, タ), 乙音 ○ (ポ), the barred circle and the half-filled one (プ).
  row(1, {{shape("●")},
          {shape("▲")},
          {shape("△")},
          {shape("○")},
          {stroke(Stroke::BarredCircle)},
          {stroke(Stroke::HalfCircle)}});
  for (int hand = 2; hand <= 3; ++hand) {
    for (std::size_t i = 0; i < kTaikoStrokes.size(); ++i)
      cells[next++] = {static_cast<int>(i), hand, kTaikoStrokes[i]};
  }
  cells[next++] = {15, 2, {kana("ス")}};
  cells[next++] = {15, 3, {kana("ル")}};
  cells[next++] = {16, 3, {kana("レン")}};
  return cells;
}();

constexpr SheetTable kNarimono{"narimono", kNarimonoSheet, kCells, kNarimonoDrumColours};

}  // namespace

const SheetTable& narimonoSheet() {
  return kNarimono;
}

}  // namespace kanata::glyphgen
