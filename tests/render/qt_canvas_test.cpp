#include "render/kit/qt_canvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <array>
#include <optional>

#include "render/kit/font_faces.h"
#include "render/kit/glyph_sheet.h"
#include "render/kit/vertical_text.h"

namespace kanata {
namespace {

constexpr QRgb kWhiteRgb = 0xffffffff;

// The box around every pixel of area that is not white; null when there is none.
QRect inkBounds(const QImage& image, QRect area = {}) {
  if (area.isNull()) area = image.rect();
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != kWhiteRgb) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

class QtCanvasTest : public testing::Test {
 protected:
  QImage image_ = whiteImage(120, 80);

  static QImage whiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
  }
  QRgb at(int x, int y) const { return image_.pixel(x, y); }
};

TEST_F(QtCanvasTest, ShapesLandOnGdiPixels) {
  {
    QtCanvas canvas(image_);
    canvas.line({2, 2}, {10, 2}, kBlackPen);
    canvas.line({2, 5}, {2, 12}, kBlackPen);
    canvas.rectangle({20, 1, 31, 8}, kBlackPen, kGreyBrush);
    canvas.fillRect({40, 1, 45, 4}, kTuningBoxBrush);
    canvas.ellipse({50, 1, 60, 11}, kBlackPen, Brush{kWhite, false});
  }
  // A line leaves out its end point.
  EXPECT_EQ(at(2, 2), qRgb(0, 0, 0));
  EXPECT_EQ(at(9, 2), qRgb(0, 0, 0));
  EXPECT_EQ(at(10, 2), kWhiteRgb);
  EXPECT_EQ(inkBounds(image_, QRect(0, 4, 15, 12)), QRect(2, 5, 1, 7));
  // Outline on the box's last inside pixels, brush inside, nothing at right or bottom.
  EXPECT_EQ(inkBounds(image_, QRect(15, 0, 20, 12)), QRect(20, 1, 11, 7));
  EXPECT_EQ(at(30, 4), qRgb(0, 0, 0));
  EXPECT_EQ(at(25, 7), qRgb(0, 0, 0));
  EXPECT_EQ(at(25, 4), qRgb(192, 192, 192));
  // A filled rectangle has no outline.
  EXPECT_EQ(inkBounds(image_, QRect(36, 0, 12, 12)), QRect(40, 1, 5, 3));
  EXPECT_EQ(at(40, 1), qRgb(192, 224, 255));
  // An ellipse touches every side of its box; a hollow brush leaves the inside white.
  EXPECT_EQ(inkBounds(image_, QRect(48, 0, 20, 14)), QRect(50, 1, 10, 10));
  EXPECT_EQ(at(55, 6), kWhiteRgb);
}

TEST_F(QtCanvasTest, ChordFillsTheArcSideCounterClockwise) {
  // A half-closed finger hole: a white circle, then the chord over its top from right to left.
  {
    QtCanvas canvas(image_);
    canvas.ellipse({10, 10, 30, 30}, kBlackPen, kWhiteBrush);
    canvas.chord({10, 10, 30, 30}, {30, 20}, {10, 20}, kBlackPen, kBlackBrush);
    // From 3 o'clock to 12 o'clock: only the upper-right quarter's cap.
    canvas.chord({40, 10, 60, 30}, {60, 20}, {50, 10}, kBlackPen, kBlackBrush);
  }
  EXPECT_EQ(at(20, 14), qRgb(0, 0, 0));
  EXPECT_EQ(at(14, 17), qRgb(0, 0, 0));
  EXPECT_EQ(at(20, 25), kWhiteRgb);
  EXPECT_EQ(at(14, 23), kWhiteRgb);
  EXPECT_EQ(at(56, 13), qRgb(0, 0, 0));
  EXPECT_EQ(at(45, 24), kWhiteRgb);
  EXPECT_EQ(at(45, 14), kWhiteRgb);
}

TEST_F(QtCanvasTest, ClipAndTranslationAddUp) {
  {
    QtCanvas canvas(image_);
    canvas.translate(10, 5);
    canvas.translate(5, 5);
    canvas.setClip(Rect{0, 0, 20, 10});  // (15, 10) .. (35, 20) on the image
    canvas.translate(30, 30);            // later moves do not move the clip
    canvas.fillRect({-40, -40, 40, 40}, kBlackBrush);
    canvas.setClip(std::nullopt);
    canvas.fillRect({0, 0, 2, 2}, kGreyBrush);  // (45, 40) .. (47, 42)
  }
  EXPECT_EQ(inkBounds(image_, QRect(0, 0, 40, 30)), QRect(15, 10, 20, 10));
  EXPECT_EQ(inkBounds(image_, QRect(40, 30, 20, 20)), QRect(45, 40, 2, 2));
}

TEST_F(QtCanvasTest, BorrowedPainterGetsItsStateBack) {
  QPainter painter(&image_);
  painter.setClipRect(QRect(0, 0, 60, 60));
  {
    QtCanvas canvas(painter);
    canvas.translate(7, 9);
    canvas.setClip(Rect{0, 0, 100, 100});  // within the caller's clip
    canvas.fillRect({40, 40, 70, 70}, kBlackBrush);
    canvas.setClip(std::nullopt);                  // back to the caller's clip, not to none
    canvas.fillRect({60, 0, 70, 5}, kBlackBrush);  // (67, 9): outside the caller's clip
  }
  EXPECT_TRUE(painter.worldTransform().isIdentity());
  EXPECT_EQ(painter.clipBoundingRect().toRect(), QRect(0, 0, 60, 60));
  painter.end();
  EXPECT_EQ(inkBounds(image_), QRect(47, 49, 13, 11));
}

TEST_F(QtCanvasTest, BlitBlendsOneCellByItsAlpha) {
  // Two 4×4 cells: the left one solid black, the right one with an opaque red pixel, a
  // half-transparent blue one and transparency elsewhere.
  QImage cells(8, 4, QImage::Format_ARGB32);
  cells.fill(Qt::transparent);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x)
      cells.setPixel(x, y, qRgba(0, 0, 0, 255));
  }
  cells.setPixel(5, 1, qRgba(255, 0, 0, 255));
  cells.setPixel(6, 2, qRgba(0, 0, 255, 128));
  const GlyphSheet sheet = GlyphSheet::fromImage(cells);
  image_.fill(QColor(0, 128, 0));
  {
    QtCanvas canvas(image_);
    canvas.blitGlyph(sheet, {1, 0, 4, 4}, {20, 30});
    canvas.blitGlyph(GlyphSheet{}, {0, 0, 4, 4}, {40, 30});
  }
  EXPECT_EQ(at(21, 31), qRgb(255, 0, 0));
  const QColor blended = QColor::fromRgb(at(22, 32));
  EXPECT_NEAR(blended.red(), 0, 1);
  EXPECT_NEAR(blended.green(), 64, 2);
  EXPECT_NEAR(blended.blue(), 128, 2);
  // The rest of the cell lets the background through, and the black neighbour cell and the
  // empty sheet leave no trace.
  for (const QPoint p : {QPoint(20, 30), QPoint(23, 33), QPoint(19, 30), QPoint(24, 33),
                         QPoint(40, 30), QPoint(43, 33)}) {
    EXPECT_EQ(at(p.x(), p.y()), qRgb(0, 128, 0)) << p.x() << "," << p.y();
  }
}

