#include "render/families/shamisen_kateishiki.h"

namespace kanata {
namespace {

constexpr int kMarkRow = 3;
constexpr int32_t kHighestPosition = 24;

enum Technique : int32_t {
  kHajiki = 1,  // ハジキ
  kUchi = 2,    // ウチ
  kSuri = 3,    // スリ
  kKoki = 4,    // コキ
  kSukui = 5,   // スクイ
};

constexpr Point kLargeHajiki{9, kMarkRow};
constexpr Point kLargeSukui{10, kMarkRow};
constexpr Point kSlideUp{11, kMarkRow};
constexpr Point kSlideDown{12, kMarkRow};
constexpr Point kSmallHajiki{13, kMarkRow};
constexpr Point kSmallUchi{14, kMarkRow};
constexpr Point kSmallSukui{15, kMarkRow};

// Fingers 1 to 5: 人, 中, 工 (the third and fourth alike), 小.
constexpr int kFingerColumns[] = {5, 6, 7, 7, 8};

}  // namespace

KateishikiGlyphs kateishikiGlyphs(const ShamisenItem& item,
                                  const std::optional<KateishikiPrevious>& previous) {
  KateishikiGlyphs glyphs;
  if (item.note < 0) return glyphs;
  if (item.finger >= 1 && item.finger <= 5) {
    glyphs.finger = Point{kFingerColumns[item.finger - 1], kMarkRow};
  }
  // A slide is written as its direction alone, upwards unless it falls from the note before.
  if (item.technique == kSuri || item.technique == kKoki) {
    glyphs.main = previous && item.note >= previous->note ? kSlideUp : kSlideDown;
    return glyphs;
  }
  const bool repeated = previous && previous->note == item.note && previous->string == item.string;
  if (repeated && item.technique == kHajiki) {
    glyphs.main = kLargeHajiki;
    return glyphs;
  }
  if (repeated && item.technique == kSukui) {
    glyphs.main = kLargeSukui;
    return glyphs;
  }
  // A position off the sheet or a string the instrument lacks has no numeral to write.
  if (item.note > kHighestPosition || item.string < 1 || item.string > 3) return glyphs;
  glyphs.main = Point{item.note, 3 - item.string};
  switch (item.technique) {
    case kHajiki:
      glyphs.overlay = kSmallHajiki;
      break;
    case kUchi:
      glyphs.overlay = kSmallUchi;
      break;
    case kSukui:
      glyphs.overlay = kSmallSukui;
      break;
    default:
      break;
  }
  return glyphs;
}

}  // namespace kanata
