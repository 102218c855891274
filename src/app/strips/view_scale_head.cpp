#include "app/strips/view_scale_head.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/strips/head_column.h"
#include "app/strips/ruler_layout.h"
#include "render/font_faces.h"

namespace kanata {
namespace {

constexpr QSize kScaleHeadSize{kHeadColumnWidth, kRulerHeight};
// Both texts end here, just left of the ruler.
constexpr int kTextRight = 195;

struct RowName {
  const char* text;
  int top;
};
constexpr RowName kRowNames[] = {{"拍子：", 0}, {"テンポ：", kRulerRowHeight}};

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
                     QString::fromUtf8(row.text));
  }
}

}  // namespace kanata
