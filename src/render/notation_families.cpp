#include "render/notation_families.h"

#include <array>

#include "render/decorations_only_renderer.h"
#include "render/gagaku_renderer.h"
#include "render/shakuhachi_renderer.h"
#include "render/shamisen_renderer.h"
#include "render/shinobue_renderer.h"
#include "render/taishogoto_renderer.h"

namespace kanata {
namespace {

using F = NotationFamily;

constexpr GlyphCells kLargeCells{30, 60};
constexpr GlyphCells kSmallCells{24, 48};

constexpr GlyphSheetSpec kShakuhachiSheets[] = {kShakuhachiNoteSheet, kShakuhachiMarkSheet};
constexpr GlyphSheetSpec kHichirikiSheets[] = {kHichirikiSheet};
constexpr GlyphSheetSpec kRyutekiSheets[] = {kRyutekiSheet};
constexpr GlyphSheetSpec kShoSheets[] = {kShoSheet};
constexpr GlyphSheetSpec kShamisenSheets[] = {kShamisenSheet};

// Kinko's decorations; the renderer adds the Tozan measure lines per track.
constexpr StripDecorationStyle kShakuhachiDecorations{
    .screenGlyph = kShakuhachiScreenGlyph,
    .tuplet = {.top = -(kShakuhachiScreenGlyph / 2) - 9, .number = {-2, -5}},
};
constexpr StripDecorationStyle kShinobueDecorations{
    .screenGlyph = kLargeCells.screen,
    .measureLines = true,
    .breathTextY = -32,
    .commentY = -40,
    .tuplet = {.top = -24, .number = {-3, -6}},
};
constexpr StripDecorationStyle kTaishogotoDecorations{
    .screenGlyph = kSmallCells.screen,
    .measureLines = true,
    .breathMarks = false,
    .commentY = -70,
    .tuplet = {.top = -24, .number = {-3, -6}},
};
// The shamisen's lines span three strings 24 px apart; its fingers and comments stand above
// them, techniques and lyric lines below. The 家庭式譜 changes these per track.
constexpr StripDecorationStyle kShamisenDecorations{
    .screenGlyph = kSmallCells.screen,
    .measureLines = true,
    .measureLineReach = 24,
    .breathMarks = false,
    .commentY = -70,
    .lyricY = 30,
    .tuplet = {.top = -42, .number = {-3, -6}},
};
constexpr StripDecorationStyle kLargeCellDecorations{.screenGlyph = kLargeCells.screen};
constexpr StripDecorationStyle kSmallCellDecorations{.screenGlyph = kSmallCells.screen};
// The gagaku strips have beat lines and no other fixed decorations.
constexpr StripDecorationStyle kGagakuDecorations{
    .screenGlyph = kLargeCells.screen,
    .tuningBoxes = false,
    .repeatSigns = false,
    .breathMarks = false,
    .ties = false,
    .tupletBrackets = false,
    .commentY = -90,
    .lyricY = 50,
};

constexpr auto kDecorationsOnly = makeDecorationsOnlyRenderer;

constexpr std::array<NotationFamilyRow, kNotationFamilyCount> kFamilies{{
    {F::Shakuhachi,
     "shakuhachi",
     makeShakuhachiRenderer,
     PageForm::Shakuhachi,
     {kShakuhachiScreenGlyph, kShakuhachiPageGlyph},
     kShakuhachiDecorations,
     kShakuhachiSheets},
    {F::Shinobue,
     "shinobue",
     makeShinobueRenderer,
     PageForm::Shinobue,
     kLargeCells,
     kShinobueDecorations,
     {}},
    {F::Shamisen, "shamisen", makeShamisenRenderer, PageForm::ShamisenBunka, kSmallCells,
     kShamisenDecorations, kShamisenSheets},
    {F::Koto, "koto", kDecorationsOnly, PageForm::Koto, kSmallCells, kSmallCellDecorations, {}},
    {F::Taishogoto,
     "taishogoto",
     makeTaishogotoRenderer,
     PageForm::Taishogoto,
     kSmallCells,
     kTaishogotoDecorations,
     {}},
    {F::Sanshin,
     "sanshin",
     kDecorationsOnly,
     PageForm::Sanshin,
     kLargeCells,
     kLargeCellDecorations,
     {}},
    {F::Wadaiko,
     "wadaiko",
     kDecorationsOnly,
     PageForm::Wadaiko,
     kLargeCells,
     kLargeCellDecorations,
     {}},
    {F::Narimono,
     "narimono",
     kDecorationsOnly,
     PageForm::Narimono,
     kLargeCells,
     kLargeCellDecorations,
     {}},
    {F::Biwa, "biwa", kDecorationsOnly, PageForm::Biwa, kLargeCells, kLargeCellDecorations, {}},
    {F::Hichiriki, "hichiriki", makeHichirikiRenderer, PageForm::Hichiriki, kLargeCells,
     kGagakuDecorations, kHichirikiSheets},
    {F::Ryuteki, "ryuteki", makeRyutekiRenderer, PageForm::Ryuteki, kLargeCells, kGagakuDecorations,
     kRyutekiSheets},
    {F::Sho, "sho", makeShoRenderer, PageForm::Sho, kLargeCells, kGagakuDecorations, kShoSheets},
    {F::Lyrics, "lyrics", kDecorationsOnly, std::nullopt, kSmallCells, kSmallCellDecorations, {}},
    {F::WesternStaff,
     "western_staff",
     kDecorationsOnly,
     std::nullopt,
     kLargeCells,
     kLargeCellDecorations,
     {}},
}};

constexpr bool rowsAreConsistent() {
  for (std::size_t i = 0; i < kFamilies.size(); ++i) {
    const NotationFamilyRow& row = kFamilies[i];
    if (static_cast<std::size_t>(row.family) != i || row.makeRenderer == nullptr) return false;
    // The decorations stack chords by the family's own cell; page cells are screen cells doubled.
    if (row.decorations.screenGlyph != row.cells.screen) return false;
    if (row.cells.page != 2 * row.cells.screen) return false;
  }
  return true;
}
static_assert(rowsAreConsistent(), "one row per family, in NotationFamily order");

}  // namespace

std::span<const NotationFamilyRow> notationFamilies() {
  return kFamilies;
}

const NotationFamilyRow& familyRow(NotationFamily family) {
  return kFamilies.at(static_cast<std::size_t>(family));
}

}  // namespace kanata
