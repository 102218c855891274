#include "render/families/notation_families.h"

#include <iterator>

#include "render/families/biwa_renderer.h"
#include "render/families/gagaku_renderer.h"
#include "render/families/koto_renderer.h"
#include "render/families/lyrics_renderer.h"
#include "render/families/narimono_renderer.h"
#include "render/families/narimono_strip.h"
#include "render/families/sanshin_renderer.h"
#include "render/families/shakuhachi_renderer.h"
#include "render/families/shamisen_renderer.h"
#include "render/families/shinobue_renderer.h"
#include "render/families/taishogoto_renderer.h"
#include "render/families/wadaiko_renderer.h"
#include "render/families/western_staff_renderer.h"

namespace kanata {
namespace {

using F = NotationFamily;

// The side of a glyph cell on screen, px: the large cells of most sheets, the small ones of
// the string instruments' box grids and the lyrics.
constexpr int kLargeCell = 30;
constexpr int kSmallCell = 24;

// Kinko's decorations; the renderer adds the Tozan measure lines per track.
constexpr StripDecorationStyle kShakuhachiDecorations{
    .screenGlyph = kShakuhachiScreenGlyph,
    .tuplet = {.top = -(kShakuhachiScreenGlyph / 2) - 9, .number = {-2, -5}},
};
constexpr StripDecorationStyle kShinobueDecorations{
    .screenGlyph = kLargeCell,
    .measureLines = true,
    .breathTextY = -32,
    // Above the register dots of a fingering chart, whose top dot stands at c − 48.
    .commentY = -65,
    // The lyric lines start below a chart's bottom hole (c + 35).
    .lyricY = 16,
    .tuplet = {.top = -24, .number = {-3, -6}},
};
constexpr StripDecorationStyle kTaishogotoDecorations{
    .screenGlyph = kSmallCell,
    .measureLines = true,
    .breathMarks = false,
    .commentY = -70,
    .tuplet = {.top = -24, .number = {-3, -6}},
};
// The koto's box grid is 72 px tall: measure lines and repeats span it; its own walk stacks
// groups and draws their tuplet brackets.
constexpr StripDecorationStyle kKotoDecorations{
    .screenGlyph = kSmallCell,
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
// The shamisen's lines span three strings 24 px apart; its fingers and comments stand above
// them, techniques and lyric lines below. The 家庭式譜 changes these per track.
constexpr StripDecorationStyle kShamisenDecorations{
    .screenGlyph = kSmallCell,
    .measureLines = true,
    .measureHalf = 24,
    .breathMarks = false,
    .commentY = -70,
    .lyricY = 30,
    .tuplet = {.top = -42, .number = {-3, -6}},
};
// The gagaku strips have beat lines and no other fixed decorations.
constexpr StripDecorationStyle kGagakuDecorations{
    .screenGlyph = kLargeCell,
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
    .screenGlyph = kLargeCell,
    .measureLines = true,
    .breathMarks = false,
    .tieArc = TieArc{15, 25},
    .tupletBrackets = false,
    .commentY = -70,
};
// Two staves: repeat signs over each, no tuning boxes, lyric lines below the lower staff.
constexpr StripDecorationStyle kWesternStaffDecorations{
    .screenGlyph = kLargeCell,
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
    .screenGlyph = kSmallCell,
    .repeatForm = {.staves = {{{-36, 36}}}, .countY = -37},
};

// The sanshin draws its own grid, bracket repeats and ties between strings; its tuning boxes
// are 200 px wide.
constexpr StripDecorationStyle kSanshinDecorations{
    .screenGlyph = kLargeCell,
    .tuningBoxWidth = 200,
    .repeatSigns = false,
    .breathMarks = false,
    .ties = false,
    .commentY = -45,
};

// The biwa draws its own group lines, tall repeats and ties between lines; its tuning boxes are
// 200 px wide.
constexpr StripDecorationStyle kBiwaDecorations{
    .screenGlyph = kLargeCell,
    .tuningBoxWidth = 200,
    .repeatSigns = false,
    .ties = false,
    .commentY = -90,
    .lyricY = 50,
};

template <int32_t... Kinds>
constexpr int32_t kKinds[] = {Kinds...};

constexpr NotationFamilyRow kFamilies[] = {
    {F::Shakuhachi, "shakuhachi", kKinds<kKindShakuhachi>, makeShakuhachiRenderer,
     PageForm::Shakuhachi, kShakuhachiDecorations},
    {F::Shinobue, "shinobue", kKinds<kKindShinobue>, makeShinobueRenderer, PageForm::Shinobue,
     kShinobueDecorations},
    {F::Shamisen, "shamisen", kKinds<kKindShamisen>, makeShamisenRenderer, PageForm::ShamisenBunka,
     kShamisenDecorations},
    {F::Koto, "koto", kKinds<kKindKoto, kKindKoto17>, makeKotoRenderer, PageForm::Koto,
     kKotoDecorations},
    {F::Taishogoto, "taishogoto", kKinds<kKindTaishogoto>, makeTaishogotoRenderer,
     PageForm::Taishogoto, kTaishogotoDecorations},
    {F::Sanshin, "sanshin", kKinds<kKindSanshin>, makeSanshinRenderer, PageForm::Sanshin,
     kSanshinDecorations},
    {F::Wadaiko, "wadaiko", kKinds<kKindWadaiko>, makeWadaikoRenderer, PageForm::Wadaiko,
     kWadaikoDecorations},
    {F::Narimono, "narimono", kKinds<kKindNarimono>, makeNarimonoRenderer, PageForm::Narimono,
     kNarimonoDecorations},
    {F::Biwa, "biwa", kKinds<kKindBiwa>, makeBiwaRenderer, PageForm::Biwa, kBiwaDecorations},
    {F::Hichiriki, "hichiriki", kKinds<kKindHichiriki>, makeHichirikiRenderer, PageForm::Hichiriki,
     kGagakuDecorations},
    {F::Ryuteki, "ryuteki", kKinds<kKindRyuteki>, makeRyutekiRenderer, PageForm::Ryuteki,
     kGagakuDecorations},
    {F::Sho, "sho", kKinds<kKindSho>, makeShoRenderer, PageForm::Sho, kGagakuDecorations},
    {F::Lyrics, "lyrics", kKinds<kKindLyrics>, makeLyricsRenderer, std::nullopt,
     kLyricsDecorations},
    {F::WesternStaff, "western_staff", kKinds<kKindWesternStaff>, makeWesternStaffRenderer,
     std::nullopt, kWesternStaffDecorations},
};
static_assert(std::size(kFamilies) == kNotationFamilyCount, "one row per family");

// Rows in NotationFamily order, each with its factory, and every notation 0..14 in one row.
constexpr bool rowsAreConsistent() {
  for (std::size_t i = 0; i < std::size(kFamilies); ++i) {
    const NotationFamilyRow& row = kFamilies[i];
    if (static_cast<std::size_t>(row.family) != i || row.makeRenderer == nullptr) return false;
  }
  for (int32_t kind = 0; kind < kKindLyricsPitch; ++kind) {
    int rows = 0;
    for (const NotationFamilyRow& row : kFamilies) {
      for (int32_t listed : row.kinds)
        rows += listed == kind ? 1 : 0;
    }
    if (rows != 1) return false;
  }
  return true;
}
static_assert(rowsAreConsistent(), "one row per family in NotationFamily order, one per notation");

}  // namespace

std::span<const NotationFamilyRow> notationFamilies() {
  return kFamilies;
}

const NotationFamilyRow& familyRow(NotationFamily family) {
  return notationFamilies()[static_cast<std::size_t>(family)];
}

}  // namespace kanata
