/*
 * Shows and edits the properties of the document's edited note in a scrolling page. refresh()
 * reads the note and its sections and rebuilds the controls only when their ids change. It then
 * sets their values with signals blocked and places them with layOutNotePanel. A user action goes
 * through write or writeText, which build the new event, hand it to updateEvent with writing_ set
 * so that the pane's own change notice is ignored, and then refresh or repaint. Keystrokes in one
 * text box on one note share a single undo step, tracked by openTextStep_.
 */
#include "app/panels/view_score_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "app/dialogs/text_input_filter.h"
#include "app/panels/left_column.h"
#include "core/string_table.h"
#include "document/kanata_doc.h"
#include "render/diagram/instrument_picture.h"
#include "render/families/shakuhachi_fingering.h"
#include "render/families/shinobue_fingering.h"
#include "render/kit/font_faces.h"

namespace kanata {

namespace {

// The chart a flute note is played with when it carries none of its own: where the fingering
// box starts.
int32_t ownFingering(const Track& track, const ScoreEvent& event, int32_t subNote) {
  // A sub-note out of range, like a non-flute item, gives 0.
  if (subNote < 0 || static_cast<std::size_t>(subNote) >= event.items.size()) return 0;
  const NoteItem& item = event.items[static_cast<std::size_t>(subNote)];
  if (const auto* flute = std::get_if<ShakuhachiItem>(&item))
    return shakuhachiFingeringCode(flute->note, flute->variant, shakuhachiSchool(track));
  if (const auto* flute = std::get_if<ShinobueItem>(&item))
    return flute->note < 0 ? 0 : shinobueFingeringCode(flute->note);
  return 0;
}

constexpr QColor kBackground{0xF8, 0xF8, 0xF8};
constexpr QColor kHeaderBand{0xF0, 0xF0, 0xF0};
constexpr QColor kHoleLine{0xC0, 0xC0, 0xC0};
constexpr QColor kGreyCaption{0x90, 0x90, 0x90};
constexpr QRect kTitleRect{10, 10, 0, 15};  // width: the page's less 20
constexpr int kTitleHeight = 15;
constexpr int kCaptionFontHeight = 12;
constexpr int kControlFontHeight = 12;
constexpr int kHoleListFontHeight = 10;
// Narrower than this the page scrolls sideways rather than squeezing its labels.
constexpr int kMinimumPageWidth = 200;
constexpr int32_t kTextLimit = 1024;

}  // namespace

// The scrolled page: paints the header, the captions, the picture and its lines; the controls
// are its children.
class NotePanelPage : public QWidget {
 public:
  // The page keeps references to the pane's layout_ and picture_, so after place() assigns them
  // the next paint uses the new values without being told.
  NotePanelPage(const CkanataViewScoreEdit& pane, const NotePanelLayout& layout,
                const QImage& picture, QWidget* parent)
      : QWidget(parent), pane_(pane), layout_(layout), picture_(picture) {
    // paintEvent fills every exposed rectangle itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), kBackground);
    painter.fillRect(QRect(0, 0, width(), kPanelHeaderHeight), kHeaderBand);
    painter.setPen(pane_.hasNote() ? QColor(Qt::black) : kGreyCaption);
    painter.setFont(qtFont(Font{FontFace::ArialBold, kTitleHeight}));
    // On a 220-wide page the title rectangle is 200 wide.
    painter.drawText(kTitleRect.adjusted(0, 0, width() - 20, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromStdString(std::string(appString(kStrPanelTitle))));
    painter.setPen(Qt::gray);
    painter.drawLine(0, kPanelHeaderHeight - 1, width(), kPanelHeaderHeight - 1);
    // Without an edited note only the header band and the greyed title are drawn.
    if (!pane_.hasNote()) return;

    painter.setPen(Qt::black);
    painter.setFont(qtFont(Font{FontFace::Gothic, kCaptionFontHeight}));
    for (const NotePanelCaption& caption : layout_.captions)
      painter.drawText(caption.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                       QString::fromStdString(caption.text));
    if (layout_.pictureId != 0) {
      // A null picture is skipped, but its hole lines are still drawn.
      if (!picture_.isNull()) painter.drawImage(layout_.pictureAt, picture_);
      painter.setPen(kHoleLine);
      for (const QLine& line : layout_.holeLines)
        painter.drawLine(line);
    }
  }

 private:
  const CkanataViewScoreEdit& pane_;
  const NotePanelLayout& layout_;
  const QImage& picture_;
};

CkanataViewScoreEdit::CkanataViewScoreEdit(CkanataDoc& doc, QWidget* parent)
    : QScrollArea(parent), doc_(doc) {
  setObjectName(QStringLiteral("CkanataViewScoreEdit"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The page is given references to layout_ and picture_ before refresh() fills them.
  page_ = new NotePanelPage(*this, layout_, picture_, this);
  setWidget(page_);
  // The page is sized only by place(), so the area scrolls instead of squeezing the page.
  setWidgetResizable(false);
  subscription_ = doc_.subscribe([this](const DocumentChange& change) { documentChanged(change); });
  refresh();
}

CkanataViewScoreEdit::~CkanataViewScoreEdit() {
  doc_.unsubscribe(subscription_);
}

QSize CkanataViewScoreEdit::sizeHint() const {
  return {kLeftColumnWidth, 400};
}

QWidget* CkanataViewScoreEdit::control(int32_t id) const {
  const auto it = std::find(ids_.begin(), ids_.end(), id);
  // ids_ and controls_ are parallel: a control's id and its widget share an index.
  return it == ids_.end() ? nullptr : controls_[static_cast<std::size_t>(it - ids_.begin())];
}

std::optional<NoteRef> CkanataViewScoreEdit::editedNote() const {
  const std::optional<NoteRef>& note = doc_.editedNote();
  const Score& score = doc_.score();
  // The stored reference can outlast the event it names, so its index is checked against the
  // current score.
  if (!note || note->event >= score.events.size()) return std::nullopt;
  const ScoreEvent& event = score.events[note->event];
  // A note group needs subNote to index one of its items; any other event accepts only subNote 0.
  const bool hasSubNote =
      isNoteGroup(event.type)
          ? note->subNote >= 0 && static_cast<std::size_t>(note->subNote) < event.items.size()
          : note->subNote == 0;
  if (!hasSubNote || !score.hasTrack(event.track)) return std::nullopt;
  return note;
}

void CkanataViewScoreEdit::documentChanged(const DocumentChange& change) {
  // The pane's own writes are ignored here: resetting openTextStep_ on each keystroke would give
  // every character its own undo step, and write() refreshes by itself afterwards.
  if (writing_) return;
  // Undo, another edit or another track: the next keystroke opens a step of its own.
  openTextStep_.reset();
  if (change.scoreChanged || change.trackChanged || change.selectionReset) refresh();
}

void CkanataViewScoreEdit::refresh() {
  const std::optional<NoteRef> note = editedNote();
  // Moving to another note closes the open text step.
  if (note != note_) openTextStep_.reset();
  note_ = note;
  sections_ = note ? panelSections(doc_.score(), note) : std::vector<PanelSection>{};
  // Controls are recreated only when the id list differs, so another note with the same controls
  // keeps the same widgets, and with them a line edit's focus.
  if (panelControlIds(sections_) != ids_) rebuild();
  // This must follow rebuild(), because showValues indexes controls_ in section order.
  showValues();
  place();
  page_->update();
}

void CkanataViewScoreEdit::rebuild() {
  // deleteLater, because rebuild can run from a control's own signal (write then refresh), and
  // deleting the sender during its emit would destroy it mid-call.
  for (QWidget* w : controls_)
    w->deleteLater();
  controls_.clear();
  // A notice belongs to the old controls and goes with them.
  if (noticeLabel_ != nullptr) noticeLabel_->hide();
  notice_.clear();
  ids_ = panelControlIds(sections_);
  for (const PanelSection& section : sections_)
    for (const PanelControl& c : section.controls)
      createControl(c);
}

void CkanataViewScoreEdit::createControl(const PanelControl& c) {
  QWidget* widget = nullptr;
  const QString text = QString::fromStdString(c.text);
  switch (c.kind) {
    case PanelControlKind::Radio: {
      auto* radio = new QRadioButton(text, page_);
      // The document decides which one is checked; a click only asks for the write.
      radio->setAutoExclusive(false);
      // The control is captured by copy, because sections_ is replaced on each refresh.
      connect(radio, &QRadioButton::clicked, this, [this, c] { write(c, 1); });
      widget = radio;
      break;
    }
    case PanelControlKind::Check: {
      auto* box = new QCheckBox(text, page_);
      connect(box, &QCheckBox::clicked, this, [this, c](bool on) { write(c, on ? 1 : 0); });
      widget = box;
      break;
    }
    case PanelControlKind::List: {
      auto* list = new QListWidget(page_);
      for (const std::string& choice : c.choices)
        list->addItem(QString::fromStdString(choice));
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      // The hole lists are narrow: the smaller face keeps "かざす" whole.
      list->setTextElideMode(Qt::ElideNone);
      // Connected after the items are added, so filling the list writes nothing.
      connect(list, &QListWidget::currentRowChanged, this, [this, c](int row) { write(c, row); });
      widget = list;
      break;
    }
    case PanelControlKind::DropDown: {
      auto* box = new QComboBox(page_);
      for (const std::string& choice : c.choices)
        box->addItem(QString::fromStdString(choice));
      box->setMaxVisibleItems(13);
      // activated fires only on a user choice; setCurrentIndex in showValues does not trigger it.
      connect(box, &QComboBox::activated, this, [this, c](int index) { write(c, index); });
      widget = box;
      break;
    }
    case PanelControlKind::Edit: {
      auto* edit = new QLineEdit(page_);
      // note_ is set here: sections_, and with it every control, exist only while there is an
      // edited note.
      edit->setText(QString::fromStdString(
          panelControlText(c, doc_.score().events[note_->event], note_->subNote)));
      attachTextInputFilter(edit, kTextLimit,
                            [this](const QString& message) { showNotice(message); });
      // After the filter's own handler, so the text written is the filtered one.
      connect(edit, &QLineEdit::textEdited, this, [this, c, edit] { writeText(c, edit->text()); });
      widget = edit;
      break;
    }
  }
  // The id as a decimal string names the widget; id 12 gives "12".
  widget->setObjectName(QString::number(c.id));
  widget->setFont(
      qtFont(Font{FontFace::ArialBold,
                  c.kind == PanelControlKind::List ? kHoleListFontHeight : kControlFontHeight}));
  widget->show();
  controls_.push_back(widget);
}

void CkanataViewScoreEdit::showValues() {
  if (!note_) return;
  const ScoreEvent& event = doc_.score().events[note_->event];
  std::size_t i = 0;
  for (const PanelSection& section : sections_) {
    for (const PanelControl& c : section.controls) {
      // The walk follows the same order as rebuild, so i matches ids_.
      QWidget* widget = controls_[i++];
      // The blocker stops the value setters below from calling write; it is released at the end of
      // each pass.
      const QSignalBlocker quiet(widget);
      const int32_t state = panelControlState(c, event, note_->subNote);
      widget->setEnabled(panelControlEnabled(c, event, note_->subNote));
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Only state 1 checks a button; any other value unchecks it.
        button->setChecked(state == 1);
      } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->setCurrentRow(state);
      } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        box->setCurrentIndex(state);
      } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        const QString text = QString::fromStdString(panelControlText(c, event, note_->subNote));
        // Setting the text only when it differs keeps the cursor of a box being typed in, since
        // setText moves it to the end.
        if (edit->text() != text) edit->setText(text);
      }
    }
  }
}

