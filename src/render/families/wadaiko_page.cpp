#include "render/families/wadaiko_page.h"

#include "render/families/note_value_group.h"
#include "render/families/wadaiko_renderer.h"
#include "render/kit/glyph_sheet.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/page/numeral_row_page.h"

namespace kanata {
namespace {

// The page sheet, loaded on the first page drawn and never changed.
const GlyphSheet& pageSheet() {
  static const GlyphSheet sheet = GlyphSheet::load(kNoteValueSheet.pageId);
  return sheet;
}

void drawRowGroup(Canvas& canvas, const ScoreEvent& group, int y, const NumeralBand& band,
                  const AppSettings& /*settings*/) {
  drawNoteValueGroup(canvas, group, y, {&pageSheet(), band.pxPerTick, 2}, wadaikoMark);
}

// The screen's heights doubled around the line at 115 (135 with tempo texts): measure lines
// 40 px either side, the right hand's notes from 80 above it, the bracket numbers up to 94
// above, flat ties just below the heads. The signature and tempo texts fill the row's top, so
// comments go under the line, below the first lyric line.
constexpr NumeralRowForm kWadaikoRows{
    .thickness = 190,
    .centre = 115,
    .lineReach = 40,
    .tuning = false,
    .tallerWithTempo = true,
    .half = 30,
    .commentY = 45,
    .breathTextY = std::nullopt,
    .lineAcross = true,
    .stackChords = false,
    .tupletBrackets = false,
    // Just under the left hand's heads (c + 20), clear of the lyric line at c + 30.
    .tie = TieArc{22, 30},
    .drawGroup = drawRowGroup,
};

}  // namespace

std::unique_ptr<const PageContent> makeWadaikoPage() {
  return std::make_unique<NumeralRowPage>(kWadaikoRows);
}

}  // namespace kanata
