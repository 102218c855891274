/*
 * Paints the fixed labels to the left of the time ruler, one bilingual name per ruler row, each
 * right-aligned to end at kTextRight on a white background. The document is accepted but not kept,
 * and the widget holds no state.
 */
#include "app/strips/view_scale_head.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/strips/head_column.h"
#include "app/strips/ruler_layout.h"
#include "core/bilingual.h"
#include "render/kit/font_faces.h"
#include "render/kit/qt_text.h"

namespace kanata {
namespace {

constexpr QSize kScaleHeadSize{kHeadColumnWidth, kRulerHeight};
// Both texts end here, just left of the ruler.
constexpr int kTextRight = 195;

struct RowName {
  Bilingual text;
  int top;
};
// Each row's top is a multiple of kRulerRowHeight, which is also the height of the label font.
constexpr RowName kRowNames[] = {{{"拍子：", "Time: "}, 0},
                                 {{"テンポ：", "Tempo: "}, kRulerRowHeight}};

}  // namespace

CkanataViewScaleHead::CkanataViewScaleHead(CkanataDoc& /*doc*/, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CkanataViewScaleHead"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize CkanataViewScaleHead::sizeHint() const {
  return kScaleHeadSize;
}

void CkanataViewScaleHead::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  painter.setPen(Qt::black);
  painter.setFont(qtFont(Font{FontFace::Gothic, kRulerRowHeight}));
  for (const RowName& row : kRowNames) {
    painter.drawText(QRect(0, row.top, kTextRight, kRulerRowHeight),
                     Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                     qtText(row.text));
  }
}

}  // namespace kanata