TEST_F(QtCanvasTest, ScaledBlitFillsItsBoxAndPolygonsFillTheirCorners) {
  QImage cells(8, 8, QImage::Format_ARGB32);
  cells.fill(qRgba(0, 0, 0, 255));
  const GlyphSheet sheet = GlyphSheet::fromImage(cells);
  {
    QtCanvas canvas(image_);
    canvas.blitGlyphScaled(sheet, {0, 0, 8, 8}, {10, 10, 14, 18});  // squeezed to half width
    const std::array<Point, 3> triangle{{{40, 30}, {60, 30}, {50, 10}}};
    canvas.polygon(triangle, kBlackPen, kGreyBrush);
  }
  EXPECT_EQ(inkBounds(image_, QRect(0, 0, 30, 30)), QRect(10, 10, 4, 8));
  EXPECT_EQ(at(50, 25), qRgb(192, 192, 192));
  EXPECT_EQ(at(50, 30), qRgb(0, 0, 0));
  EXPECT_EQ(at(42, 12), kWhiteRgb);
}

TEST_F(QtCanvasTest, DottedAndDashedPensLeaveGaps) {
  {
    QtCanvas canvas(image_);
    canvas.line({0, 5}, {100, 5}, Pen{kBlack, 1, PenStyle::Dotted});
    canvas.line({0, 10}, {100, 10}, Pen{kBlack, 1, PenStyle::Dashed});
    canvas.line({0, 15}, {100, 15}, kBlackPen);
  }
  const auto inkedPixels = [&](int y) {
    int inked = 0;
    for (int x = 0; x < 100; ++x)
      inked += at(x, y) != kWhiteRgb ? 1 : 0;
    return inked;
  };
  EXPECT_GT(inkedPixels(5), 20);
  EXPECT_LT(inkedPixels(5), 70);
  EXPECT_GT(inkedPixels(10), inkedPixels(5));
  EXPECT_LT(inkedPixels(10), 95);
  EXPECT_EQ(inkedPixels(15), 100);
}

