#include "render/notation_families.h"

#include <array>

#include "render/biwa_renderer.h"
#include "render/gagaku_renderer.h"
#include "render/koto_renderer.h"
#include "render/lyrics_renderer.h"
#include "render/narimono_renderer.h"
#include "render/narimono_strip.h"
#include "render/sanshin_renderer.h"
#include "render/shakuhachi_renderer.h"
#include "render/shamisen_renderer.h"
#include "render/shinobue_renderer.h"
#include "render/taishogoto_renderer.h"
#include "render/wadaiko_renderer.h"
#include "render/western_staff_renderer.h"

namespace kanata {
namespace {

using F = NotationFamily;

constexpr GlyphCells kLargeCells{30, 60};
constexpr GlyphCells kSmallCells{24, 48};

constexpr GlyphSheetSpec kShakuhachiSheets[] = {kShakuhachiNoteSheet, kShakuhachiMarkSheet};
constexpr GlyphSheetSpec kHichirikiSheets[] = {kHichirikiSheet};
constexpr GlyphSheetSpec kRyutekiSheets[] = {kRyutekiSheet};
constexpr GlyphSheetSpec kShoSheets[] = {kShoSheet};
constexpr GlyphSheetSpec kNoteValueSheets[] = {kNoteValueSheet};
constexpr GlyphSheetSpec kSanshinSheets[] = {kSanshinSheet};
constexpr GlyphSheetSpec kBiwaSheets[] = {kBiwaSheet};
constexpr GlyphSheetSpec kNarimonoSheets[] = {kNarimonoSheet};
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
    // Above the register dots of a fingering chart, whose top dot stands at c − 48.
    .commentY = -65,
    // The lyric lines start below a chart's bottom hole (c + 35).
    .lyricY = 16,
    .tuplet = {.top = -24, .number = {-3, -6}},
};
constexpr StripDecorationStyle kTaishogotoDecorations{
    .screenGlyph = kSmallCells.screen,
    .measureLines = true,
    .breathMarks = false,
    .commentY = -70,
    .tuplet = {.top = -24, .number = {-3, -6}},
};
// The koto's box grid is 72 px tall: measure lines and repeats span it; its own walk stacks
// groups and draws their tuplet brackets.
constexpr StripDecorationStyle kKotoDecorations{
    .screenGlyph = kSmallCells.screen,
    .measureLines = true,
    .measureHalf = 36,
    .tuningBoxWidth = 200,
    .breathMarks = false,
    .tieArc = TieArc{-7, 3},
    .repeatForm = {.staves = {{{-36, 36}}}, .countY = -55},
    .tupletBrackets = false,
    .commentY = -70,
    .lyricY = 30,
    .groupReachLeft = 64,
    .groupReachRight = 400,
};
constexpr GlyphSheetSpec kKotoSheets[] = {kKotoSheet};
// The shamisen's lines span three strings 24 px apart; its fingers and comments stand above
// them, techniques and lyric lines below. The 家庭式譜 changes these per track.
constexpr StripDecorationStyle kShamisenDecorations{
    .screenGlyph = kSmallCells.screen,
    .measureLines = true,
    .measureHalf = 24,
    .breathMarks = false,
    .commentY = -70,
    .lyricY = 30,
    .tuplet = {.top = -42, .number = {-3, -6}},
};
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

// The wadaiko's one line: measure lines always, ties below the line, the bracket over each
// group's last item (drawn with the group), no chord stacking, no breath marks.
constexpr StripDecorationStyle kWadaikoDecorations{
    .screenGlyph = kLargeCells.screen,
    .measureLines = true,
    .breathMarks = false,
    .tieArc = TieArc{15, 25},
    .tupletBrackets = false,
    .commentY = -70,
};
// Two staves: repeat signs over each, no tuning boxes, lyric lines below the lower staff.
constexpr StripDecorationStyle kWesternStaffDecorations{
    .screenGlyph = kLargeCells.screen,
    .tuningBoxes = false,
    .repeatForm = {.staves = {{{-50, -10}, {10, 50}}},
                   .staffCount = 2,
                   .dotTops = {25, 33, -35, -27},
                   .dotCount = 4,
                   .countY = 65},
    .tupletBrackets = false,
    .commentY = -90,
    .lyricY = 40,
};
// The lyrics track's own strip: beat lines, tall repeat signs and its syllables.
constexpr StripDecorationStyle kLyricsDecorations{
    .screenGlyph = kSmallCells.screen,
    .repeatForm = {.staves = {{{-36, 36}}}, .countY = -37},
};

// The sanshin draws its own grid, bracket repeats and ties between strings; its tuning boxes
// are 200 px wide.
constexpr StripDecorationStyle kSanshinDecorations{
    .screenGlyph = kLargeCells.screen,
    .tuningBoxWidth = 200,
    .repeatSigns = false,
    .breathMarks = false,
    .ties = false,
    .commentY = -45,
};

// The biwa draws its own group lines, tall repeats and ties between lines; its tuning boxes are
// 200 px wide.
constexpr StripDecorationStyle kBiwaDecorations{
    .screenGlyph = kLargeCells.screen,
    .tuningBoxWidth = 200,
    .repeatSigns = false,
    .ties = false,
    .commentY = -90,
    .lyricY = 50,
};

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
    {F::Koto, "koto", makeKotoRenderer, PageForm::Koto, kSmallCells, kKotoDecorations, kKotoSheets},
    {F::Taishogoto,
     "taishogoto",
     makeTaishogotoRenderer,
     PageForm::Taishogoto,
     kSmallCells,
     kTaishogotoDecorations,
     {}},
    {F::Sanshin, "sanshin", makeSanshinRenderer, PageForm::Sanshin, kLargeCells,
     kSanshinDecorations, kSanshinSheets},
    {F::Wadaiko, "wadaiko", makeWadaikoRenderer, PageForm::Wadaiko, kLargeCells,
     kWadaikoDecorations, kNoteValueSheets},
    {F::Narimono, "narimono", makeNarimonoRenderer, PageForm::Narimono, kLargeCells,
     kNarimonoDecorations, kNarimonoSheets},
    {F::Biwa, "biwa", makeBiwaRenderer, PageForm::Biwa, kLargeCells, kBiwaDecorations, kBiwaSheets},
    {F::Hichiriki, "hichiriki", makeHichirikiRenderer, PageForm::Hichiriki, kLargeCells,
     kGagakuDecorations, kHichirikiSheets},
    {F::Ryuteki, "ryuteki", makeRyutekiRenderer, PageForm::Ryuteki, kLargeCells, kGagakuDecorations,
     kRyutekiSheets},
    {F::Sho, "sho", makeShoRenderer, PageForm::Sho, kLargeCells, kGagakuDecorations, kShoSheets},
    {F::Lyrics, "lyrics", makeLyricsRenderer, std::nullopt, kSmallCells, kLyricsDecorations, {}},
    {F::WesternStaff, "western_staff", makeWesternStaffRenderer, std::nullopt, kLargeCells,
     kWesternStaffDecorations, kNoteValueSheets},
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
