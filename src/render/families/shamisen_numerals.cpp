/*
 * Turns a shamisen position into a movable-do degree and draws it. The tuning in effect at a
 * group's position gives each string's interval above 一の糸, and the item's note is added to that
 * interval. The resulting degree picks the numeral, the accidental and the register dots.
 * drawShamisenNumeralGroup computes the length marks once per group and lets forEachNumeralItem
 * place each item, which drawItem then writes on its string's line.
 */
#include "render/families/shamisen_numerals.h"

#include <algorithm>

#include "instruments/pitch_names.h"
#include "instruments/tuning_tables.h"
#include "render/families/shamisen_lines.h"

namespace kanata {
namespace {

constexpr int32_t kSukui = 5;
// Degrees above the first octave carry one dot, above the second two.
constexpr int32_t kSecondOctave = 12;
constexpr int32_t kThirdOctave = 25;

// A preset whose table does not hold exactly three intervals falls back to the row of preset 0.
ShamisenIntervals intervalsOf(int32_t preset) {
  const std::span<const int32_t> found = shamisenIntervals(preset);
  const std::span<const int32_t> row = found.size() == 3 ? found : shamisenIntervals(0);
  return {row[0], row[1], row[2]};
}

void drawItem(Canvas& canvas, const ShamisenItem& item, const NumeralLengthMarks& marks, int x,
              int y, const NumeralBand& band, const ShamisenIntervals& intervals) {
  const int line = shamisenLineY(y, item.string);
  // A rest is a 0 on its string's line with the length marks only: no dots, finger or technique
  // sign.
  if (item.note == -1) {
    canvas.text({x - 6, line - 12}, "0", kShamisenNumeralFont);
    drawNumeralLengthMarks(canvas, marks, x, line - 7, band);
    return;
  }
  if (item.note < -1) return;
  const int32_t degree = shamisenDegree(item, intervals);
  canvas.text({x - 6, line - 12}, kenseikaiDigit(degree), kShamisenNumeralFont);
  const std::string_view accidental = kenseikaiAccidental(degree);
  if (!accidental.empty()) canvas.text({x - 11, line - 22}, accidental, kTextFont);
  // Register dots beside the numeral's upper half: the low 7 left of it, higher octaves right.
  if (degree == 0) canvas.text({x - 17, line - 20}, "・", kDotFont);
  // Degrees 13 to 24 get one dot on the right and 25 and above get a second; degree 12 itself gets
  // none.
  if (degree > kSecondOctave) canvas.text({x + 11, line - 20}, "・", kDotFont);
  if (degree >= kThirdOctave) canvas.text({x + 17, line - 20}, "・", kDotFont);
  drawNumeralLengthMarks(canvas, marks, x, line - 7, band);
  if (item.finger >= 1 && item.finger <= 4) {
    canvas.text({x - 4, line - 34}, kanjiDigit(item.finger), kDotFont);
  }
  if (item.technique == kSukui) canvas.text({x - 5, line - 20}, "∨", kDotFont);
}

}  // namespace

ShamisenIntervals shamisenIntervalsAt(const Score& score, int track, Tick pos) {
  int32_t preset = 0;
  for (const TuningEntry& entry : score.tunings) {
    // The last matching entry in list order wins, so this finds the latest tuning only while
    // score.tunings is kept in position order.
    if (entry.track == track && entry.pos <= pos) preset = entry.preset;
  }
  return intervalsOf(preset);
}

int32_t shamisenDegree(const ShamisenItem& item, const ShamisenIntervals& intervals) {
  // Example: note 3 on string 3 with intervals {0, 5, 12} gives degree 15, written with one dot on
  // the right.
  const int64_t degree =
      int64_t{item.note} + intervals[static_cast<std::size_t>(shamisenString(item.string) - 1)];
  // The name tables wrap; only a crafted position comes near the limits.
  return static_cast<int32_t>(std::clamp<int64_t>(degree, 0, INT32_MAX));
}

void drawShamisenNumeralGroup(Canvas& canvas, const ScoreEvent& group, int y,
                              const NumeralBand& band, const ShamisenIntervals& intervals) {
  const NumeralLengthMarks marks =
      numeralLengthMarks(group.len, static_cast<int>(group.items.size()));
  forEachNumeralItem<ShamisenItem>(group, band, [&](const ShamisenItem& item, int x) {
    drawItem(canvas, item, marks, x, y, band, intervals);
  });
}

}  // namespace kanata