struct CommittedSheet {
  int id;
  QSize size;
  int cell;
  QPoint inkedCell;
  QPoint blankCell;
};

TEST(GlyphSheets, CommittedSheetsLoadWithTheirGrid) {
  const CommittedSheet sheets[] = {
      {321, {960, 180}, 30, {2, 0}, {0, 1}},   // ロ; 琴古流 variant 1 has no lowest note
      {322, {1920, 360}, 60, {2, 0}, {0, 1}},  // the same, twice the size
      {324, {120, 60}, 30, {2, 1}, {3, 0}},    // the rest circle; blank corner cell
      {325, {240, 120}, 60, {2, 1}, {3, 0}},
  };
  for (const CommittedSheet& expected : sheets) {
    SCOPED_TRACE(expected.id);
    const GlyphSheet sheet = GlyphSheet::load(expected.id);
    ASSERT_FALSE(sheet.empty());
    EXPECT_EQ(sheet.image().size(), expected.size);
    EXPECT_EQ(sheet.image().format(), QImage::Format_ARGB32_Premultiplied);
    const auto cellRect = [&](QPoint cell) {
      return QRect(cell * expected.cell, QSize(expected.cell, expected.cell));
    };
    const QImage inked = sheet.image().copy(cellRect(expected.inkedCell));
    const QImage blank = sheet.image().copy(cellRect(expected.blankCell));
    QImage clear(inked.size(), inked.format());
    clear.fill(Qt::transparent);
    EXPECT_NE(inked, clear);
    EXPECT_EQ(blank, clear);
  }
  EXPECT_TRUE(GlyphSheet::load(9999).empty());
}

TEST(GlyphSheets, OctaveMarksStayInTheTopLeftOfTheirCell) {
  // They are blitted at the note's own spot and must stand beside it, not on it: the note's
  // kana keeps the rest of the cell, its meri and hole marks the right-hand side.
  const GlyphSheet sheet = GlyphSheet::load(324);
  ASSERT_FALSE(sheet.empty());
  for (const QPoint cell : {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(0, 1)}) {
    QImage onWhite(30, 30, QImage::Format_ARGB32_Premultiplied);
    onWhite.fill(Qt::white);
    {
      QtCanvas canvas(onWhite);
      canvas.blitGlyph(sheet, {cell.x(), cell.y(), 30, 30}, {0, 0});
    }
    const QRect ink = inkBounds(onWhite);
    ASSERT_FALSE(ink.isNull()) << cell.x() << "," << cell.y();
    EXPECT_LE(ink.right(), 8) << cell.x() << "," << cell.y();
    EXPECT_LE(ink.bottom(), 12) << cell.x() << "," << cell.y();
  }
}

TEST_F(QtCanvasTest, HorizontalTextHangsFromItsOriginOrCentresInItsBox) {
  {
    QtCanvas canvas(image_);
    canvas.text({10, 20}, "H", kTextFont);
    canvas.textCentred({60, 10, 100, 50}, "H", kTextFont);
  }
  const QRect topLeft = inkBounds(image_, QRect(0, 0, 40, 80));
  ASSERT_FALSE(topLeft.isNull());
  EXPECT_GE(topLeft.left(), 10);
  EXPECT_LE(topLeft.left(), 12);
  EXPECT_GE(topLeft.top(), 20);
  EXPECT_LE(topLeft.top(), 24);  // the cell's top is just above the capitals
  const QRect centred = inkBounds(image_, QRect(50, 0, 70, 80));
  ASSERT_FALSE(centred.isNull());
  EXPECT_NEAR(centred.center().x(), 80, 1.5);
  EXPECT_NEAR(centred.center().y(), 30, 2.5);
}

TEST_F(QtCanvasTest, VerticalTextRunsDownInsideItsBand) {
  const Font font{FontFace::Gothic, 20};
  {
    QtCanvas canvas(image_);
    canvas.verticalText({50, 10}, "あいう", font);
  }
  const QRect ink = inkBounds(image_);
  ASSERT_FALSE(ink.isNull());
  EXPECT_GE(ink.left(), 30);
  EXPECT_LT(ink.right(), 50);
  EXPECT_GE(ink.top(), 10);
  EXPECT_LT(ink.bottom(), 70);
  // One character per 20-px step.
  for (int i = 0; i < 3; ++i) {
    const QRect character = inkBounds(image_, QRect(30, 10 + 20 * i, 20, 20));
    ASSERT_FALSE(character.isNull()) << i;
    EXPECT_GE(character.height(), 12) << i;
  }
}

