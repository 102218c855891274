#include "app/panels/view_inst.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/panels/left_column.h"
#include "document/kanata_doc.h"
#include "render/instrument_marks.h"
#include "render/instrument_picture.h"
#include "render/qt_canvas.h"

namespace kanata {

CkanataViewInst::CkanataViewInst(CkanataDoc& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
  setObjectName(QStringLiteral("CkanataViewInst"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  subscription_ = doc_.subscribe([this](const DocumentChange& change) { documentChanged(change); });
  followTrack();
}

CkanataViewInst::~CkanataViewInst() {
  doc_.unsubscribe(subscription_);
}

QSize CkanataViewInst::sizeHint() const {
  return {kLeftColumnWidth, kInstHeight};
}

bool CkanataViewInst::showsNotes() const {
  // While the document plays, the grid takes no clicks: every notice is the playback's.
  return !playing_ || doc_.currentTrack() == playedTrack_;
}

void CkanataViewInst::noteOn(int a, int b) {
  if (!showsNotes()) return;
  sounding_.noteOn(a, b);
  repaint();
}

void CkanataViewInst::noteOnSet(int a, int fingering) {
  if (!showsNotes()) return;
  sounding_.noteOnSet(a, fingering);
  repaint();
}

void CkanataViewInst::noteOff(int a) {
  sounding_.noteOff(a);
  repaint();
}

void CkanataViewInst::playBegin() {
  playing_ = true;
  playedTrack_ = doc_.currentTrack();
}

void CkanataViewInst::playEnd() {
  if (!playing_) return;  // another document's playback, or one already ended
  playing_ = false;
  sounding_.clear();
  repaint();
}

void CkanataViewInst::followTrack() {
  const int32_t track = doc_.currentTrack();
  const InstrumentKind kind =
      doc_.score().hasTrack(track) ? doc_.currentTrackRecord().kind : InstrumentKind{-1};
  if (!sounding_.follow(track, doc_.trackCount()) && kind == pictureKind_) return;
  sounding_.clear();
  pictureKind_ = kind;
  const std::optional<int> id = instrumentPictureId(kind);
  picture_ = id ? instrumentPicture(*id) : QImage();
}

void CkanataViewInst::paintEvent(QPaintEvent* event) {
  followTrack();
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  if (!picture_.isNull()) painter.drawImage(QPoint(0, 0), picture_);
  if (!doc_.score().hasTrack(doc_.currentTrack())) return;
  QtCanvas canvas(painter);
  drawInstrumentMarks(canvas, doc_.currentTrackRecord(), sounding_.entries());
}

void CkanataViewInst::documentChanged(const DocumentChange& change) {
  // A track change empties the list at once, so notes that can no longer be taken back do not
  // wait for the next paint of a hidden pane; track settings (a school) change the marks.
  if (change.trackChanged) followTrack();
  if (change.trackChanged || change.scoreChanged) update();
}

}  // namespace kanata
