/*
 * A Qt widget that shows the editing grid and turns mouse, key and wheel input into selection and
 * note edits. A left press on a note starts a NoteDrag that moves the selection or resizes one
 * event by its handle; a press on empty space starts a rubber band, and releasing a band without
 * area counts as a click that places a note. While dragging, the widget paints a cached backdrop
 * of the grid without the dragged notes and redraws only the moved rectangles and the length label
 * over it. Any document change cancels drags and bands, whose objects point into the event list.
 */
#include "app/grid/view_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "app/grid/grid_paint.h"
#include "app/grid/rect_tracker.h"
#include "app/strips/strip_tiles.h"
#include "document/grid_edits.h"
#include "document/grid_selection.h"
#include "document/kanata_doc.h"
#include "render/kit/font_faces.h"

namespace kanata {

namespace {

constexpr QSize kEditSize{1000, 600};
constexpr int kLabelFontHeight = 15;
// How far past its rectangle a dragged object may paint: the ellipse of a narrow symbol.
constexpr int kInkMargin = static_cast<int>(kSymbolWidth);

int rowCountOf(const CkanataDoc& doc) {
  return static_cast<int>(doc.rows().rows.size());
}

// The rest row is the one whose value is −1; rows out of range never are.
bool isRestRow(const CkanataDoc& doc, int32_t row) {
  const auto& rows = doc.rows().rows;
  return row >= 0 && static_cast<std::size_t>(row) < rows.size() &&
         rows[static_cast<std::size_t>(row)].value == -1;
}

// The note object of a reference; the objects are in reference order.
std::optional<NoteObject> objectOf(const CkanataDoc& doc, NoteRef ref) {
  const auto& objects = doc.noteObjects();
  // The search relies on the objects being sorted by ref; the equality check afterwards rejects a
  // ref with no object.
  const auto at = std::lower_bound(
      objects.begin(), objects.end(), ref,
      [](const NoteObject& object, const NoteRef& wanted) { return object.ref < wanted; });
  if (at == objects.end() || at->ref != ref) return std::nullopt;
  return *at;
}

}  // namespace

CkanataViewEdit::CkanataViewEdit(CkanataDoc& doc, EditSelection& selection, QWidget* parent)
    : QWidget(parent), doc_(doc), selection_(selection) {
  setObjectName(QStringLiteral("CkanataViewEdit"));
  // Opaque painting holds because every paint either copies the backdrop over the dirty area or
  // lets paintGrid fill it white first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Tracking lets mouseMoveEvent update the cursor shape with no button held.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  updateContentSize();
  // The callback captures this, which is why the destructor unsubscribes.
  subscription_ = doc_.subscribe([this](const DocumentChange& change) { documentChanged(change); });
}

CkanataViewEdit::~CkanataViewEdit() {
  doc_.unsubscribe(subscription_);
}

void CkanataViewEdit::setHorizontalOffset(int px) {
  moveTo({px, offset_.y()});
}

void CkanataViewEdit::setVerticalOffset(int px) {
  moveTo({offset_.x(), px});
}

int CkanataViewEdit::queryWidth() const {
  // The width including a scroll bar's extent.
  return width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QSize CkanataViewEdit::sizeHint() const {
  return kEditSize;
}

void CkanataViewEdit::selectionChanged() {
  update();
}

void CkanataViewEdit::playBegin() {
  cursor_.begin();
  update();
}

void CkanataViewEdit::playPosition(int px) {
  // Only the areas the play cursor reports as changed are repainted.
  for (const QRect& area : cursor_.moveTo(px, offset_.x(), height()))
    update(area);
}

void CkanataViewEdit::playEnd() {
  for (const QRect& area : cursor_.end(offset_.x(), height()))
    update(area);
}

// Signals fire only for the axes that actually changed after clamping; moveTo itself emits
// nothing, so setHorizontalOffset and setVerticalOffset change the offset without any signal.
void CkanataViewEdit::scrollTo(QPoint position) {
  const QPoint before = offset_;
  if (!moveTo(position)) return;
  if (offset_.x() != before.x()) emit horizontalOffsetChanged(offset_.x());
  if (offset_.y() != before.y()) emit verticalOffsetChanged(offset_.y());
}

// --- Drawing ---

void CkanataViewEdit::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  // The backdrop is only valid during a drag; when it exists the grid is not repainted, and only
  // the dirty part of the image is copied.
  if (drag_ && !backdrop_.isNull()) {
    painter.drawImage(dirty.topLeft(), backdrop_, dirty);
    paintDrag(painter);
  } else {
    paintGrid(painter, GridScene{doc_, selection_, offset_, contentWidth_}, dirty);
  }
  if (band_) {
    // Normalised because the band may be dragged up or to the left of its start.
    const GridRect band =
        GridRect{band_->from.x, band_->from.y, band_->to.x, band_->to.y}.normalized();
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(paneRect(band, offset_).adjusted(0, 0, -1, -1));
  }
  cursor_.paint(painter, dirty, offset_.x(), height());
}

void CkanataViewEdit::paintDrag(QPainter& painter) const {
  const auto rects = drag_->rects();
  const auto group = drag_->group();
  // rects, group and dragRefs_ share one index, since startDrag filled objects and dragRefs_
  // together.
  for (std::size_t i = 0; i < rects.size(); ++i) {
    paintNoteObject(painter, rects[i], isEllipseEvent(group[i].event->type),
                    isSelected(selection_, dragRefs_[i]), offset_);
  }
  if (!drag_->isResize() || rects.empty()) return;
  // The label names the length the note would get: from the single note, or from a tuplet's
  // first sub-note.
  const GridRect& first = rects.front();
  const DragObject& object = group.front();
  // offset_.y() is the document y of the pane's top, the visibleTop the label placement needs.
  const GridRect box = lengthLabelRect(first, offset_.y());
  const QRect area = paneRect(box, offset_);
  painter.fillRect(area, QColor::fromRgb(kLengthLabelColour));
  painter.setPen(Qt::black);
  painter.setFont(qtFont(Font{FontFace::Gothic, kLabelFontHeight}));
  const std::string text = lengthLabel(object.event->count, first, isRestRow(doc_, object.row));
  painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(text));
}

