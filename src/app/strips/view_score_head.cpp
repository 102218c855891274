/*
 * Provides the header column to the left of the notation preview. Its two push buttons sit at
 * fixed rectangles: one emits trackSettingsRequested, and the other asks the document to toggle
 * mute. The mute button's icon and enabled state follow the current track and its sound flag,
 * through showSound. showSound runs once in the constructor and again on each document change to
 * the score or track. paintEvent fills the column white and draws the treble and bass clefs only
 * while the current track is a Western staff.
 */
#include "app/strips/view_score_head.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "app/strips/head_column.h"
#include "app/strips/pane_icons.h"
#include "core/bilingual.h"
#include "document/kanata_doc.h"
#include "render/families/notation_renderer.h"
#include "render/kit/qt_text.h"

namespace kanata {
namespace {

// The header is as wide as the head column and as high as the strip beside it.
constexpr QSize kScoreHeadSize{kHeadColumnWidth, kStripHeight};
// QRect from two corners includes both, so this is 90 × 30 px: 99 − 10 + 1 wide and 39 − 10 + 1
// high.
constexpr QRect kSettingsButton{QPoint(10, 10), QPoint(99, 39)};
// The same 90 × 30 size, 10 px below the settings button.
constexpr QRect kMuteButton{QPoint(10, 50), QPoint(99, 89)};
constexpr QSize kMuteIconSize{32, 32};

// Where one clef pixmap is drawn: its top-left corner in header coordinates.
struct ClefPlace {
  ClefHalf half;
  QPoint at;
};
// Level with the treble and bass staves of the preview beside the header.
constexpr ClefPlace kClefPlaces[] = {{ClefHalf::Treble, {145, 47}}, {ClefHalf::Bass, {145, 102}}};

}  // namespace

CkanataViewScoreHead::CkanataViewScoreHead(CkanataDoc& doc, QWidget* parent)
    : QWidget(parent), doc_(doc) {
  setObjectName(QStringLiteral("CkanataViewScoreHead"));
  setAttribute(Qt::WA_OpaquePaintEvent);

  settings_ = new QPushButton(qtText(Bilingual{"譜面設定", "Track Settings"}), this);
  settings_->setObjectName(QStringLiteral("trackSettingsButton"));
  settings_->setGeometry(kSettingsButton);
  // Signal to signal: the click is forwarded as trackSettingsRequested, with nothing done here.
  connect(settings_, &QPushButton::clicked, this, &CkanataViewScoreHead::trackSettingsRequested);

  mute_ = new QPushButton(this);
  mute_->setObjectName(QStringLiteral("muteButton"));
  mute_->setGeometry(kMuteButton);
  mute_->setIconSize(kMuteIconSize);
  // The document tells every view about the toggle; showSound follows from there.
  connect(mute_, &QPushButton::clicked, this, [this] { doc_.toggleMute(); });

  // Sets the first icon and enabled state before any change arrives. Because muteIcon_ starts at
  // 0, the first call sets the icon for any nonzero id.
  showSound();
  subscription_ = doc_.subscribe([this](const DocumentChange& change) { documentChanged(change); });
}

CkanataViewScoreHead::~CkanataViewScoreHead() {
  doc_.unsubscribe(subscription_);
}

// The && stops at hasTrack, so the track record is read only when the current track exists.
bool CkanataViewScoreHead::showsClefs() const {
  return doc_.score().hasTrack(doc_.currentTrack()) &&
         doc_.currentTrackRecord().kind == kKindWesternStaff;
}

QSize CkanataViewScoreHead::sizeHint() const {
  return kScoreHeadSize;
}

void CkanataViewScoreHead::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The widget paints opaquely, so the whole exposed rectangle is filled first. With no clefs,
  // that fill is all that is drawn.
  painter.fillRect(event->rect(), Qt::white);
  if (!showsClefs()) return;
  for (const ClefPlace& clef : kClefPlaces)
    painter.drawPixmap(clef.at, clefPixmap(clef.half));
}

void CkanataViewScoreHead::documentChanged(const DocumentChange& change) {
  if (!change.scoreChanged && !change.trackChanged) return;
  showSound();
  update();
}

void CkanataViewScoreHead::showSound() {
  const bool hasTrack = doc_.score().hasTrack(doc_.currentTrack());
  // Qualified because the member muteIconId hides the free function of the same name. With no
  // track, the icon is chosen as for a sound value of 1.
  const int icon = kanata::muteIconId(hasTrack ? doc_.currentTrackRecord().sound : 1);
  mute_->setEnabled(hasTrack);
  // An unchanged icon id skips setIcon and the pixmap lookup.
  if (icon == muteIcon_) return;
  muteIcon_ = icon;
  mute_->setIcon(paneIcon(icon));
}

}  // namespace kanata
