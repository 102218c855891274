/*
 * Names a transposition in semitones as whole octaves, an interval within the octave and a
 * direction, in the current language.
 */
#include "exchange/interval_names.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "core/bilingual.h"

namespace kanata {

namespace {

constexpr std::array<std::string_view, 12> kIntervals = {
    "",      "短2度",   "長2度", "短3度", "長3度", "完全4度",
    "増4度", "完全5度", "短6度", "長6度", "短7度", "長7度",
};
constexpr std::array<std::string_view, 12> kEnglishIntervals = {
    "",          "minor 2nd",   "major 2nd",     "minor 3rd",
    "major 3rd", "perfect 4th", "augmented 4th", "perfect 5th",
    "minor 6th", "major 6th",   "minor 7th",     "major 7th",
};
constexpr Bilingual kNone{"なし", "none"};
constexpr Bilingual kOctaves{"{}オクターブ", "{} octave(s)"};
constexpr Bilingual kAnd{"と", " and "};
constexpr Bilingual kDown{"下", " down"};
constexpr Bilingual kUp{"上", " up"};

}  // namespace

std::string transpositionName(int32_t semitones) {
  if (semitones == 0) return std::string(kNone);
  const int32_t size = std::abs(semitones);
  std::string name;
  // Example: −14 gives size 14, so one octave, the joining word, index 2 and down: "1オクターブと長2度下"
  // in Japanese.
  if (size >= 12) name = fillText(kOctaves, {std::to_string(size / 12)});
  if (size >= 12 && size % 12 != 0) name += kAnd;
  const auto& intervals = currentLanguage() == Language::English ? kEnglishIntervals : kIntervals;
  // Index 0 is empty, so a whole number of octaves ends right after the octave text.
  name += intervals[static_cast<std::size_t>(size % 12)];
  return name + std::string(semitones < 0 ? kDown : kUp);
}

}  // namespace kanata
