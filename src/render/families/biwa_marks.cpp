#include "render/families/biwa_marks.h"

#include <algorithm>
#include <array>
#include <variant>

#include "core/string_table.h"
#include "render/kit/tie_curve.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

constexpr int kGroups = 4;
constexpr int kHatakiSign = 11;
constexpr int kKaraSign = 12;
constexpr int kCrossCell = 0;
constexpr int kSuCell = 1;
constexpr int kRestCell = 2;
constexpr int kAbove = -75;  // a sign's top above the top line
constexpr int kBelow = 45;   // ... and below the bottom line
constexpr int kOpenRadius = 10;
// The marks beside an open-string circle move right by this much.
constexpr int kOpenShift = 5;
// The written number's top above the line: its digits end clear of the triangle's top corner.
constexpr int kNumberRise = 28;
// The small press circles: 6 px across, the next 7 px further left.
constexpr int kCircle = 6;
constexpr int kCircleStep = kCircle + 1;

constexpr Brush kHollow = kWhiteBrush;

// Techniques, by number.
enum Technique : int32_t {
  kUchi = 1,         // 打チ撥
  kSukui = 2,        // スクイ
  kHataki = 3,       // ハタキ撥
  kKaki = 4,         // 掻キ撥
  kKaeshi = 5,       // 返シ撥
  kKiri = 6,         // 切リ撥
  kShige = 7,        // シゲ手
  kYuri = 8,         // ユリ
  kHajiki = 9,       // ハジキ
  kUchiFinger = 10,  // ウチ
  kSuri = 11,        // スリ
  kShan = 12,        // シャン
};

// Techniques whose mark stands in for the triangle rather than beside it.
bool standsIn(int32_t technique) {
  return technique == kShige || technique == kUchiFinger || technique == kSuri;
}

bool validGroup(int32_t group) {
  return group >= 1 && group <= kGroups;
}

void triangle(Canvas& canvas, const std::array<Point, 3>& corners, bool filled) {
  canvas.polygon(corners, kBlackPen, filled ? kBlackBrush : kHollow);
}

// The strokes, arcs and curves of the techniques that have no text, beside the note.
void techniqueMark(Canvas& canvas, int32_t technique, int x, int y) {
  switch (technique) {
    case kSukui:  // an upward flick
      canvas.line({x + 8, y + 8}, {x + 14, y - 2}, kBlackPen);
      break;
    case kKiri:  // a short cut across
      canvas.line({x + 8, y - 7}, {x + 18, y - 7}, kBlackPen);
      canvas.line({x + 8, y - 4}, {x + 18, y - 4}, kBlackPen);
      break;
    case kShige:  // three quick strokes
      for (int i = 0; i < 3; ++i)
        canvas.line({x - 6 + 6 * i, y + 6}, {x - 2 + 6 * i, y - 6}, kBlackPen);
      break;
    case kYuri:  // a wave
      canvas.bezier(
          {Point{x + 8, y - 4}, Point{x + 12, y - 12}, Point{x + 16, y + 4}, Point{x + 20, y - 4}},
          kBlackPen);
      break;
    case kHajiki:  // a small ellipse
      canvas.ellipse({x + 8, y - 8, x + 16, y - 2}, kBlackPen, kHollow);
      break;
    case kUchiFinger:  // an arc over the line
      canvas.bezier(
          {Point{x - 8, y - 2}, Point{x - 4, y - 12}, Point{x + 4, y - 12}, Point{x + 8, y - 2}},
          kBlackPen);
      break;
    case kSuri:  // a slide
      canvas.bezier(
          {Point{x - 8, y + 8}, Point{x, y + 8}, Point{x + 4, y - 8}, Point{x + 14, y - 8}},
          kBlackPen);
      break;
    default:
      break;
  }
}

// A stroke from the note towards the line of the extent group; シャン crosses its end.
void extentLine(Canvas& canvas, const BiwaItem& item, int x, int y, int centre) {
  if (!validGroup(item.extent)) return;
  const int to = biwaLineY(centre, item.extent);
  canvas.line({x + 8, y}, {x + 8, to}, kBlackPen);
  if (item.technique == kShan) canvas.line({x - 2, to + 5}, {x + 18, to - 5}, kBlackPen);
}

}  // namespace

BiwaNumber biwaNumber(int32_t fret, int32_t press) {
  if (fret < 1 || fret > 5) return {};
  const int32_t p = std::clamp(press, 0, 7);
  if (fret < 5) return {fret, std::min(p, 2)};
  // 段 5 with 0 to 7 presses: 5, 5°, 6, 7, 7°, 8, 8°, 9.
  constexpr std::array<BiwaNumber, 8> kFifth{
      {{5, 0}, {5, 1}, {6, 0}, {7, 0}, {7, 1}, {8, 0}, {8, 1}, {9, 0}}};
  return kFifth[static_cast<std::size_t>(p)];
}

int biwaLineY(int centre, int32_t group) {
  return centre + 15 * (5 - 2 * std::clamp(group, 1, kGroups));
}

