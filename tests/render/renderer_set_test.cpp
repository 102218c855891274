/*
 * Checks how tracks are matched to notation families and renderers. stripFamily picks a family
 * from a track's kind and sub-kind, and RendererSet hands back one shared renderer per family, or
 * null for tracks outside the score. The glyph sheets are checked to be their grid's size on
 * screen and twice that on pages. The family table's rows are checked against the choice, the
 * renderers and the page forms.
 */
#include "render/families/renderer_set.h"

#include <gtest/gtest.h>

#include <QSize>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "render/families/notation_families.h"
#include "render/families/shakuhachi_renderer.h"
#include "render/kit/glyph_sheet.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "render/page/image_export_command.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::trackOfKind;

TEST(RendererChoice, FamilyByKindAndShownSubKind) {
  using F = NotationFamily;
  struct Case {
    InstrumentKind kind;
    int32_t subKind;
    std::optional<F> family;
  };
  // Kind 15 is decided by its sub-kind: 2 and 9 give Shamisen, 3 and 4 give Koto; kinds 16 and -1
  // give no family at all.
  const std::vector<Case> cases{
      {0, 0, F::Shakuhachi}, {1, 0, F::Shinobue},      {2, 0, F::Shamisen},   {3, 0, F::Koto},
      {4, 0, F::Koto},       {5, 0, F::Taishogoto},    {6, 0, F::Sanshin},    {7, 0, F::Wadaiko},
      {8, 0, F::Narimono},   {9, 0, F::Biwa},          {10, 0, F::Hichiriki}, {11, 0, F::Ryuteki},
      {12, 0, F::Sho},       {13, 0, F::WesternStaff}, {14, 0, F::Lyrics},    {15, 2, F::Shamisen},
      {15, 3, F::Koto},      {15, 4, F::Koto},         {15, 9, F::Shamisen},  {16, 0, std::nullopt},
      {-1, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    Track track = trackOfKind(c.kind);
    track.subKind = c.subKind;
    EXPECT_EQ(stripFamily(track, true), c.family) << c.kind << "/" << c.subKind;
  }
  // With false as the second argument, kind 13 gets no family, though with true it is
  // WesternStaff.
  EXPECT_EQ(stripFamily(trackOfKind(13), false), std::nullopt);
}

TEST(RendererSet, OneRendererPerFamilyAndNoneOutsideTheScore) {
  const RendererSet pane(true);
  const RendererSet fullScore(false);
  const Score score =
      testing::scoreOf({trackOfKind(kKindShakuhachi), trackOfKind(kKindShakuhachi, 1),
                        trackOfKind(13), trackOfKind(kKindKoto), trackOfKind(kKindKoto17)},
                       {});
  const NotationRenderer* shakuhachi = pane.forTrack(score, 0);
  EXPECT_NE(dynamic_cast<const ShakuhachiRenderer*>(shakuhachi), nullptr);
  // Both schools of the shakuhachi share one renderer.
  EXPECT_EQ(pane.forTrack(score, 1), shakuhachi);  // both schools, one renderer
  // The two koto kinds share one renderer too.
  EXPECT_EQ(pane.forTrack(score, 3), pane.forTrack(score, 4));
  EXPECT_NE(pane.forTrack(score, 3), nullptr);
  EXPECT_NE(pane.forTrack(score, 2), nullptr);
  // The full-score set gives the kind-13 track no renderer, unlike the pane.
  EXPECT_EQ(fullScore.forTrack(score, 2), nullptr);
  // Index -1, and indexes at or past the score's five tracks, give null rather than a renderer.
  for (int track : {-1, 5, 100})
    EXPECT_EQ(pane.forTrack(score, track), nullptr) << track;
}

TEST(NotationFamilies, EveryGlyphSheetIsCompiledInWithItsGrid) {
  for (const GlyphSheetSpec& sheet : kGlyphSheets) {
    // The screen size is cells times the grid: for example, 10 columns of 30-px cells make a
    // 300-px-wide image.
    QSize screen(sheet.columns * sheet.screenCell, sheet.rows * sheet.screenHeight());
    // The sanshin's picture holds its narrow lower part under the grid.
    if (sheet.screenId == kSanshinSheet.screenId) {
      screen = QSize(kSanshinSheetWidth, kSanshinSheetHeight);
    }
    EXPECT_EQ(GlyphSheet::load(sheet.screenId).image().size(), screen)
        << "sheet " << sheet.screenId;
    // Page images are exactly double the screen size in both width and height.
    EXPECT_EQ(GlyphSheet::load(sheet.pageId).image().size(), screen * 2)
        << "sheet " << sheet.pageId;
  }
}

// The steps of adding a family that the compiler does not check: each row's notations choose
// it, its renderer is made, it prints exactly when its row names a page form, and every page
// form is some track's.
TEST(NotationFamilies, EveryRowIsChosenDrawnAndPrintedAsItSays) {
  for (const NotationFamilyRow& row : notationFamilies()) {
    SCOPED_TRACE(std::string(row.name));
    ASSERT_FALSE(row.kinds.empty());
    const std::unique_ptr<const NotationRenderer> renderer = row.makeRenderer(row);
    ASSERT_NE(renderer, nullptr);
    for (int32_t kind : row.kinds) {
      const Score score = testing::scoreOf({trackOfKind(kind)}, {});
      EXPECT_EQ(stripFamily(score.tracks[0], true), row.family) << "kind " << kind;
      EXPECT_EQ(renderer->pageContent(score, 0) != nullptr, row.pageForm.has_value())
          << "kind " << kind;
    }
  }
  std::set<PageForm> forms;
  // Each kind up to kMaxInstrumentKind is tried with sub-kinds 0, 2, 3 and 4 and with styles 0 to
  // 3, so that every page form some track reaches is gathered.
  for (InstrumentKind kind = 0; kind <= kMaxInstrumentKind; ++kind) {
    for (int32_t subKind : {0, 2, 3, 4}) {
      for (int32_t style = 0; style < 4; ++style) {
        Track track = trackOfKind(kind, style);
        track.subKind = subKind;
        if (const auto form = pageFormFor(track)) forms.insert(*form);
      }
    }
  }
  // Counting up to PageForm::Sho + 1 takes the forms as numbered from zero with Sho last, so a
  // form that no track reaches leaves the set short.
  EXPECT_EQ(forms.size(), static_cast<std::size_t>(PageForm::Sho) + 1)
      << "a page form no track prints in";
}

}  // namespace
}  // namespace kanata
