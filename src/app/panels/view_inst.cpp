#include "app/panels/view_inst.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/panels/left_column.h"
#include "core/string_table.h"
#include "document/kanata_doc.h"
#include "render/diagram/instrument_marks.h"
#include "render/diagram/instrument_picture.h"
#include "render/kit/qt_canvas.h"
#include "render/kit/qt_text.h"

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

SoundingList* CkanataViewInst::listFor(int track) {
  // While the document plays, the grid takes no clicks: every notice is the playback's.
  if (playing_) {
    if (track < 0 || static_cast<std::size_t>(track) >= played_.size()) return nullptr;
    return &played_[static_cast<std::size_t>(track)];
  }
  return track == doc_.currentTrack() ? &sounding_ : nullptr;
}

const SoundingList& CkanataViewInst::shown() const {
  const int32_t track = doc_.currentTrack();
  if (playing_ && track >= 0 && static_cast<std::size_t>(track) < played_.size())
    return played_[static_cast<std::size_t>(track)];
  return sounding_;
}

void CkanataViewInst::noteOn(int track, int a, int b) {
  SoundingList* list = listFor(track);
  if (list == nullptr) return;
  list->noteOn(a, b);
  if (track == doc_.currentTrack()) repaint();
}

void CkanataViewInst::noteOnSet(int track, int a, int fingering) {
  SoundingList* list = listFor(track);
  if (list == nullptr) return;
  list->noteOnSet(a, fingering);
  if (track == doc_.currentTrack()) repaint();
}

void CkanataViewInst::noteOff(int track, int a) {
  SoundingList* list = listFor(track);
  if (list == nullptr) return;
  list->noteOff(a);
  if (track == doc_.currentTrack()) repaint();
}

void CkanataViewInst::playBegin() {
  playing_ = true;
  // The playback's tracks are the score's as it began.
  played_.assign(doc_.trackCount(), SoundingList{});
}

void CkanataViewInst::playEnd() {
  if (!playing_) return;  // another document's playback, or one already ended
  playing_ = false;
  played_.clear();
  sounding_.clear();
  repaint();
}

void CkanataViewInst::followTrack() {
  // A track added or removed while playing: the playback's track numbers no longer name the
  // score's, so it shows nothing more rather than another track's notes.
  if (playing_ && played_.size() != doc_.trackCount()) played_.clear();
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
  if (!doc_.score().hasTrack(doc_.currentTrack())) return;
  if (picture_.isNull()) {
    // An instrument without a picture: say what the pane is for rather than stay blank.
    constexpr int kMargin = 8;
    painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                     Qt::AlignCenter | Qt::TextWordWrap, emptyText());
    return;
  }
  painter.drawImage(QPoint(0, 0), picture_);
  QtCanvas canvas(painter);
  drawInstrumentMarks(canvas, doc_.currentTrackRecord(), shown().entries());
}

QString CkanataViewInst::emptyText() const {
  return picture_.isNull() && doc_.score().hasTrack(doc_.currentTrack())
             ? qtText(appString(kStrNoInstrumentPicture))
             : QString();
}

void CkanataViewInst::documentChanged(const DocumentChange& change) {
  // A track change empties the list at once, so notes that can no longer be taken back do not
  // wait for the next paint of a hidden pane; track settings (a school) change the marks.
  if (change.trackChanged) followTrack();
  if (change.trackChanged || change.scoreChanged) update();
}

}  // namespace kanata
