#include "render/kit/vertical_text.h"

#include <algorithm>
#include <array>

namespace kanata {

namespace {

// Marks that run along the line: horizontally they lie flat, so down a column they are turned.
constexpr std::array<char32_t, 34> kRotated = {
    U'ー', U'－', U'—',  U'―',  U'‐',  U'-',  // long-vowel mark, dashes
    U'～', U'〜',                             // wave dashes
    U'…',  U'‥',                              // ellipses
    U'「', U'」', U'『', U'』', U'（', U'）', U'(',  U')',  U'［', U'］',  // brackets
    U'[',  U']',  U'【', U'】', U'〈', U'〉', U'《', U'》', U'｛', U'｝', U'{', U'}', U'〔', U'〕',
};

constexpr std::array<char32_t, 22> kSmallKana = {
    U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ァ',
    U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ',
};

constexpr std::array<char32_t, 4> kPunctuation = {U'、', U'。', U'，', U'．'};

// Horizontal fonts set small kana low and left in the em square, and commas and full stops in
// its bottom-left corner; vertical print wants them high and right.
constexpr VerticalPlacement kSmallKanaPlacement{VerticalForm::Shifted, 10, 10};
constexpr VerticalPlacement kPunctuationPlacement{VerticalForm::Shifted, 60, 55};

template <std::size_t N>
constexpr bool contains(const std::array<char32_t, N>& table, char32_t c) {
  return std::find(table.begin(), table.end(), c) != table.end();
}

}  // namespace

VerticalPlacement verticalPlacement(char32_t c) {
  if (contains(kRotated, c)) return {VerticalForm::Rotated, 0, 0};
  if (contains(kSmallKana, c)) return kSmallKanaPlacement;
  if (contains(kPunctuation, c)) return kPunctuationPlacement;
  return {};
}

PixelOffset verticalShift(const VerticalPlacement& placement, int em) {
  if (placement.form != VerticalForm::Shifted) return {};
  return {placement.rightPercent * em / 100, -(placement.upPercent * em / 100)};
}

}  // namespace kanata
