#include "render/shinobue_renderer.h"

#include <variant>

#include "instruments/pitch_names.h"
#include "render/notation_families.h"
#include "render/numeral_length_marks.h"
#include "render/shinobue_fingering.h"

namespace kanata {
namespace {

// Registers by note: 0 to 11 low (呂), 12 to 23 middle (甲), 24 to 35 high (大甲).
constexpr int32_t kMiddleRegister = 12;
constexpr int32_t kHighRegister = 24;
constexpr int32_t kHighest = 35;

// The dots over a note of the middle and high registers: the low register carries none; with
// kanji for the low register the middle one needs none either and the high one only one.
int registerDots(int32_t note, bool kanji) {
  if (note >= kHighRegister && note <= kHighest) return kanji ? 1 : 2;
  if (note >= kMiddleRegister && note < kHighRegister) return kanji ? 0 : 1;
  return 0;
}

// First dot at lowest, a second 5 px above it.
void drawRegisterDots(Canvas& canvas, int dots, int x, int64_t lowest) {
  if (dots >= 1) canvas.text({x - 2, clampPx(lowest)}, "・", kDotFont);
  if (dots >= 2) canvas.text({x - 2, clampPx(lowest - 5)}, "・", kDotFont);
}

class ShinobuePainter final : public StripNoteGroupPainter {
 public:
  ShinobuePainter(const AppSettings& settings, int64_t extentPx)
      : kanji_(settings.shinobueKanji), charts_(settings.shinobueFingering), extentPx_(extentPx) {}

  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override {
    if (!group.visible) return;
    const ScoreEvent& e = group.event;
    const auto count = static_cast<int64_t>(e.items.size());
    const int64_t effective = count == 1 && e.len > 15 ? kTicksPerQuarter : e.len;
    const NumeralLengthMarks marks = numeralLengthMarks(e.len, static_cast<int>(e.items.size()));
    const int y = group.centre + group.stack;
    for (int64_t i = 0; i < count; ++i) {
      const auto* shinobue = std::get_if<ShinobueItem>(&e.items[static_cast<std::size_t>(i)]);
      // An item of another instrument's layout has no shinobue reading.
      if (shinobue == nullptr) continue;
      const int64_t x = stripX(e.pos) + kStripPxPerTick * (i + 1) * effective / (count + 1);
      item(canvas, *shinobue, marks, clampPx(x), y);
    }
  }

 private:
  void item(Canvas& canvas, const ShinobueItem& item, const NumeralLengthMarks& marks, int x,
            int y) const {
    if (item.note == -1) {
      canvas.text({x - 6, y - 7}, "○", kTextFont);
      drawNumeralLengthMarks(canvas, marks, x, y, extentPx_);
      return;
    }
    // Below −1 there is no note to write.
    if (item.note < -1) return;
    if (charts_ || item.fingering != 0) {
      chart(canvas, item, x, y);
      return;
    }
    const bool lowKanji = kanji_ && item.note < kMiddleRegister;
    const std::string_view digit =
        lowKanji ? shinobueKanjiDigit(item.note) : shinobueDigit(item.note);
    if (item.grace == 0) {
      canvas.text({x - 6, y - 12}, digit, kNumeralFont);
    } else if (item.grace == 1) {
      canvas.text({x - 3, y - 6}, digit, kSmallFont);
    }
    const std::string_view sharp = shinobueAccidental(item.note);
    if (!sharp.empty()) canvas.text({x - 10, y - 17}, sharp, kTextFont);
    drawNumeralLengthMarks(canvas, marks, x, y, extentPx_);
    // A grace note's dots sit 3 px lower for each step of its grace value.
    drawRegisterDots(canvas, registerDots(item.note, kanji_), x,
                     int64_t{y} - 20 + 3 * int64_t{item.grace});
  }

  // Seven circles down the centre line, top hole first, and the register dots above them.
  void chart(Canvas& canvas, const ShinobueItem& item, int x, int y) const {
    const int32_t code = item.fingering != 0 ? item.fingering : shinobueFingeringCode(item.note);
    for (int hole = 0; hole < kShinobueHoles; ++hole) {
      const int top = y - 35 + 10 * hole;
      const Rect box{x - 5, top, x + 5, top + 10};
      switch (shinobueFingeringDigit(code, hole)) {
        case 1:
          canvas.ellipse(box, kBlackPen, kWhiteBrush);
          break;
        case 2:
          canvas.ellipse(box, kBlackPen, kBlackBrush);
          break;
        case 3:
          // Half-closed: the upper half black, cut off counter-clockwise from the right point.
          canvas.ellipse(box, kBlackPen, kWhiteBrush);
          canvas.chord(box, {x + 5, top + 5}, {x - 5, top + 5}, kBlackPen, kBlackBrush);
          break;
        default:
          // No such hole state: the circle is left out rather than guessed.
          break;
      }
    }
    drawRegisterDots(canvas, registerDots(item.note, kanji_), x, int64_t{y} - 45);
  }

  bool kanji_;
  bool charts_;
  int64_t extentPx_;
};

}  // namespace

void ShinobueRenderer::drawStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                                 const AppSettings& settings, std::optional<Rect> window) const {
  if (!score.hasTrack(track)) return;
  ShinobuePainter painter(settings, stripX(drawExtent(score)));
  drawDecoratedStrip(canvas, score, track, size, window, decorations_, &painter);
}

std::unique_ptr<const NotationRenderer> makeShinobueRenderer(const NotationFamilyRow& row) {
  return std::make_unique<ShinobueRenderer>(row.decorations);
}

}  // namespace kanata