void drawBiwaLines(Canvas& canvas, int centre, int right) {
  for (int32_t group = 1; group <= kGroups; ++group) {
    const int y = biwaLineY(centre, group);
    canvas.line({0, y}, {right, y}, kBlackPen);
  }
}

void drawBiwaRepeat(Canvas& canvas, int centre, int x0, int x1, std::optional<int32_t> count) {
  const int c = centre;
  constexpr int kReach = 45;
  canvas.line({x0, c - kReach}, {x0, c + kReach}, kBlackPen);
  canvas.fillRect({x0 - 5, c - kReach, x0 - 2, c + kReach}, kBlackBrush);
  canvas.line({x1, c - kReach}, {x1, c + kReach}, kBlackPen);
  canvas.fillRect({x1 + 3, c - kReach, x1 + 6, c + kReach}, kBlackBrush);
  canvas.ellipse({x0 + 4, c - 5, x0 + 6, c - 3}, kBlackPen, kBlackBrush);
  canvas.ellipse({x0 + 4, c + 3, x0 + 6, c + 5}, kBlackPen, kBlackBrush);
  canvas.ellipse({x1 - 4, c - 5, x1 - 2, c - 3}, kBlackPen, kBlackBrush);
  canvas.ellipse({x1 - 4, c + 3, x1 - 2, c + 5}, kBlackPen, kBlackBrush);
  if (count)
    canvas.text({x0, c - 15 - 25}, formatAppString(kStrRepeatCount, {*count}, kNotationLanguage),
                kSmallFont);
}

void drawBiwaTie(Canvas& canvas, int centre, const ScoreEvent& tie, int64_t x, int64_t width) {
  const int from = biwaLineY(centre, tie.tieFrom) + 20;
  const int to = biwaLineY(centre, tie.tieTo) + 20;
  drawTieCurve(canvas, TimeAxis::Across, {x, width, from, to, 10});
}

void drawBiwaItem(Canvas& canvas, const BiwaBand& band, const NoteItem& item, int x,
                  bool previousEndsHere) {
  const auto* biwa = std::get_if<BiwaItem>(&item);
  if (biwa == nullptr || band.sheet == nullptr) return;
  const int c = band.centre;
  const int half = band.drawn / 2;
  const auto sign = [&](int cell, int top) {
    const GlyphCell source{cell, 0, band.cell, band.cell};
    if (band.drawn == band.cell) {
      canvas.blitGlyph(*band.sheet, source, {x - half, top});
    } else {
      canvas.blitGlyphScaled(*band.sheet, source,
                             {x - half, top, x - half + band.drawn, top + band.drawn});
    }
  };
  if (biwa->note == -1) {
    sign(kRestCell, c + kAbove);
    return;
  }
  if (biwa->note == kHatakiSign || biwa->note == kKaraSign) {
    const int cell = biwa->note == kHatakiSign ? kCrossCell : kSuCell;
    sign(cell, biwa->string == 1 ? c + kBelow : c + kAbove);
    return;
  }
  if (biwa->note < 0 || biwa->note > 5 || !validGroup(biwa->string)) return;
  const int y = biwaLineY(c, biwa->string);
  const int32_t t = biwa->technique;
  // The marks beside the note stand clear of the open string's circle, which reaches further
  // right than a triangle.
  int beside = x;
  int circles = 0;
  if (biwa->note == 0) {
    canvas.ellipse({x - kOpenRadius, y - kOpenRadius, x + kOpenRadius, y + kOpenRadius}, kBlackPen,
                   kHollow);
    beside = x + kOpenShift;
  } else {
    const bool none = standsIn(t) || (t == kYuri && previousEndsHere);
    const bool filled = biwa->fingers == 1;
    if (none) {
    } else if (t == kSukui || t == kKaeshi) {
      triangle(canvas, {Point{x, y - 11}, Point{x + 11, y - 11}, Point{x - 5, y + 11}}, filled);
    } else {
      triangle(canvas, {Point{x, y + 11}, Point{x - 11, y + 11}, Point{x + 5, y - 11}}, filled);
    }
    const BiwaNumber number = biwaNumber(biwa->note, biwa->press);
    canvas.text({x - 2, y - kNumberRise}, std::to_string(number.digit), kTextFont);
    circles = number.circles;
    // Side by side under the triangle, a pixel apart.
    for (int i = 0; i < circles; ++i) {
      const int right = x - 3 - kCircleStep * i;
      canvas.ellipse({right - kCircle, y + 13, right, y + 13 + kCircle}, kBlackPen, kHollow);
    }
  }
  // With small circles under the triangle, the 打チ撥 cross moves right of them.
  if (t == kUchi) canvas.text({circles > 0 ? x - 2 : x - 7, y + 13}, "×", kTextFont);
  if (t == kHataki) canvas.text({beside + 8, y - 8}, "△", kTextFont);
  if (t == kHataki || t == kKaki || t == kKaeshi || t == kShan) {
    extentLine(canvas, *biwa, beside, y, c);
  }
  techniqueMark(canvas, t, standsIn(t) ? x : beside, y);
}

}  // namespace kanata