// Covers everything the drag paints: each rectangle, the length label during a resize, and
// kInkMargin to each side for a narrow symbol's ellipse plus 1 px above and below. mouseMoveEvent
// unites the area before and after a move so the old image is cleared.
QRect CkanataViewEdit::dragArea() const {
  QRect area;
  for (const GridRect& rect : drag_->rects())
    area = area.united(paneRect(rect, offset_));
  if (drag_->isResize() && !drag_->rects().empty())
    area = area.united(paneRect(lengthLabelRect(drag_->rects().front(), offset_.y()), offset_));
  return area.adjusted(-kInkMargin, -1, kInkMargin, 1);
}

// --- Mouse ---

GridPoint CkanataViewEdit::documentPoint(QPointF pane) const {
  // floor rather than truncation, so a pane x of −0.5 maps to −1, not 0.
  return {static_cast<int64_t>(std::floor(pane.x())) + offset_.x(),
          static_cast<int64_t>(std::floor(pane.y())) + offset_.y()};
}

void CkanataViewEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    leftPress(*event);
  } else if (event->button() == Qt::RightButton) {
    rightPress(*event);
  }
}

void CkanataViewEdit::leftPress(const QMouseEvent& event) {
  // Presses are ignored during playback and while a drag or band is already running.
  if (doc_.isPlaying() || drag_ || band_) return;
  selection_.contextRow = -1;
  const GridPoint at = documentPoint(event.position());
  if (const auto tracker = trackerAt(doc_, at)) {
    startDrag(*tracker, at, event.modifiers().testFlag(Qt::ControlModifier));
    return;
  }
  band_ = Band{at, at};
}

