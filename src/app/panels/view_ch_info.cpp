#include "app/panels/view_ch_info.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "app/panels/left_column.h"
#include "document/kanata_doc.h"
#include "instruments/catalogue.h"
#include "render/kit/font_faces.h"

namespace kanata {
namespace {

constexpr QSize kChInfoSize{kLeftColumnWidth, kChInfoHeight};
// Where the two lines go, and how high each is.
constexpr QPoint kInstrumentAt{10, 10};
constexpr int kInstrumentHeight = 20;
constexpr QPoint kNameAt{10, 35};
constexpr int kNameHeight = 25;

// The smallest pixel size a line is set in before it is cut with an ellipsis.
constexpr int kSmallestLineHeight = 12;

void drawLine(QPainter& painter, QPoint at, int height, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  const int room = painter.device()->width() - 2 * at.x();
  // Long names (the English ones carry the Japanese beside them) are set smaller to fit the
  // pane, and cut only below a readable size.
  QFont font = qtFont(Font{FontFace::Gothic, height});
  for (int size = font.pixelSize();
       size > kSmallestLineHeight && QFontMetrics(font).horizontalAdvance(shown) > room;) {
    font.setPixelSize(--size);
  }
  painter.setFont(font);
  painter.drawText(QRect(at, QSize(room, height)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QFontMetrics(font).elidedText(shown, Qt::ElideRight, room));
}

}  // namespace

TrackInfoTexts trackInfoTexts(const CkanataDoc& doc) {
  const Score& score = doc.score();
  const int32_t track = doc.currentTrack();
  if (!score.hasTrack(track)) return {};
  const auto index = static_cast<std::size_t>(track);
  return {kindNameWithStyle(score.tracks[index]),
          index < score.trackNames.size() ? score.trackNames[index] : std::string()};
}

CkanataViewChInfo::CkanataViewChInfo(CkanataDoc& doc, QWidget* parent)
    : QWidget(parent), doc_(doc) {
  setObjectName(QStringLiteral("CkanataViewChInfo"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  subscription_ = doc_.subscribe([this](const DocumentChange& change) { documentChanged(change); });
}

CkanataViewChInfo::~CkanataViewChInfo() {
  doc_.unsubscribe(subscription_);
}

QSize CkanataViewChInfo::sizeHint() const {
  return kChInfoSize;
}

void CkanataViewChInfo::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  painter.setPen(Qt::black);
  const TrackInfoTexts texts = trackInfoTexts(doc_);
  drawLine(painter, kInstrumentAt, kInstrumentHeight, texts.instrument);
  drawLine(painter, kNameAt, kNameHeight, texts.name);
}

void CkanataViewChInfo::documentChanged(const DocumentChange& change) {
  // Renaming and track settings come as scoreChanged; selecting a track as trackChanged.
  if (change.scoreChanged || change.trackChanged || change.tracksRenamed) update();
}

}  // namespace kanata
