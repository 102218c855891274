#pragma once
// Where the instrument diagram puts its marks on each 220 × 60 picture: the holes, strings,
// keys, drum spots and pipes, as the top-left corners of the marks. The marks are drawn from
// here and tools/instgen draws the pictures around the same places, so the two cannot drift.
// Plain constants, no Qt. The flutes' holes are in flute_holes.h.

#include <array>
#include <cstdint>

#include "render/kit/canvas.h"

namespace kanata {

// The resources of the pictures, by InstrumentKind 0..12; kinds 13 to 15 have none.
inline constexpr std::array<int, 13> kInstrumentPictureIds{326, 327, 328, 329, 330, 331, 332,
                                                           333, 374, 378, 385, 386, 387};

inline constexpr int kSmallMarkSize = 5;   // flute holes, stops, strings, keys, drum spots
inline constexpr int kLargeMarkSize = 10;  // hichiriki and ryuteki holes
inline constexpr int kShoMarkSize = 7;

// The pixel at the middle of a mark of size s whose corner is at corner.
constexpr Point markCentre(Point corner, int size) {
  return {corner.x + size / 2, corner.y + size / 2};
}

// Shamisen and sanshin: strings 1..3 (一の糸 lowest) run at y = 3 × (11 − B) + 2; a triangle at
// x 180..186 marks the string struck, a disc at x = 5 × (A + 6) the stop.
inline constexpr int kLuteStrings = 3;
constexpr int shamisenStringTop(int string) {
  return 3 * (11 - string);
}
constexpr int64_t shamisenStopLeft(int64_t note) {
  return 5 * (note + 6);
}
inline constexpr int kShamisenStrikeLeft = 180;

// Koto: strings 1..13, mark tops 3A + 8; 17-string koto: strings 1..17, mark tops 2A + 10. The
// struck disc is at x 190, the press ellipse left of the bridges.
inline constexpr int kKotoStrings = 13;
inline constexpr int kKoto17Strings = 17;
constexpr int64_t kotoStringTop(int64_t string) {
  return 3 * string + 8;
}
constexpr int64_t koto17StringTop(int64_t string) {
  return 2 * string + 10;
}
inline constexpr int kKotoStrikeLeft = 190;
inline constexpr int kKotoPressLeft = 60;
inline constexpr int kKoto17PressLeft = 30;

// Taishogoto: the key of note A is at (46 + dx, 23 + dy); notes 1 to 8 and above 33 share the
// first key. The triangle at (190, 23) marks where the strings are struck.
inline constexpr Point kTaishogotoKeyOrigin{46, 23};
inline constexpr int kTaishogotoLastKeyNote = 33;
inline constexpr std::array<Point, kTaishogotoLastKeyNote + 1> kTaishogotoKeyOffsets{{
    {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},  {0, 0},
    {10, 5},  {18, 0},  {26, 5},  {33, 5},  {39, 0},  {46, 5},  {53, 0},  {59, 5}, {65, 5},
    {69, 0},  {74, 5},  {79, 0},  {83, 5},  {86, 0},  {90, 5},  {95, 5},  {98, 0}, {100, 5},
    {104, 0}, {107, 5}, {112, 5}, {114, 0}, {117, 5}, {119, 0}, {123, 5},
}};
constexpr Point taishogotoKey(int32_t note) {
  const Point offset = note >= 0 && note <= kTaishogotoLastKeyNote
                           ? kTaishogotoKeyOffsets[static_cast<std::size_t>(note)]
                           : Point{0, 0};
  return {kTaishogotoKeyOrigin.x + offset.x, kTaishogotoKeyOrigin.y + offset.y};
}
inline constexpr Point kTaishogotoStrike{190, 23};

// Wadaiko: hand 0 left, 1 right; the rim for a rim stroke, else the head.
constexpr int64_t wadaikoRimLeft(int64_t hand) {
  return 90 + 40 * hand;
}
constexpr int64_t wadaikoHeadLeft(int64_t hand) {
  return 95 + 26 * hand;
}
inline constexpr int kWadaikoRimTop = 6;
inline constexpr int kWadaikoHeadTop = 20;

// Narimono: the spot struck on each drum line 1..4 (大鼓, 小鼓, 太鼓 right hand, left hand).
inline constexpr std::array<Point, 4> kNarimonoSpots{{{100, 45}, {53, 45}, {170, 20}, {145, 20}}};

// Biwa: strings 1..4 at mark tops 5 × (8 − B); stops at x = 12A + 22; struck at x 150.
inline constexpr int kBiwaStrings = 4;
inline constexpr int kBiwaFrets = 5;
constexpr int64_t biwaStringTop(int64_t string) {
  return 5 * (8 - string);
}
constexpr int64_t biwaStopLeft(int64_t note) {
  return 12 * note + 22;
}
inline constexpr int kBiwaStrikeLeft = 150;

// Hichiriki holes 1..9 (2 and 6 on the back) and ryuteki holes 1..7, size 10.
inline constexpr std::array<Point, 9> kHichirikiHoles{{{73, 25},
                                                       {85, 35},
                                                       {98, 25},
                                                       {118, 25},
                                                       {133, 25},
                                                       {143, 35},
                                                       {153, 25},
                                                       {167, 25},
                                                       {180, 25}}};
inline constexpr std::array<bool, 9> kHichirikiBackHoles{false, true,  false, false, false,
                                                         true,  false, false, false};
inline constexpr std::array<Point, 7> kRyutekiHoles{
    {{121, 25}, {133, 25}, {144, 25}, {156, 25}, {167, 25}, {179, 25}, {190, 25}}};

// Sho: the ring of seventeen pipes seen from above, each with the single-pipe value it stands
// for (0 毛, 1 也, 2 乞, 3 一, 4 工, 5 凡, 6 乙, 7 下, 8 十, 9 美, 10 行, 11 七, 12 比, 13 言,
// 14 上, 15 八, 16 千).
struct ShoPipePlace {
  Point corner;
  int32_t value = 0;
};
inline constexpr int kShoPipes = 17;
inline constexpr std::array<ShoPipePlace, kShoPipes> kShoRing{{
    {{196, 19}, 12},
    {{193, 12}, 0},
    {{187, 6}, 2},
    {{179, 3}, 5},
    {{168, 2}, 14},
    {{160, 6}, 10},
    {{155, 11}, 11},
    {{150, 19}, 13},
    {{149, 26}, 1},
    {{150, 34}, 15},
    {{155, 41}, 3},
    {{160, 46}, 9},
    {{167, 49}, 4},
    {{177, 49}, 6},
    {{184, 47}, 7},
    {{190, 43}, 8},
    {{195, 35}, 16},
}};

}  // namespace kanata