void CkanataViewEdit::startDrag(const CkanataRectTracker& tracker, GridPoint at, bool ctrl) {
  // The pressed note, its earlier selection state and Ctrl are kept so finishDrag can treat an
  // unmoved drag as a click.
  pressedNote_ = tracker.ref();
  pressedWasSelected_ = isSelected(selection_, pressedNote_);
  pressedWithCtrl_ = ctrl;
  const std::vector<NoteRef> selected = pressOnNote(doc_, selection_, pressedNote_, ctrl);

  GridHit hit = tracker.handleAt(at);
  if (hit == GridHit::Nothing) hit = GridHit::Body;  // the widened edge of a narrow symbol
  // A resize drags one event's sub-notes; a move drags the group.
  std::vector<NoteRef> refs;
  if (hit == GridHit::Body) {
    refs = selected;
  } else {
    // A resize collects every sub-note object of the pressed event, in list order.
    for (const NoteObject& object : doc_.noteObjects())
      if (object.ref.event == pressedNote_.event) refs.push_back(object.ref);
  }
  std::vector<DragObject> objects;
  dragRefs_.clear();
  std::size_t dragged = 0;
  const auto& events = doc_.score().events;
  for (const NoteRef& ref : refs) {
    const std::optional<NoteObject> object = objectOf(doc_, ref);
    // Refs without an object, without a row or with a stale event index are dropped. dragged
    // becomes the pressed note's index among the kept objects, and stays 0 if the pressed note
    // itself was dropped.
    if (!object || object->row < 0 || ref.event >= events.size()) continue;
    if (ref == pressedNote_) dragged = objects.size();
    objects.push_back({&events[ref.event], ref.subNote, object->row});
    dragRefs_.push_back(ref);
  }
  // With nothing to drag, only the selection change from the press is shown.
  if (objects.empty()) {
    changedSelection();
    return;
  }
  drag_.emplace(std::move(objects), dragged, hit, at, rowCountOf(doc_));
  // paintGrid's binary search needs a sorted copy, while dragRefs_ must keep object order to match
  // the drag's indices.
  hiddenRefs_ = dragRefs_;
  std::sort(hiddenRefs_.begin(), hiddenRefs_.end());
  rebuildBackdrop();
  update();
}

void CkanataViewEdit::rebuildBackdrop() {
  // The grid without the dragged objects: each mouse move copies it back and draws the group
  // over it, so a move costs the same however many notes the score holds.
  backdrop_ = QImage(size(), QImage::Format_RGB32);
  QPainter painter(&backdrop_);
  paintGrid(painter, GridScene{doc_, selection_, offset_, contentWidth_}, rect(), hiddenRefs_);
}

void CkanataViewEdit::mouseMoveEvent(QMouseEvent* event) {
  const GridPoint at = documentPoint(event->position());
  if (drag_) {
    const QRect before = dragArea();
    // Nothing is repainted when the drag reports no change for this point.
    if (drag_->moveTo(at)) update(before.united(dragArea()));
    return;
  }
  if (band_) {
    const auto area = [this] {
      const GridRect band =
          GridRect{band_->from.x, band_->from.y, band_->to.x, band_->to.y}.normalized();
      // Grown 1 px each side so the dotted outline, drawn on the inclusive corners, is covered.
      return paneRect(band, offset_).adjusted(-1, -1, 1, 1);
    };
    const QRect before = area();
    band_->to = at;
    update(before.united(area()));
    return;
  }
  updateCursorShape(at);
}

void CkanataViewEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (drag_) {
      // A final move to the release point, so a release without a preceding move event still
      // counts.
      drag_->moveTo(documentPoint(event->position()));
      finishDrag();
    } else if (band_) {
      band_->to = documentPoint(event->position());
      finishBand();
    }
  } else if (event->button() == Qt::RightButton) {
    // Reading and clearing the flag together swallows only the one release that follows a
    // cancelling press.
    const bool suppressed = std::exchange(menuSuppressed_, false);
    if (!suppressed && !doc_.isPlaying())
      emit contextMenuRequested(event->globalPosition().toPoint());
  }
}

