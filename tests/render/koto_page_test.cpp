#include "render/families/koto_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/families/renderer_set.h"
#include "render/kit/glyph_sheet_ids.h"
#include "render/kit/recording_canvas.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::listing;
using testing::scoreOf;
using testing::trackOfKind;

constexpr int kPage = kKotoSheet.pageId;
constexpr Rect kEverything{0, 0, 120, 100000};

ScoreEvent strings(Tick pos, Tick len, KotoItem item) {
  return testing::group(0, pos, len, std::vector<KotoItem>{item});
}

DrawCall cell(int column, int row, int x, int y) {
  return testing::blitCall(kPage, column, row, x, y, 48);
}

const PageContent& content(const Score& score) {
  static const RendererSet set(false);
  const PageContent* found = set.forTrack(score, 0)->pageContent(score, 0);
  EXPECT_NE(found, nullptr);
  return *found;
}

// The glyphs and texts of the band: the grid's lines and their knock-outs are left out.
std::vector<DrawCall> glyphs(const Score& score, const AppSettings& settings = {}) {
  RecordingCanvas canvas;
  content(score).drawBand(canvas, score, 0, settings, kEverything);
  std::vector<DrawCall> found;
  for (const DrawCall& call : canvas.calls()) {
    if (std::get_if<LineCall>(&call) != nullptr) continue;
    const auto* fill = std::get_if<FillRectCall>(&call);
    if (fill == nullptr || fill->brush != kWhiteBrush) found.push_back(call);
  }
  return found;
}

TEST(KotoPage, TheStripTurnedDownTheColumn) {
  const Score score = scoreOf({trackOfKind(kKindKoto)},
                              {strings(0, 16, {13, 0, 0, 45, {}}), strings(16, 8, {5, 0, 0, 0, {}}),
                               strings(24, 8, {5, 0, 0, 0, {}}), strings(24, 8, {10, 0, 0, 0, {}}),
                               strings(32, 8, {10, 0, 2, 0, {}})});
  const std::vector<DrawCall> expected{
      // サ, the end string 五 a cell to the right where the run ends, the wavy lines and the
      // dotted circle a quarter on, 48 px a box.
      cell(13, 4, 18, 0), cell(4, 0, 66, 144), cell(21, 4, 18, 48), cell(21, 4, 18, 96),
      cell(21, 4, 18, 144), cell(2, 4, 18, 96),
      // 五, then 五 again as the repeat mark with 十 stacked to its right.
      cell(4, 0, 18, 192), cell(4, 4, 18, 288), cell(9, 0, 66, 288),
      // スクイ爪 on the string just played.
      cell(7, 4, 18, 384)};
  EXPECT_EQ(listing(glyphs(score)), listing(expected));
  AppSettings noRepeat;
  noRepeat.kotoRepeat = false;
  const std::vector<DrawCall> plain = glyphs(score, noRepeat);
  ASSERT_EQ(plain.size(), expected.size());
  EXPECT_EQ(listing({plain[7]}), listing({cell(4, 0, 18, 288)}));
}

TEST(KotoPage, TuningBlocksBeforeTheFirstColumn) {
  Score score = scoreOf({trackOfKind(kKindKoto)}, {strings(0, 8, {1, 0, 0, 0, {}})});
  TuningEntry custom{0, 64, 11, 5, {5, 7, 8, 12, 13, 17, 19, 20, 24, 25, 29, 31}};
  score.tunings = {TuningEntry{0, 0, 0, 5, {}}, custom};
  AppSettings settings;
  settings.printTitle = false;
  settings.printAuthor = false;
  const PageContent& page = content(score);
  EXPECT_EQ(page.frame(score, 0, settings).firstBand, 1069 - 100);
  const std::vector<PageText> texts = page.firstPageTexts(score, 0, settings);
  ASSERT_EQ(texts.size(), 1u + 1u + 13u);
  EXPECT_EQ(texts[0].origin, (Point{1167 + 23, 100}));
  EXPECT_EQ(texts[0].text, "平調子(壱越(D))");
  EXPECT_EQ(texts[1].origin, (Point{1117 + 23, 100}));
  EXPECT_EQ(texts[1].text, "調弦");
  // Named as the tuning dialog's string lists name them: base 5 is D of octave 2, the second
  // string 5 above it G, the last 31 above it A two octaves up.
  EXPECT_EQ(texts[2].text, "D2");
  EXPECT_EQ(texts[3].text, "G2");
  EXPECT_EQ(texts[3].origin.y, 170);
  EXPECT_EQ(texts[14].text, "A4");
  settings.printTuning = false;
  EXPECT_TRUE(page.firstPageTexts(score, 0, settings).empty());
  EXPECT_EQ(page.frame(score, 0, settings).firstBand, 1069);
}

}  // namespace
}  // namespace kanata
