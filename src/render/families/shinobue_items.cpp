#include "render/families/shinobue_items.h"

#include "instruments/pitch_names.h"
#include "render/families/fingering_hole.h"
#include "render/families/shinobue_fingering.h"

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

class GroupDrawer {
 public:
  GroupDrawer(const NumeralBand& band, const AppSettings& settings)
      : band_(band), kanji_(settings.shinobueKanji), charts_(settings.shinobueFingering) {}

  void item(Canvas& canvas, const ShinobueItem& item, const NumeralLengthMarks& marks, int x,
            int y) const {
    if (item.note == -1) {
      canvas.text({x - 6, y - 7}, "○", kTextFont);
      drawNumeralLengthMarks(canvas, marks, x, y, band_);
      return;
    }
    // Below −1 there is no note to write.
    if (item.note < -1) return;
    // A fingering the note is played with anyway reads as the note; a changed hole, as a chart.
    if (charts_ || (item.fingering != 0 && item.fingering != shinobueFingeringCode(item.note))) {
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
    drawNumeralLengthMarks(canvas, marks, x, y, band_);
    // A grace note's dots sit 3 px lower for each step of its grace value.
    drawRegisterDots(canvas, registerDots(item.note, kanji_), x,
                     int64_t{y} - 20 + 3 * int64_t{item.grace});
  }

  // Seven circles down the centre line, top hole first, and the register dots above them.
  void chart(Canvas& canvas, const ShinobueItem& item, int x, int y) const {
    const int32_t code = item.fingering != 0 ? item.fingering : shinobueFingeringCode(item.note);
    for (int hole = 0; hole < kShinobueHoles; ++hole) {
      // The shinobue has no grey hole.
      drawFingeringHole(canvas, x, y - 35 + 10 * hole, shinobueFingeringDigit(code, hole),
                        GreyHole::LeftOut);
    }
    drawRegisterDots(canvas, registerDots(item.note, kanji_), x, int64_t{y} - 45);
  }

  const NumeralBand& band_;
  bool kanji_;
  bool charts_;
};

}  // namespace

void drawShinobueGroup(Canvas& canvas, const ScoreEvent& group, int y, const NumeralBand& band,
                       const AppSettings& settings) {
  const GroupDrawer drawer(band, settings);
  const NumeralLengthMarks marks =
      numeralLengthMarks(group.len, static_cast<int>(group.items.size()));
  forEachNumeralItem<ShinobueItem>(group, band, [&](const ShinobueItem& item, int x) {
    drawer.item(canvas, item, marks, x, y);
  });
}

}  // namespace kanata