void CkanataViewEdit::finishDrag() {
  // drag_ is emptied before the commit, so if the commit reaches documentChanged, cancelDrag finds
  // no drag to touch.
  NoteDrag drag = std::move(*drag_);
  drag_.reset();
  backdrop_ = QImage();
  // An unchanged drag is a click, replayed with the state saved at the press.
  if (!drag.changed()) {
    clickOnNote(doc_, selection_, pressedNote_, pressedWasSelected_, pressedWithCtrl_);
    changedSelection();
    return;
  }
  std::vector<NoteDragEdit> edits;
  for (const DragResult& result : drag.results()) {
    // result.object indexes the drag's objects, which line up with dragRefs_.
    edits.push_back({dragRefs_[result.object], result.pos, result.len, result.row, result.resized});
  }
  // The first object of the group sounds on the row it went to.
  const auto newRow = static_cast<int32_t>((drag.rects().front().top - 1) / kGridRowHeight);
  const bool committed = commitNoteDrag(doc_, selection_, edits, pressedNote_);
  changedSelection();
  if (committed) emit auditionRequested(newRow);
}

void CkanataViewEdit::cancelDrag() {
  if (!drag_) return;
  drag_.reset();
  backdrop_ = QImage();
  update();
}

void CkanataViewEdit::finishBand() {
  const Band band = *band_;
  band_.reset();
  const GridRect area = GridRect{band.from.x, band.from.y, band.to.x, band.to.y}.normalized();
  // A band with no width or height is a click. Each event is tested once, through its sub-note-0
  // object and that sub-note's hit rectangle.
  if (area.width() > 0 && area.height() > 0) {
    std::vector<NoteRef> hit;
    const auto& events = doc_.score().events;
    for (const NoteObject& object : doc_.noteObjects()) {
      if (object.ref.subNote != 0 || object.row < 0 || object.ref.event >= events.size()) continue;
      const ScoreEvent& event = events[object.ref.event];
      if (hitRect(event, noteRect(event, 0, object.row)).normalized().intersects(area))
        hit.push_back(object.ref);
    }
    selectBand(doc_, selection_, hit);
    changedSelection();
    return;
  }
  // A click on an empty cell places a note of the current length there.
  const auto tick = static_cast<Tick>(
      std::min<int64_t>(band.from.x / kGridTickWidth, std::numeric_limits<Tick>::max()));
  const auto row = static_cast<int32_t>(
      std::min<int64_t>(band.from.y / kGridRowHeight, std::numeric_limits<int32_t>::max()));
  const bool placed = placeNoteByClick(doc_, selection_, tick, row);
  changedSelection();
  if (placed) emit auditionRequested(row);
}

void CkanataViewEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click of any other button is treated as an ordinary press; a left double click
  // deletes the event under the pointer.
  if (event->button() != Qt::LeftButton) {
    mousePressEvent(event);
    return;
  }
  if (doc_.isPlaying() || drag_ || band_) return;
  const auto tracker = trackerAt(doc_, documentPoint(event->position()));
  if (!tracker) return;  // the first click already placed a note if the cell was empty
  deleteNoteEvent(doc_, selection_, tracker->ref());
  changedSelection();
}

void CkanataViewEdit::rightPress(const QMouseEvent& event) {
  if (drag_ || band_) {
    // The right button cancels a drag, and its release opens no menu.
    band_.reset();
    cancelDrag();
    menuSuppressed_ = true;
    return;
  }
  if (doc_.isPlaying()) return;
  const GridPoint at = documentPoint(event.position());
  if (const auto tracker = trackerAt(doc_, at)) {
    rightPressOnNote(doc_, selection_, tracker->ref());
  } else {
    rightPressOnEmpty(doc_, selection_, static_cast<Tick>(at.x / kGridTickWidth),
                      static_cast<int32_t>(at.y / kGridRowHeight));
  }
  changedSelection();
}

