/*
 * Paints the row header beside the editing grid and keeps it scrolled with the grid. Each paint
 * shades the dirty rows by band, draws the row lines, and writes each row's label and, for
 * band-start rows, a pitch. The free functions `rowShades` and `rowPitchLabels` supply the shades
 * and pitches. The vertical offset is clamped by `moveTo` against a content height of 14 px per
 * row. The content height is recomputed on every document change, which arrives through a
 * subscription that the destructor removes.
 */
#include "app/grid/view_edit_head.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "app/grid/grid_geometry.h"
#include "app/strips/head_column.h"
#include "document/kanata_doc.h"
#include "instruments/pitch.h"
#include "instruments/pitch_names.h"
#include "render/kit/font_faces.h"

namespace kanata {
namespace {

// The grid's rows, so that header and grid line up.
constexpr int kRowHeight = static_cast<int>(kGridRowHeight);
constexpr QSize kEditHeadSize{kHeadColumnWidth, 1000};
// The line between the pitch column and the label column; continuation rows draw their top
// line from here only, so a band's rows stand grouped under its first row.
constexpr int kColumnLine = 40;
constexpr int kPitchX = 5;
constexpr int kLabelX = 45;
constexpr int kTextTop = 2;
constexpr int kTextHeight = 12;

// The grid's row colours, here as 0xRRGGBB (the Windows values 0xFFF3ED, 0xC0FFC0 and 0x80FFFF).
struct ShadeColour {
  RowShade shade;
  QRgb rgb;
};
// Any shade missing from this table is painted white by rowShadeColour.
constexpr ShadeColour kShadeColours[] = {
    {RowShade::White, 0xFFFFFF},
    {RowShade::Band, 0xEDF3FF},
    {RowShade::Rest, 0xC0FFC0},
    {RowShade::Symbol, 0xFFFF80},
};

}  // namespace

QColor rowShadeColour(RowShade shade) {
  for (const ShadeColour& entry : kShadeColours) {
    if (entry.shade == shade) return QColor::fromRgb(entry.rgb);
  }
  return Qt::white;
}

// The band flag flips at each band start, and a rest or symbol row clears it, so the next band is
// tinted again. For example, BandStart, BandContinue, BandStart, BandContinue, Rest, BandStart
// gives Band, Band, White, White, Rest, Band.
std::vector<RowShade> rowShades(const RowTable& table) {
  std::vector<RowShade> shades;
  shades.reserve(table.rows.size());
  bool band = false;
  for (const Row& row : table.rows) {
    switch (row.type) {
      case RowType::BandStart:
        shades.push_back(band ? RowShade::White : RowShade::Band);
        band = !band;
        break;
      case RowType::BandContinue:
        shades.push_back(band ? RowShade::Band : RowShade::White);
        break;
      case RowType::Rest:
        shades.push_back(RowShade::Rest);
        band = false;
        break;
      case RowType::Symbol:
        shades.push_back(RowShade::Symbol);
        band = false;
        break;
    }
  }
  return shades;
}

std::vector<std::string> rowPitchLabels(const Track& track, const TuningEntry& tuning,
                                        const RowTable& table) {
  std::vector<std::string> labels(table.rows.size());
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const Row& row = table.rows[r];
    // Only band-start rows get a pitch, and not those with value -1 or a symbolKind of 2 or more.
    // Rows that are skipped, and rows for which notePitch finds no pitch, keep an empty label.
    if (row.type != RowType::BandStart || row.value == -1 || row.symbolKind >= 2) continue;
    const RowSound sound = rowSound(row, table.kind);
    if (const auto pitch = notePitch(track, tuning, sound.v, sound.s, sound.t))
      labels[r] = pitchLabel(*pitch);
  }
  return labels;
}

