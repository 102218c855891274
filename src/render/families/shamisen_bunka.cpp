#include "render/families/shamisen_bunka.h"

#include <array>
#include <string_view>

#include "instruments/pitch_names.h"
#include "render/families/shamisen_lines.h"
#include "render/kit/tie_curve.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

constexpr std::array<std::string_view, 4> kFingers{"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};
// Techniques 1 to 6: ハジキ, ウチ, スリ, コキ, スクイ, オシ.
constexpr std::array<std::string_view, 6> kTechniques{"ハ", "ウ", "スリ", "コキ", "ス", "オシ"};
constexpr int32_t kSuri = 3;
constexpr int32_t kBackStroke = 1;

// Fingers stand above the top line and techniques below the bottom one, clear of the numerals
// and their under-lines, as printed 文化譜 keeps them.
constexpr int kFingerY = -58;
constexpr int kTechniqueY = 40;
// Tuplets of a half quarter or less stand a little right of the even spread.
constexpr int kShortTupletShift = 3;
constexpr int kShortTupletLength = 4;
// A short note or a tuplet item takes the narrow form.
constexpr int32_t kShortLength = 8;

// The two forms of the numerals: the font, and how far a character steps.
struct NumeralForm {
  const Font& font;
  int step;
};
constexpr NumeralForm kFullForm{kShamisenNumeralFont, 13};
constexpr NumeralForm kNarrowForm{kShamisenNarrowFont, 10};

int textWidthUnits(std::string_view text) {
  int characters = 0;
  for (const char byte : text) {
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++characters;
  }
  return characters;
}

class BunkaItems {
 public:
  BunkaItems(Canvas& canvas, const NumeralBand& band, const NumeralLengthMarks& marks,
             const NumeralForm& form, bool suriParentheses)
      : canvas_(canvas), band_(band), marks_(marks), form_(form), suri_(suriParentheses) {}

  void item(const ShamisenItem& item, int x, int y) const {
    const int line = shamisenLineY(y, item.string);
    if (item.note == -1) {
      rest(x, line);
      return;
    }
    if (item.note < -1) return;
    const std::string_view position = bunkaPositionName(item.note);
    const FirstCharacter parts = splitFirstCharacter(position);
    const int top = line - form_.font.height / 2;
    const Color color = item.stroke == kBackStroke ? kBackStrokeGreen : kBlack;
    if (parts.rest.empty()) {
      canvas_.text({x - form_.step / 2, top}, parts.first, form_.font, color);
    } else {
      canvas_.text({x - form_.step, top}, parts.first, form_.font, color);
      canvas_.text({x, top}, parts.rest, form_.font, color);
    }
    if (suri_ && item.technique == kSuri) {
      if (parts.rest.empty()) {
        canvas_.text({x - form_.step - 2, top}, "(  )", form_.font);
      } else {
        canvas_.text({x - 2 * form_.step + 1, top}, "(   )", form_.font);
      }
    }
    drawNumeralLengthMarks(canvas_, marks_, x, line - 7, band_);
    if (item.finger >= 1 && item.finger <= 4) {
      canvas_.text({x - 6, y + kFingerY}, kFingers[static_cast<std::size_t>(item.finger - 1)],
                   kShamisenMarkFont);
    }
    if (item.technique >= 1 && item.technique <= 6) {
      const std::string_view name = kTechniques[static_cast<std::size_t>(item.technique - 1)];
      canvas_.text({x - 6 * textWidthUnits(name), y + kTechniqueY}, name, kShamisenMarkFont);
    }
  }

 private:
  // "●" on the rest's line, again on every further quarter; the rest's other marks as a note's.
  void rest(int x, int line) const {
    NumeralLengthMarks marks = marks_;
    const int64_t repeats = marks.dashes;
    marks.dashes = 0;
    for (int64_t j = 0; j <= repeats; ++j) {
      const int64_t left = x + int64_t{band_.quarterPx()} * j - 6;
      if (j > 0 && left >= band_.extentPx) break;
      canvas_.text({clampPx(left), line - 6}, "●", kShamisenMarkFont);
    }
    drawNumeralLengthMarks(canvas_, marks, x, line - 7, band_);
  }

  Canvas& canvas_;
  const NumeralBand& band_;
  const NumeralLengthMarks& marks_;
  const NumeralForm& form_;
  bool suri_;
};

}  // namespace

FirstCharacter splitFirstCharacter(std::string_view text) {
  std::size_t end = text.empty() ? 0 : 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    ++end;
  return {text.substr(0, end), text.substr(end)};
}

void drawBunkaGroup(Canvas& canvas, const ScoreEvent& group, int y, const NumeralBand& band,
                    bool suriParentheses) {
  const int count = static_cast<int>(group.items.size());
  const NumeralLengthMarks marks = numeralLengthMarks(group.len, count);
  const bool narrow = count > 1 || marks.width < kShortLength;
  const BunkaItems items(canvas, band, marks, narrow ? kNarrowForm : kFullForm, suriParentheses);
  const int shift = count > 1 && group.len <= kShortTupletLength ? kShortTupletShift : 0;
  forEachNumeralItem<ShamisenItem>(
      group, band, [&](const ShamisenItem& item, int x) { items.item(item, x + shift, y); });
}

void drawBunkaTie(Canvas& canvas, const ScoreEvent& tie, int64_t x0, int64_t w, int centre) {
  const int from = shamisenLineY(centre, tie.tieFrom);
  const int to = shamisenLineY(centre, tie.tieTo);
  const int left = clampPx(x0);
  const int right = clampPx(x0 + w);
  if (tie.tieShape == 1) {
    // Just under the first string's line, then down or up to the second.
    canvas.line({left, from + 3}, {right, from + 3}, kBlackPen);
    canvas.line({right, from + 3}, {right, to}, kBlackPen);
    return;
  }
  drawTieCurve(canvas, TimeAxis::Across, {x0, w, from, to, -10});
}

}  // namespace kanata