void CkanataViewEdit::keyPressEvent(QKeyEvent* event) {
  // Escape cancels a drag or band; every other key goes to the base class.
  if (event->key() == Qt::Key_Escape && (drag_ || band_)) {
    band_.reset();
    cancelDrag();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CkanataViewEdit::wheelEvent(QWheelEvent* event) {
  // A notch is QWheelEvent::DefaultDeltasPerStep (120) of angle delta; finer deltas round to zero
  // and the event is passed on.
  const QPoint steps = event->angleDelta() / QWheelEvent::DefaultDeltasPerStep;
  if (steps.isNull()) {
    event->ignore();
    return;
  }
  // Three lines a notch; a line is a hundredth of the rows' height, a quarter note across.
  const int lines = QApplication::wheelScrollLines();
  // With 1400 px of rows, three lines a notch and one notch down, the offset moves 14 × 3 = 42 px;
  // a notch across moves 6 × 8 × 3 = 144 px. max(1, …) keeps a line at 1 px at least.
  const int down = std::max(1, contentHeight_ / 100) * lines * -steps.y();
  const int across = static_cast<int>(kGridTickWidth) * 8 * lines * -steps.x();
  scrollTo(offset_ + QPoint(across, down));
  event->accept();
}

void CkanataViewEdit::updateCursorShape(GridPoint at) {
  const auto tracker = trackerAt(doc_, at);
  if (!tracker) {
    unsetCursor();
    return;
  }
  const GridHit hit = tracker->handleAt(at);
  // A handle gives the horizontal resize cursor, the body the move cursor.
  setCursor(hit == GridHit::Left || hit == GridHit::Right ? Qt::SizeHorCursor : Qt::SizeAllCursor);
}

// --- Document, size and scrolling ---

void CkanataViewEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Showing the first notes needs the view's size, so it waits for the first non-empty resize;
  // otherwise the offset is re-clamped to the new size.
  if (firstNotesDue_ && !size().isEmpty()) {
    showFirstNotes(true);
  } else {
    scrollTo(offset_);
  }
  // The backdrop must match the new widget size.
  if (drag_) rebuildBackdrop();
}

void CkanataViewEdit::documentChanged(const DocumentChange& change) {
  // A drag's objects point into the event list, which may just have changed.
  band_.reset();
  cancelDrag();
  // Only a change that resets the selection clears it and scrolls to the first notes, and then
  // only vertically.
  if (change.selectionReset) selection_.clearAll();
  updateContentSize();
  if (change.selectionReset) showFirstNotes(false);
  update();
}

void CkanataViewEdit::showFirstNotes(bool across) {
  // While the widget has no size the flag stays set, and resizeEvent repeats this with across set.
  firstNotesDue_ = size().isEmpty();
  const Score& score = doc_.score();
  const NoteObjectList& objects = doc_.noteObjects();
  // The first object on a row whose event is a note group.
  const auto first = std::find_if(objects.begin(), objects.end(), [&score](const NoteObject& o) {
    return o.row >= 0 && isNoteGroup(score.events[o.ref.event].type);
  });
  if (first == objects.end()) {
    scrollTo({offset_.x(), 0});
    return;
  }
  const NoteObject note = *first;
  const GridPoint to =
      offsetShowing(noteRect(score.events[note.ref.event], note.ref.subNote, 0).left, note.row,
                    width(), height());
  // offsetShowing never returns negatives, so only the upper int limit needs capping.
  const auto clampedX = static_cast<int>(std::min<int64_t>(to.x, std::numeric_limits<int>::max()));
  const auto clampedY = static_cast<int>(std::min<int64_t>(to.y, std::numeric_limits<int>::max()));
  scrollTo({across ? clampedX : offset_.x(), clampedY});
}

void CkanataViewEdit::updateContentSize() {
  const int width = stripContentWidth(doc_.score());
  const int height = static_cast<int>(
      std::min<int64_t>(kGridRowHeight * rowCountOf(doc_), std::numeric_limits<int>::max()));
  // Signals fire only when a size really changes; the following scrollTo re-clamps the offset to
  // the new content.
  if (width != contentWidth_) {
    contentWidth_ = width;
    emit contentWidthChanged(contentWidth_);
  }
  if (height != contentHeight_) {
    contentHeight_ = height;
    emit contentHeightChanged(contentHeight_);
  }
  scrollTo(offset_);
}

bool CkanataViewEdit::moveTo(QPoint px) {
  // max(0, …) pins the offset at 0 when the content is smaller than the view: 600 px of content in
  // a 1000-px view allows no scroll.
  const QPoint clamped(std::clamp(px.x(), 0, std::max(0, contentWidth_ - width())),
                       std::clamp(px.y(), 0, std::max(0, contentHeight_ - height())));
  if (clamped == offset_) return false;
  offset_ = clamped;
  if (drag_) rebuildBackdrop();
  update();
  return true;
}

void CkanataViewEdit::changedSelection() {
  update();
  emit selectionEdited();
}

}  // namespace kanata
