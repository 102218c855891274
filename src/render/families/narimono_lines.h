#pragma once
// The eight lines of a narimono track and what each one writes: lines 1 to 4 are the drums
// (大鼓, 小鼓, 太鼓 right and left hand), drawn as stroke glyphs from the coloured sheet; lines 5
// to 8 are the players' calls (掛声) of the same drums, written as text in the drum's colour.
// Plain constants, no Qt: glyphgen colours the sheet's rows from here.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "render/kit/canvas.h"
#include "render/kit/glyph_sheet_ids.h"

namespace kanata {

inline constexpr Color kNarimonoRed{255, 0, 72};
inline constexpr Color kNarimonoGreen{62, 192, 0};

inline constexpr int kNarimonoDrumLines = 4;  // lines 1..4 are sheet rows 0..3
inline constexpr int kNarimonoLastCallLine = 8;

// The colour of each drum, by sheet row: 大鼓 black, 小鼓 red, both 太鼓 hands green.
inline constexpr std::array<Color, kNarimonoDrumLines> kNarimonoDrumColours{
    kBlack, kNarimonoRed, kNarimonoGreen, kNarimonoGreen};
static_assert(kNarimonoDrumColours.size() == kNarimonoSheet.rows);

// The grid's dotted and dashed rules.
inline constexpr Pen kNarimonoDottedPen{kBlack, 1, PenStyle::Dotted};
inline constexpr Pen kNarimonoDashedPen{kBlack, 1, PenStyle::Dashed};

inline constexpr std::array<std::string_view, 12> kOdaikoCalls{
    "イヤ", "ヤア",   "ハア",   "ハ",         "ハン", "ヤ",
    "ア",   "ヤーア", "ヨーイ", "ハホンヤア", "ハヲ", "ヨイ"};
inline constexpr std::array<std::string_view, 9> kKotsuzumiCalls{
    "ヤア", "ハア", "ヤ", "ハ", "ハン", "イヤ", "ハヲ", "ヨイ", "ヨーイ"};
inline constexpr std::array<std::string_view, 7> kTaikoCalls{"イヤ", "ヤア", "ヤ",  "ハア",
                                                             "ハ",   "ヨイ", "ハヲ"};

// The drum (sheet row 0..3) a line belongs to: lines 1..4 are the drums, 5..8 their calls.
constexpr std::optional<int> narimonoDrum(int32_t line) {
  if (line >= 1 && line <= kNarimonoDrumLines) return line - 1;
  if (line > kNarimonoDrumLines && line <= kNarimonoLastCallLine)
    return line - kNarimonoDrumLines - 1;
  return std::nullopt;
}

constexpr bool isNarimonoCallLine(int32_t line) {
  return line > kNarimonoDrumLines && line <= kNarimonoLastCallLine;
}

// The calls of a call line (5..8), by stroke from 1; none for other lines.
constexpr std::span<const std::string_view> narimonoCalls(int32_t line) {
  switch (line) {
    case 5:
      return kOdaikoCalls;
    case 6:
      return kKotsuzumiCalls;
    case 7:
    case 8:
      return kTaikoCalls;
    default:
      return {};
  }
}

// The text a call item writes: empty for a stroke beyond its line's list.
constexpr std::string_view narimonoCallText(int32_t line, int32_t stroke) {
  const std::span<const std::string_view> calls = narimonoCalls(line);
  if (stroke < 1 || static_cast<std::size_t>(stroke) > calls.size()) return {};
  return calls[static_cast<std::size_t>(stroke) - 1];
}

// Where a comment stands, by its textValue: the drum rows (0..3), the flute line (4) and the top
// of the strip (5), with its colour; other values are not drawn. On the strip y is an offset
// from the centre line, or from the top for the strip's top.
struct NarimonoCommentPlace {
  int y = 0;
  bool fromTop = false;
  Color colour = kBlack;
};
inline constexpr int kNarimonoFluteComment = 4;

constexpr std::optional<NarimonoCommentPlace> narimonoCommentPlace(int32_t textValue) {
  switch (textValue) {
    case 0:
      return NarimonoCommentPlace{-85, false, kBlack};
    case 1:
      return NarimonoCommentPlace{-55, false, kNarimonoRed};
    case 2:
      return NarimonoCommentPlace{-25, false, kNarimonoGreen};
    case 3:
      return NarimonoCommentPlace{5, false, kNarimonoGreen};
    case kNarimonoFluteComment:
      return NarimonoCommentPlace{50, false, kBlack};
    case 5:
      return NarimonoCommentPlace{0, true, kBlack};
    default:
      return std::nullopt;
  }
}

}  // namespace kanata
