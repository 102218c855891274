#include "exchange/interval_names.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace kanata {

namespace {

constexpr std::array<std::string_view, 12> kIntervals = {
    "",      "短2度",   "長2度", "短3度", "長3度", "完全4度",
    "増4度", "完全5度", "短6度", "長6度", "短7度", "長7度",
};

}  // namespace

std::string transpositionName(int32_t semitones) {
  if (semitones == 0) return "なし";
  const int32_t size = std::abs(semitones);
  std::string name;
  if (size >= 12) name = std::to_string(size / 12) + "オクターブ";
  if (size >= 12 && size % 12 != 0) name += "と";
  name += kIntervals[static_cast<std::size_t>(size % 12)];
  return name + (semitones < 0 ? "下" : "上");
}

}  // namespace kanata