TEST_F(QtCanvasTest, VerticalTextTurnsDashesAndBracketsAndRaisesTheComma) {
  const Font font{FontFace::Gothic, 40};
  {
    QtCanvas canvas(image_);
    canvas.verticalText({40, 0}, "ー", font);
    canvas.verticalText({80, 0}, "、", font);
    canvas.verticalText({120, 0}, "（", font);
    canvas.text({0, 40}, "ー、", font);
  }
  const QRect upright = inkBounds(image_, QRect(0, 0, 40, 40));
  ASSERT_FALSE(upright.isNull());
  EXPECT_GT(upright.height(), 2 * upright.width());
  const QRect flat = inkBounds(image_, QRect(0, 40, 40, 40));
  ASSERT_FALSE(flat.isNull());
  EXPECT_GT(flat.width(), 2 * flat.height());
  // Down a column the comma sits high and right in its cell; along a line, low and left.
  const QRect raised = inkBounds(image_, QRect(40, 0, 40, 40));
  ASSERT_FALSE(raised.isNull());
  EXPECT_GT(raised.center().x(), 60);
  EXPECT_LT(raised.center().y(), 20);
  const QRect lowered = inkBounds(image_, QRect(40, 40, 40, 40));
  ASSERT_FALSE(lowered.isNull());
  EXPECT_LT(lowered.center().x(), 60);
  EXPECT_GT(lowered.center().y(), 60);
  // Turned clockwise, an opening parenthesis opens downward, toward the text it encloses.
  const QRect paren = inkBounds(image_, QRect(80, 0, 40, 40));
  ASSERT_FALSE(paren.isNull());
  EXPECT_GT(paren.width(), paren.height());
  EXPECT_GT(paren.center().y(), 20);
}

TEST(VerticalPlacement, ClassifiesCharacters) {
  struct Case {
    char32_t c;
    VerticalForm form;
  };
  const Case cases[] = {
      {U'ー', VerticalForm::Rotated}, {U'—', VerticalForm::Rotated},
      {U'-', VerticalForm::Rotated},  {U'〜', VerticalForm::Rotated},
      {U'…', VerticalForm::Rotated},  {U'「', VerticalForm::Rotated},
      {U'）', VerticalForm::Rotated}, {U'(', VerticalForm::Rotated},
      {U'【', VerticalForm::Rotated}, {U'》', VerticalForm::Rotated},
      {U'ぁ', VerticalForm::Shifted}, {U'ッ', VerticalForm::Shifted},
      {U'ヶ', VerticalForm::Shifted}, {U'、', VerticalForm::Shifted},
      {U'．', VerticalForm::Shifted}, {U'あ', VerticalForm::Upright},
      {U'ツ', VerticalForm::Upright}, {U'尺', VerticalForm::Upright},
      {U'4', VerticalForm::Upright},  {U'・', VerticalForm::Upright},
      {U'○', VerticalForm::Upright},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(verticalPlacement(c.c).form, c.form) << static_cast<uint32_t>(c.c);
  }
}

TEST(VerticalPlacement, ShiftsGoUpAndRightInProportionToTheEm) {
  const PixelOffset kana = verticalShift(verticalPlacement(U'ょ'), 20);
  const PixelOffset comma = verticalShift(verticalPlacement(U'。'), 20);
  EXPECT_GT(kana.dx, 0);
  EXPECT_LT(kana.dy, 0);
  // A full stop crosses most of the cell, a small kana only a little.
  EXPECT_GT(comma.dx, 2 * kana.dx);
  EXPECT_LT(comma.dy, 2 * kana.dy);
  EXPECT_EQ(verticalShift(verticalPlacement(U'。'), 40).dx, 2 * comma.dx);
  EXPECT_EQ(verticalShift(verticalPlacement(U'ー'), 20), PixelOffset{});
  EXPECT_EQ(verticalShift(verticalPlacement(U'あ'), 20), PixelOffset{});
}

TEST(FontFaces, ResolveToInstalledFamiliesAtTheirCellHeight) {
  struct Case {
    FontFace face;
    const char* family;
    bool bold;
  };
  const Case cases[] = {
      {FontFace::ArialBold, "Liberation Sans", true},
      {FontFace::Gothic, "IPAGothic", false},
      {FontFace::Mincho, "IPAMincho", false},
  };
  for (const Case& c : cases) {
    for (const int height : {12, 15, 20, 64}) {
      SCOPED_TRACE(testing::Message() << c.family << " " << height);
      const QFont font = qtFont({c.face, height});
      const QFontInfo info(font);
      EXPECT_EQ(info.family(), QString::fromLatin1(c.family));
      EXPECT_EQ(info.bold(), c.bold);
      const QFontMetrics metrics(font);
      EXPECT_NEAR(metrics.ascent() + metrics.descent(), height, 1);
      EXPECT_LT(font.pixelSize(), height);
    }
  }
}

}  // namespace
}  // namespace kanata