void CkanataViewScoreEdit::place() {
  // A 180-wide viewport, for example, gives a 200-wide page and a horizontal scroll bar.
  const int width = std::max(kMinimumPageWidth, viewport()->width());
  layout_ = layOutNotePanel(sections_, width);
  // The image is reloaded only when the picture id changes or none is loaded yet.
  if (picture_.isNull() || pictureId_ != layout_.pictureId) {
    pictureId_ = layout_.pictureId;
    picture_ = pictureId_ != 0 ? instrumentPicture(pictureId_) : QImage();
  }
  for (std::size_t i = 0; i < controls_.size() && i < layout_.controls.size(); ++i)
    controls_[i]->setGeometry(layout_.controls[i]);
  int height = std::max(layout_.height, kPanelHeaderHeight);
  // A visible notice goes under the layout, 40 high with 10 spare below.
  if (noticeLabel_ != nullptr && noticeLabel_->isVisible()) {
    noticeLabel_->setGeometry(10, height, width - 20, 40);
    height += 50;
  }
  // The page is at least as tall as the viewport, so its background fills the whole view.
  page_->resize(width, std::max(height, viewport()->height()));
}

void CkanataViewScoreEdit::resizeEvent(QResizeEvent* event) {
  // The base class runs first so that viewport() already has its new size when place() reads it.
  QScrollArea::resizeEvent(event);
  place();
}

