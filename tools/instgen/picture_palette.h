#pragma once
// The colours of what the instrument diagram marks on each picture: holes, strings, keys, drum
// heads and rims, pipe tops. Plain 0xAARRGGBB values, no Qt, so that a test can read a picture
// back and check that each mark falls on the thing it names.

#include <cstdint>

namespace kanata::instgen {

inline constexpr uint32_t kHoleInk = 0xff2a1a10;      // a finger hole, seen from the front
inline constexpr uint32_t kBackHoleInk = 0xff5a4030;  // a hole on the back, seen through
inline constexpr uint32_t kStringInk = 0xfff6eed2;    // silk and nylon strings
inline constexpr uint32_t kKeyInk = 0xfff4f2ea;       // the taishogoto's key tops
inline constexpr uint32_t kHeadInk = 0xffeadcb8;      // a drum's skin
inline constexpr uint32_t kRimInk = 0xff4a2c18;       // a drum's rim
inline constexpr uint32_t kPipeInk = 0xffe8d08a;      // the top of a sho pipe

}  // namespace kanata::instgen
