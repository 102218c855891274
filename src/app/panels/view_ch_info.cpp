#include "app/panels/view_ch_info.h"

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

void drawLine(QPainter& painter, QPoint at, int height, const std::string& text) {
  painter.setFont(qtFont(Font{FontFace::Gothic, height}));
  painter.drawText(QRect(at, QSize(painter.device()->width(), height)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                   QString::fromStdString(text));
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
