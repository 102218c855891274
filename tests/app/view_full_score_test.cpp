// The full-score view: every track stacked with its bottom line, pixel for pixel the strips drawn
// whole, wherever it is scrolled; tiles drawn once until the score changes; the play cursor.

#include "app/strips/view_full_score.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <vector>

#include "strip_view_test_support.h"

namespace kanata {
namespace {

using test::columnIs;
using test::describe;
using test::firstDifference;

constexpr QRgb kCursorRgb = qRgb(0x80, 0x80, 0xFF);

class FullScoreViewTest : public ::testing::Test {
 protected:
  void SetUp() override { test::loadScore(doc, test::stripScore()); }

  // A view whose viewport is exactly size.
  void showView(CkanataView& view, QSize size) {
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    view.resize(size.width() + bar, size.height() + bar);
    view.show();
    ASSERT_EQ(view.viewport()->size(), size);
  }

  static QImage shown(CkanataView& view) { return test::rgb(view.viewport()->grab().toImage()); }

  QImage reference() const { return test::wholeStrips(doc.score(), {0, 1, 2}, false, true); }

  AppSettings settings;
  CkanataDoc doc;
};

TEST_F(FullScoreViewTest, ThreeTracksMake660PixelsWithBlackLinesOnEachStripsBottomRow) {
  CkanataView view(doc, settings);
  showView(view, {900, 700});
  EXPECT_EQ(view.contentSize(), QSize(stripContentWidth(doc.score()), 660));

  const QImage image = shown(view);
  for (int y = 0; y < 700; ++y) {
    bool black = true;
    for (int x = 0; x < 900 && black; ++x)
      black = (image.pixel(x, y) & 0xFFFFFF) == 0;
    EXPECT_EQ(black, y == 219 || y == 439 || y == 659) << "row " << y;
  }
  // Below the last strip the view is white.
  EXPECT_TRUE(columnIs(image.copy(0, 660, 900, 40), 450, qRgb(255, 255, 255)));
}

TEST_F(FullScoreViewTest, AScrolledViewShowsTheSameRegionAsTheStripsDrawnWhole) {
  CkanataView view(doc, settings);
  const QSize viewport(700, 400);
  showView(view, viewport);
  const QImage whole = reference();
  const int maxX = whole.width() - viewport.width();
  ASSERT_EQ(view.horizontalScrollBar()->maximum(), maxX);
  ASSERT_EQ(view.verticalScrollBar()->maximum(), 660 - 400);

  // Tile edges at multiples of 512 fall inside, at and beside the viewport's edges.
  for (const QPoint scroll : {QPoint(0, 0), QPoint(300, 130), QPoint(512, 260), QPoint(1023, 7),
                              QPoint(2499, 219), QPoint(maxX, 260)}) {
    view.scrollTo(scroll);
    ASSERT_EQ(view.queryScroll(), scroll);
    EXPECT_EQ(describe(firstDifference(shown(view), whole.copy(QRect(scroll, viewport)))), "equal")
        << "scrolled to " << scroll.x() << ", " << scroll.y();
  }
}

TEST_F(FullScoreViewTest, ScrollToStaysWithinTheContent) {
  CkanataView view(doc, settings);
  showView(view, {700, 400});
  view.scrollTo({-50, 5000});
  EXPECT_EQ(view.queryScroll(), QPoint(0, 260));
  view.scrollTo({1'000'000, -1});
  EXPECT_EQ(view.queryScroll(), QPoint(view.contentSize().width() - 700, 0));
  EXPECT_EQ(view.queryWidth(),
            700 + view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view));
}

// Scroll bars that come and go change the viewport; the ranges follow it.
TEST_F(FullScoreViewTest, ScrollRangesFollowScrollBarsShownAsNeeded) {
  CkanataView view(doc, settings);
  for (const QSize size : {QSize(700, 400), QSize(700, 670), QSize(7000, 400), QSize(300, 900)}) {
    view.resize(size);
    view.show();
    const QSize viewport = view.viewport()->size();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(),
              std::max(0, view.contentSize().width() - viewport.width()));
    EXPECT_EQ(view.verticalScrollBar()->maximum(), std::max(0, 660 - viewport.height()));
  }
}

