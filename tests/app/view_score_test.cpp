// The notation preview: the current track's strip at the offset the frame's shared scroll bar
// gives, pixel for pixel the strip drawn whole; its own scrolling announced; tiles drawn once
// until the score or the track changes; the play cursor.

#include "app/strips/view_score.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStyle>

#include "core/timeline.h"
#include "strip_view_test_support.h"

namespace kanata {
namespace {

using test::columnIs;
using test::describe;
using test::firstDifference;

// Before each test the fixture loads test::stripScore into doc; reference(track) draws that
// track's strip whole from the same score, so each case compares the widget's grab against a
// window of that image.
class ScoreViewTest : public ::testing::Test {
 protected:
  void SetUp() override { test::loadScore(doc, test::stripScore()); }

  // The view is kStripHeight tall and as wide as asked, and it is shown so that grab() draws its
  // tiles.
  static void showView(CkanataViewScore& view, int width) {
    view.resize(width, kStripHeight);
    view.show();
  }
  // The grab goes through test::rgb so that it can be compared with the image that reference()
  // builds.
  static QImage shown(CkanataViewScore& view) { return test::rgb(view.grab().toImage()); }
  QImage reference(int track) const { return test::wholeStrips(doc.score(), {track}, true, false); }

  AppSettings settings;
  CkanataDoc doc;
};

TEST_F(ScoreViewTest, ShowsTheCurrentTracksStripAtTheSharedOffset) {
  CkanataViewScore view(doc, settings);
  showView(view, 800);
  QSignalSpy moved(&view, &CkanataViewScore::horizontalOffsetChanged);

  // The offsets include 2047, far from the start; at each one, the 800-pixel window of the whole
  // strip that starts there must match pixel for pixel.
  for (int offset : {0, 300, 1024, 2047}) {
    view.setHorizontalOffset(offset);
    ASSERT_EQ(view.horizontalOffset(), offset);
    EXPECT_EQ(describe(firstDifference(shown(view), reference(0).copy(offset, 0, 800, 220))),
              "equal")
        << "offset " << offset;
  }
  // An offset set by the frame through setHorizontalOffset emits no horizontalOffsetChanged.
  EXPECT_EQ(moved.count(), 0);  // the frame set it: nothing to announce back

  // Changing the track keeps the last offset, 2047, and the view then shows track 2's strip from
  // there.
  doc.selectTrack(2);
  EXPECT_EQ(describe(firstDifference(shown(view), reference(2).copy(2047, 0, 800, 220))), "equal");
}

TEST_F(ScoreViewTest, TheWesternStaffHasItsRendererInThePreview) {
  test::loadScore(doc, test::stripScore({13}));
  CkanataViewScore view(doc, settings);
  showView(view, 800);
  const QImage image = shown(view);
  EXPECT_EQ(describe(firstDifference(image, reference(0).copy(0, 0, 800, 220))), "equal");
  // Column 0 must not be all white, so the staff renderer drew something at the left edge.
  EXPECT_FALSE(columnIs(image, 0, qRgb(255, 255, 255)));  // a beat line at least
}

TEST_F(ScoreViewTest, ScrollingItselfStaysInTheContentAndIsAnnounced) {
  CkanataViewScore view(doc, settings);
  showView(view, 800);
  // The content is 6 pixels per unit of drawExtent; with an 800-pixel view the largest offset is
  // width - 800.
  const int width = drawExtent(doc.score()) * 6;
  EXPECT_EQ(view.contentWidth(), width);
  QSignalSpy moved(&view, &CkanataViewScore::horizontalOffsetChanged);
  QSignalSpy resized(&view, &CkanataViewScore::contentWidthChanged);

  // The y of 50 has no effect on the offset; the first call moves to 1000, the second stays and
  // emits nothing, and the third is clamped to width - 800, so exactly two signals are emitted.
  view.scrollTo({1000, 50});
  view.scrollTo({1000, 0});  // no move, no notice
  view.scrollTo({width, 0});
  ASSERT_EQ(moved.count(), 2);
  EXPECT_EQ(moved.at(0).at(0).toInt(), 1000);
  EXPECT_EQ(moved.at(1).at(0).toInt(), width - 800);
  EXPECT_EQ(view.queryScroll(), QPoint(width - 800, 0));
  // queryWidth is the view's 800 pixels plus the style's scroll bar extent.
  EXPECT_EQ(view.queryWidth(),
            800 + view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view));

