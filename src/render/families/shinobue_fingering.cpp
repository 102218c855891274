#include "render/families/shinobue_fingering.h"

#include <array>

namespace kanata {
namespace {

constexpr std::array<int32_t, 12> kCodeByStep{
    2222221, 2222231, 2222211, 2222311, 2222111, 2221111,
    2231112, 2211112, 2311112, 2111112, 3111112, 1111112,
};

}  // namespace

int32_t shinobueFingeringCode(int32_t note) {
  const int32_t step = (note % 12 + 12) % 12;
  return kCodeByStep[static_cast<std::size_t>(step)];
}

int shinobueFingeringDigit(int32_t code, int hole) {
  // Wide: the magnitude of the lowest int32 does not fit in one.
  int64_t rest = code < 0 ? -int64_t{code} : int64_t{code};
  for (int j = hole; j < kShinobueHoles - 1; ++j)
    rest /= 10;
  return static_cast<int>(rest % 10);
}

}  // namespace kanata