TEST_F(FullScoreViewTest, TilesAreDrawnOnceUntilTheScoreOrTheSettingsChange) {
  CkanataView view(doc, settings);
  showView(view, {700, 400});
  shown(view);
  const uint64_t firstScreen = view.tilesDrawn();
  EXPECT_EQ(firstScreen, 4u);  // two rows of two tiles

  // Scrolling away draws only what was never shown; coming back and the cursor draw nothing.
  view.scrollTo({3000, 260});
  shown(view);
  const uint64_t afterScroll = view.tilesDrawn();
  EXPECT_GT(afterScroll, firstScreen);
  view.scrollTo({0, 0});
  view.playBegin();
  for (int px = 0; px < 700; px += 6) {
    view.playPosition(px);
    shown(view);
  }
  view.playEnd();
  shown(view);
  EXPECT_EQ(view.tilesDrawn(), afterScroll);

  // A change of the score draws the visible tiles again, and shows the change.
  Score changed = doc.score();
  changed.events.insert(changed.events.begin(), test::stripComment(1, 1, "新しいコメント"));
  test::loadScore(doc, changed);
  EXPECT_EQ(describe(firstDifference(shown(view), reference().copy(0, 0, 700, 400))), "equal");
  EXPECT_EQ(view.tilesDrawn(), afterScroll + firstScreen);

  // So does a change of the settings, at the next paint.
  settings.shakuhachiFingering = !settings.shakuhachiFingering;
  view.redrawAll();
  shown(view);
  EXPECT_EQ(view.tilesDrawn(), afterScroll + 2 * firstScreen);
}

TEST_F(FullScoreViewTest, ATrackChangeRedrawsEveryStrip) {
  CkanataView view(doc, settings);
  showView(view, {700, 400});
  shown(view);
  ASSERT_TRUE(doc.addTrack(0, 0, 0, "added"));
  const QImage image = shown(view);
  EXPECT_EQ(view.contentSize().height(), 4 * 220);
  EXPECT_EQ(
      describe(firstDifference(
          image, test::wholeStrips(doc.score(), {0, 1, 2, 3}, false, true).copy(0, 0, 700, 400))),
      "equal");
}

TEST_F(FullScoreViewTest, ThePlayCursorIsALineInItsColourThatLeavesNoTrace) {
  CkanataView view(doc, settings);
  showView(view, {700, 400});
  view.scrollTo({600, 100});
  const QImage before = shown(view);

  view.playBegin();
  view.playPosition(648);
  QImage image = shown(view);
  EXPECT_TRUE(columnIs(image, 48, kCursorRgb));
  EXPECT_FALSE(columnIs(image, 47, kCursorRgb));
  EXPECT_FALSE(columnIs(image, 49, kCursorRgb));

  view.playPosition(654);
  image = shown(view);
  EXPECT_TRUE(columnIs(image, 54, kCursorRgb));
  // Only the new line differs from the picture without a cursor: the old one left no trace.
  for (int y = 0; y < image.height(); ++y)
    image.setPixel(54, y, before.pixel(54, y));
  EXPECT_EQ(describe(firstDifference(image, before)), "equal");

  // Auto-scroll moves the view under the cursor; the line follows in view coordinates.
  view.scrollTo({620, 100});
  EXPECT_TRUE(columnIs(shown(view), 34, kCursorRgb));

  view.playEnd();
  view.scrollTo({600, 100});
  EXPECT_EQ(describe(firstDifference(shown(view), before)), "equal");
}

// What the viewport is asked to repaint: moving the cursor repaints its old and new columns only.
class PaintRegions : public QObject {
 public:
  QRegion painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return QObject::eventFilter(watched, event);
  }
};

TEST_F(FullScoreViewTest, MovingTheCursorRepaintsOnlyItsOldAndNewColumns) {
  CkanataView view(doc, settings);
  showView(view, {700, 400});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  view.scrollTo({600, 0});
  QApplication::processEvents();
  PaintRegions regions;
  view.viewport()->installEventFilter(&regions);
  const uint64_t tiles = view.tilesDrawn();

  view.playBegin();
  QApplication::processEvents();
  view.playPosition(648);
  regions.painted = {};
  view.playPosition(700);
  QApplication::processEvents();
  EXPECT_EQ(regions.painted, QRegion(48, 0, 1, 400) + QRegion(100, 0, 1, 400));

  regions.painted = {};
  view.playEnd();
  QApplication::processEvents();
  EXPECT_EQ(regions.painted, QRegion(100, 0, 1, 400));
  EXPECT_EQ(view.tilesDrawn(), tiles);
}

TEST_F(FullScoreViewTest, WesternStaffTracksStayEmptyWithoutTheirRenderer) {
  test::loadScore(doc, test::stripScore({13, 0}));
  CkanataView view(doc, settings);
  showView(view, {700, 440});
  const QImage image = shown(view);
  for (int y = 0; y < 219; ++y) {
    for (int x = 0; x < 700; ++x)
      ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << ", " << y;
  }
  EXPECT_TRUE(columnIs(image.copy(0, 219, 700, 1), 3, qRgb(0, 0, 0)));
}

}  // namespace
}  // namespace kanata