  // A negative offset is clamped to 0.
  view.setHorizontalOffset(-5);
  EXPECT_EQ(view.horizontalOffset(), 0);

  // A shorter score pulls the offset back inside it.
  view.setHorizontalOffset(width - 800);
  // The offset starts at the old far end; dropping every event at pos 320 or later shrinks the
  // content, so one contentWidthChanged is emitted and the offset is pulled to shorterWidth - 800
  // with one announcement.
  moved.clear();
  Score shorter = doc.score();
  erase_if(shorter.events, [](const ScoreEvent& e) { return e.pos >= 320; });
  test::loadScore(doc, shorter);
  const int shorterWidth = drawExtent(shorter) * 6;
  ASSERT_EQ(resized.count(), 1);
  EXPECT_EQ(resized.at(0).at(0).toInt(), shorterWidth);
  ASSERT_EQ(moved.count(), 1);
  EXPECT_EQ(moved.at(0).at(0).toInt(), shorterWidth - 800);
  EXPECT_EQ(
      describe(firstDifference(shown(view), reference(0).copy(shorterWidth - 800, 0, 800, 220))),
      "equal");
}

TEST_F(ScoreViewTest, TilesAreDrawnAgainOnlyWhereTheScoreChangesOrForAnotherTrack) {
  CkanataViewScore view(doc, settings);
  showView(view, 800);
  // The span from 100 to 899 covers two tiles, so the first grab draws two.
  view.setHorizontalOffset(100);
  shown(view);
  ASSERT_EQ(view.tilesDrawn(), 2u);

  view.playBegin();
  // The cursor steps 6 pixels at a time; once it passes 700, the view scrolls to keep it 600
  // pixels from the left edge, so the visible span reaches tiles 0 to 3.
  for (int px = 100; px < 1600; px += 6) {
    view.playPosition(px);
    if (px >= 700) view.scrollTo({px - 600, 0});
    shown(view);
  }
  view.playEnd();
  view.setHorizontalOffset(100);
  shown(view);
  // Scrolling back to 100 draws nothing new, because both tiles there are still held.
  const uint64_t afterPlaying = view.tilesDrawn();
  EXPECT_EQ(afterPlaying, 4u);  // tiles 0 to 3, each once

  // An edit draws again only the visible tiles it reaches: a comment at x 900, in tile 1.
  doc.queueInsertion(test::stripComment(0, 150, "新"));
  // Tick 150 times 6 pixels gives x 900; only tile 1 contains it, so the count grows by one.
  doc.commit();
  EXPECT_EQ(describe(firstDifference(shown(view), reference(0).copy(100, 0, 800, 220))), "equal");
  EXPECT_EQ(view.tilesDrawn(), afterPlaying + 1);

  // Muting draws both visible tiles again (+2), and another track draws two more (+5 in total).
  doc.toggleMute();
  shown(view);
  EXPECT_EQ(view.tilesDrawn(), afterPlaying + 3);
  doc.selectTrack(1);
  shown(view);
  EXPECT_EQ(view.tilesDrawn(), afterPlaying + 5);
}

TEST_F(ScoreViewTest, ThePlayCursorIsALineInItsColourThatLeavesNoTrace) {
  CkanataViewScore view(doc, settings);
  showView(view, 800);
  view.setHorizontalOffset(512);
  const QImage before = shown(view);

  view.playBegin();
  // At offset 512, position 1030 lands at column 1030 - 512 = 518; column 88, from the earlier
  // position 600, must not keep the line.
  view.playPosition(600);
  view.playPosition(1030);
  const QImage image = shown(view);
  EXPECT_TRUE(columnIs(image, 518, qRgb(0x80, 0x80, 0xFF)));
  EXPECT_FALSE(columnIs(image, 88, qRgb(0x80, 0x80, 0xFF)));

  view.playEnd();
  // After playEnd, the image is the same as the one grabbed before playing.
  EXPECT_EQ(describe(firstDifference(shown(view), before)), "equal");
}

}  // namespace
}  // namespace kanata
