#include "render/families/taishogoto_items.h"

#include "instruments/pitch_names.h"

namespace kanata {
namespace {

// Registers by note: 0 to 11 low (a dot below), 12 to 23 middle, 24 to 33 high (a dot above).
constexpr int32_t kMiddleRegister = 12;
constexpr int32_t kHighRegister = 24;
constexpr int32_t kHighest = 33;

enum Technique : int32_t {
  kPushAway = 1,  // 向こう弾き
  kPullBack = 2,  // 返し弾き
};

// The low register's dot sits under the under-lines: this far below the first place, by how
// many lines are drawn.
constexpr int kDotBelowLines[] = {0, 2, 5, 8};

class GroupDrawer {
 public:
  explicit GroupDrawer(const NumeralBand& band) : band_(band) {}

  void item(Canvas& canvas, const TaishogotoItem& item, const NumeralLengthMarks& marks, int x,
            int y) const {
    if (item.note == -1) {
      canvas.text({x - 6, y - 12}, "0", kNumeralFont);
      drawNumeralLengthMarks(canvas, marks, x, y, band_);
      return;
    }
    // Below −1 there is no note to write.
    if (item.note < -1) return;
    canvas.text({x - 6, y - 12}, taishogotoDigit(item.note), kNumeralFont);
    const std::string_view accidental = taishogotoAccidental(item.note);
    if (!accidental.empty()) canvas.text({x - 11, y - 22}, accidental, kTextFont);
    drawNumeralLengthMarks(canvas, marks, x, y, band_);
    if (item.note < kMiddleRegister) {
      canvas.text({x - 2, y + 7 + kDotBelowLines[marks.underLines]}, "・", kDotFont);
    } else if (item.note >= kHighRegister && item.note <= kHighest) {
      canvas.text({x - 2, y - 17}, "・", kDotFont);
    }
    if (item.finger >= 1 && item.finger <= 5) {
      canvas.text({x - 4, y - 25}, kanjiDigit(item.finger), kDotFont);
    }
    switch (item.technique) {
      case kPushAway:
        // A small gate: two posts and a bar over them.
        canvas.line({x - 5, y - 26}, {x - 5, y - 35}, kBlackPen);
        canvas.line({x + 5, y - 26}, {x + 5, y - 35}, kBlackPen);
        canvas.fillRect({x - 5, y - 35, x + 6, y - 31}, kBlackBrush);
        break;
      case kPullBack:
        canvas.text({x - 3, y - 36}, "Ｖ", kDotFont);
        break;
      default:
        break;
    }
  }

  const NumeralBand& band_;
};

}  // namespace

void drawTaishogotoGroup(Canvas& canvas, const ScoreEvent& group, int y, const NumeralBand& band) {
  const GroupDrawer drawer(band);
  const NumeralLengthMarks marks =
      numeralLengthMarks(group.len, static_cast<int>(group.items.size()));
  forEachNumeralItem<TaishogotoItem>(group, band, [&](const TaishogotoItem& item, int x) {
    drawer.item(canvas, item, marks, x, y);
  });
}

}  // namespace kanata