void CkanataViewScoreEdit::write(const PanelControl& control, int32_t choice) {
  // Nothing is written while the document plays or while there is no edited note.
  if (!note_ || doc_.isPlaying()) return;
  const NoteRef note = *note_;
  // A click or choice closes the open text step, so later typing starts a new undo step.
  openTextStep_.reset();
  const ScoreEvent& event = doc_.score().events[note.event];
  ScoreEvent updated = panelWrite(control, choice, event, note.subNote,
                                  ownFingering(doc_.currentTrackRecord(), event, note.subNote));
  writing_ = true;
  doc_.updateEvent(note.event, std::move(updated), panelStepName(control.field));
  writing_ = false;
  // A write may change which controls apply (a glissando's end list, a fingering's holes).
  refresh();
}

void CkanataViewScoreEdit::writeText(const PanelControl& control, const QString& text) {
  if (!note_ || doc_.isPlaying()) return;
  const NoteRef note = *note_;
  // The key is the box and the note: typing "ab" in one box opens a step at "a" and adds "b" to
  // it, while another box or note opens a new one.
  const std::pair<int32_t, NoteRef> box{control.id, note};
  const bool newStep = openTextStep_ != box;
  const ScoreEvent& event = doc_.score().events[note.event];
  ScoreEvent updated = panelWriteText(control, text.toStdString(), event, note.subNote);
  // The filter may have taken back all the user typed: nothing changed, no step opened.
  if (updated == event) return;
  writing_ = true;
  doc_.updateEvent(note.event, std::move(updated), panelStepName(control.field), newStep);
  writing_ = false;
  // Recorded only after a write that changed something, so that the next keystroke in this box
  // continues this step.
  openTextStep_ = box;
  // Only a repaint, not refresh(), so the line edit being typed in is left alone.
  page_->update();
}

void CkanataViewScoreEdit::showNotice(const QString& message) {
  notice_ = message;
  // The label is created once and reused for later notices.
  if (noticeLabel_ == nullptr) {
    noticeLabel_ = new QLabel(page_);
    noticeLabel_->setObjectName(QStringLiteral("inputNotice"));
    noticeLabel_->setWordWrap(true);
    noticeLabel_->setStyleSheet(QStringLiteral("color: #c00000;"));
  }
  noticeLabel_->setText(message);
  noticeLabel_->show();
  // place() gives the label its geometry below the layout and makes the page taller.
  place();
  emit inputRefused(message);
}

}  // namespace kanata
