#include "render/taishogoto_renderer.h"

#include <variant>

#include "instruments/pitch_names.h"
#include "render/notation_families.h"
#include "render/numeral_length_marks.h"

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

class TaishogotoPainter final : public StripNoteGroupPainter {
 public:
  explicit TaishogotoPainter(int64_t extentPx) : extentPx_(extentPx) {}

  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    if (!group.visible) return;
    const ScoreEvent& e = group.event;
    const auto count = static_cast<int64_t>(e.items.size());
    const int64_t effective = count == 1 && e.len > 15 ? kTicksPerQuarter : e.len;
    const NumeralLengthMarks marks = numeralLengthMarks(e.len, static_cast<int>(e.items.size()));
    const int y = group.centre + group.stack;
    for (int64_t i = 0; i < count; ++i) {
      const auto* taishogoto = std::get_if<TaishogotoItem>(&e.items[static_cast<std::size_t>(i)]);
      // An item of another instrument's layout has no taishogoto reading.
      if (taishogoto == nullptr) continue;
      const int64_t x = stripX(e.pos) + kStripPxPerTick * (i + 1) * effective / (count + 1);
      item(canvas, *taishogoto, marks, clampPx(x), y);
    }
  }

 private:
  void item(Canvas& canvas, const TaishogotoItem& item, const NumeralLengthMarks& marks, int x,
            int y) const {
    if (item.note == -1) {
      canvas.text({x - 6, y - 12}, "0", kNumeralFont);
      drawNumeralLengthMarks(canvas, marks, x, y, extentPx_);
      return;
    }
    // Below −1 there is no note to write.
    if (item.note < -1) return;
    canvas.text({x - 6, y - 12}, taishogotoDigit(item.note), kNumeralFont);
    const std::string_view accidental = taishogotoAccidental(item.note);
    if (!accidental.empty()) canvas.text({x - 11, y - 22}, accidental, kTextFont);
    drawNumeralLengthMarks(canvas, marks, x, y, extentPx_);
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

  int64_t extentPx_;
};

}  // namespace

void TaishogotoRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                                   const AppSettings& /*settings*/,
                                   std::optional<Rect> window) const {
  if (!score.hasTrack(track)) return;
  TaishogotoPainter painter(stripX(drawExtent(score)));
  drawDecoratedStrip(canvas, score, track, size, window, decorations_, &painter);
}

std::unique_ptr<const NotationRenderer> makeTaishogotoRenderer(const NotationFamilyRow& row) {
  return std::make_unique<TaishogotoRenderer>(row.decorations);
}

}  // namespace kanata