CkanataViewEditHead::CkanataViewEditHead(CkanataDoc& doc, QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      contentHeight_(kRowHeight * static_cast<int>(doc.rows().rows.size())) {
  setObjectName(QStringLiteral("CkanataViewEditHead"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The callback captures this, so the destructor must unsubscribe before the pane goes away.
  subscription_ = doc_.subscribe([this](const DocumentChange& change) { documentChanged(change); });
}

CkanataViewEditHead::~CkanataViewEditHead() {
  doc_.unsubscribe(subscription_);
}

void CkanataViewEditHead::setVerticalOffset(int px) {
  moveTo(px);
}

QSize CkanataViewEditHead::sizeHint() const {
  return kEditHeadSize;
}

void CkanataViewEditHead::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  painter.fillRect(dirty, Qt::white);

  const RowTable& table = doc_.rows();
  const auto rowCount = static_cast<int>(table.rows.size());
  // Integer division maps pixels to rows, and last is exclusive. For example, with offset 28 and a
  // dirty span of 0 to 13, first is 41/14 = 2 and last is 3, so one row is drawn. Clamping to
  // rowCount means an empty table draws no rows.
  const int first = std::clamp((dirty.top() + offset_) / kRowHeight, 0, rowCount);
  const int last = std::clamp((dirty.bottom() + offset_) / kRowHeight + 1, 0, rowCount);
  // Shades are computed over the whole table because a row's tint depends on how many band starts
  // come before it.
  const std::vector<RowShade> shades = rowShades(table);
  for (int r = first; r < last; ++r) {
    painter.fillRect(0, kRowHeight * r - offset_, width(), kRowHeight,
                     rowShadeColour(shades[static_cast<std::size_t>(r)]));
  }

  painter.setPen(Qt::black);
  painter.drawLine(kColumnLine, dirty.top(), kColumnLine, dirty.bottom());
  for (int r = first; r < last; ++r) {
    const int top = kRowHeight * r - offset_;
    const bool continues = table.rows[static_cast<std::size_t>(r)].type == RowType::BandContinue;
    painter.drawLine(continues ? kColumnLine : 0, top, width() - 1, top);
  }

  const Score& score = doc_.score();
  const int32_t track = doc_.currentTrack();
  // Without a current track the pane keeps its shades and lines but shows no labels.
  if (!score.hasTrack(track)) return;
  // Only the track's first tuning entry sets how it sounds; later entries are for the eye.
  const TuningEntry* tuning = doc_.firstTuning(track);
  const std::vector<std::string> pitches =
      rowPitchLabels(doc_.currentTrackRecord(), tuning ? *tuning : TuningEntry{}, table);
  painter.setFont(qtFont(Font{FontFace::Gothic, kTextHeight}));
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine;
  for (int r = first; r < last; ++r) {
    const auto index = static_cast<std::size_t>(r);
    const int top = kRowHeight * r - offset_ + kTextTop;
    painter.drawText(QRect(kLabelX, top, width() - kLabelX, kTextHeight), kFlags,
                     QString::fromStdString(table.rows[index].label));
    if (!pitches[index].empty()) {
      painter.drawText(QRect(kPitchX, top, kColumnLine - kPitchX, kTextHeight), kFlags,
                       QString::fromStdString(pitches[index]));
    }
  }
}

void CkanataViewEditHead::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A taller pane lowers the largest offset. Unlike setVerticalOffset, this path announces the
  // clamped offset so the shared scroll bar follows it.
  if (moveTo(offset_)) emit verticalOffsetChanged(offset_);
}

void CkanataViewEditHead::documentChanged(const DocumentChange& change) {
  const int height = kRowHeight * static_cast<int>(doc_.rows().rows.size());
  if (height != contentHeight_) {
    contentHeight_ = height;
    emit contentHeightChanged(contentHeight_);
  }
  // A track change starts the new track's rows from the top, as the grid does.
  const int wanted = change.selectionReset ? 0 : offset_;
  if (moveTo(wanted)) emit verticalOffsetChanged(offset_);
  update();
}

bool CkanataViewEditHead::moveTo(int px) {
  // The largest offset is the content height minus the pane height, floored at 0. With 10 rows
  // (140 px) in a 100-px pane, a request of 60 becomes 40. Content shorter than the pane pins the
  // offset at 0.
  const int clamped = std::clamp(px, 0, std::max(0, contentHeight_ - height()));
  if (clamped == offset_) return false;
  offset_ = clamped;
  update();
  return true;
}

}  // namespace kanata
