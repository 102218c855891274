/*
 * Hosts one document window's client area, a zero-margin vertical layout holding either the
 * nine-pane edit layout from buildEditLayout or a single full-score view. The constructor
 * subscribes to the document and re-emits each change as documentChanged, and the destructor hands
 * the same subscription id back. setDisplayMode builds the new client before it retires the old
 * one. That keeps mode_, layout_ and fullScore_ describing the shown client: fullScore_ is set
 * only in full-score mode, and layout_ is empty there. Focus, scroll and manual-page queries look
 * at fullScore_ first and fall back to layout_.
 */
#include "app/shell/child_frame.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <limits>
#include <new>

#include "app/grid/view_edit.h"
#include "app/panels/view_score_edit.h"
#include "app/shell/kanata_app.h"
#include "app/shell/main_frame.h"
#include "app/strips/view_full_score.h"
#include "app/strips/view_scale.h"
#include "app/strips/view_score.h"
#include "core/string_table.h"
#include "core/timeline.h"
#include "render/kit/qt_text.h"

namespace kanata {

CChildFrame::CChildFrame(CMainFrame& mainFrame, std::shared_ptr<CkanataDoc> doc, QWidget* parent)
    : QWidget(parent), mainFrame_(mainFrame), doc_(std::move(doc)), statusText_(kStrReady) {
  setObjectName(QStringLiteral("CChildFrame"));
  clientLayout_ = new QVBoxLayout(this);
  clientLayout_->setContentsMargins(0, 0, 0, 0);
  // The lambda captures this, so the subscription must not outlive the frame; the destructor
  // removes it by the id kept here.
  subscription_ =
      doc_->subscribe([this](const DocumentChange& change) { emit documentChanged(change); });
  // mode_ starts as Edit, so the first client is the edit layout; layout_ must match mode_ for
  // panes() and editLayout().
  layout_ = buildEditLayout(paneContext());
  showClient(layout_.outer);
}

CChildFrame::~CChildFrame() {
  doc_->unsubscribe(subscription_);
}

PaneContext CChildFrame::paneContext() {
  return PaneContext{*doc_, mainFrame_.app(), selection_, *this};
}

void CChildFrame::showClient(QWidget* client) {
  client_ = client;
  client_->setParent(this);
  clientLayout_->addWidget(client_);
  client_->show();
}

bool CChildFrame::setDisplayMode(DisplayMode mode) {
  // A repeated mode command builds nothing and reports no change.
  if (mode == mode_) return false;
  EditLayout newLayout;
  CkanataView* newView = nullptr;
  // Everything new is made before the old client is touched, so a failed allocation leaves the
  // window exactly as it was.
  try {
    if (mode == DisplayMode::Edit) {
      newLayout = buildEditLayout(paneContext());
    } else {
      newView = buildFullScoreView(paneContext());
    }
  } catch (const std::bad_alloc&) {
    return false;  // the old panes stay
  }

  // The old client may be the sender of the command (a pane's own shortcut or menu), so it goes
  // once the event loop is back rather than under its own feet.
  QWidget* old = client_;
  clientLayout_->removeWidget(old);
  old->hide();
  // Detached from this frame, the old client is no longer among its children while it waits for
  // deletion.
  old->setParent(nullptr);
  old->deleteLater();

  if (mode == DisplayMode::Edit) {
    // Both members are rewritten so that neither keeps pointing at panes that deleteLater is about
    // to destroy.
    fullScore_ = nullptr;
    layout_ = newLayout;
    showClient(layout_.outer);
  } else {
    // Emptied so that showSelection, scrollToTick and playStartTick cannot reach the edit panes
    // queued for deletion.
    layout_ = EditLayout{};
    fullScore_ = newView;
    showClient(asWidget(fullScore_));
  }
  // Set only after the new client is shown, because panes() below reads mode_ to decide which
  // panes exist.
  mode_ = mode;
  const std::vector<QWidget*> shown = panes();
  // The focus lands on the first pane: in edit mode the first in editPanes' order, in full-score
  // mode the view itself.
  if (!shown.empty()) shown.front()->setFocus();
  return true;
}

std::vector<QWidget*> CChildFrame::panes() const {
  if (mode_ == DisplayMode::FullScore) return {asWidget(fullScore_)};
  // editPanes gives a fixed-size array, which is copied into the vector the callers walk.
  const auto nine = editPanes(layout_);
  return {nine.begin(), nine.end()};
}

Tick CChildFrame::playStartTick() const {
  int scroll = 0;
  if (fullScore_ != nullptr) {
    // In full-score mode the view's own horizontal scroll position is used; in edit mode the
    // notation preview's offset is used.
    scroll = fullScore_->queryScroll().x();
  } else if (layout_.score != nullptr) {
    scroll = layout_.score->horizontalOffset();
  }
  // Converts screen x 0 at that scroll to a tick; with neither pane present the scroll stays 0.
  return static_cast<Tick>(tickAtScreenX(0, scroll));
}

void CChildFrame::scrollToTick(Tick tick) {
  // A quarter note of room before the place, so what leads up to it shows too.
  constexpr Tick kLeadIn = 8;
  // The lead-in is subtracted and floored at 0, so tick 3 becomes tick 0 and tick 100 becomes tick
  // 92. The pixel position from screenX is then clamped into the int range a scroll bar value can
  // hold.
  const auto x = static_cast<int>(std::clamp<int64_t>(screenX(std::max<Tick>(0, tick - kLeadIn), 0),
                                                      0, std::numeric_limits<int>::max()));
  if (fullScore_ != nullptr) {
    fullScore_->scrollTo(QPoint(x, fullScore_->queryScroll().y()));
  } else if (layout_.horizontalBar != nullptr) {
    // In edit mode only the layout's horizontal scroll bar is set; the vertical position is left
    // alone in both modes.
    layout_.horizontalBar->setValue(x);
  }
}

void CChildFrame::setStatusText(int32_t id) {
  // Kept so statusText() can answer later, for example when this window becomes active again.
  statusText_ = id;
  emit statusTextChanged(id);
}

void CChildFrame::showSelection() {
  // editLayout() is null in full-score mode, so nothing is refreshed there.
  if (const EditLayout* layout = editLayout()) {
    layout->edit->selectionChanged();
    layout->scale->selectionChanged();
    layout->scoreEdit->refresh();
  }
}

void CChildFrame::popupContextMenu(int32_t menuId, QPoint globalPos) {
  QMenu* menu = mainFrame_.createContextMenu(menuId, this);
  // Each popup builds a fresh menu, which deletes itself once closed rather than piling up under
  // this frame.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(globalPos);
}

ManualPage CChildFrame::manualPage() const {
  // The page of each pane, in the order editPanes lists them.
  constexpr std::array kPanePages = {
      ManualPage::TrackInfo, ManualPage::TrackInfo, ManualPage::NotePanel,
      ManualPage::Preview,   ManualPage::Preview,   ManualPage::Ruler,
      ManualPage::Ruler,     ManualPage::Grid,      ManualPage::Grid};
  // The child of this window that has, or last had, the focus.
  const QWidget* focused = focusWidget();
  if (focused == nullptr) return ManualPage::Index;
  // A pane counts when it is the focused widget itself or contains it.
  const auto holds = [focused](const QWidget* pane) {
    return pane != nullptr && (pane == focused || pane->isAncestorOf(focused));
  };
  if (fullScore_ != nullptr)
    return holds(asWidget(fullScore_)) ? ManualPage::FullScore : ManualPage::Index;
  const auto nine = editPanes(layout_);
  // Ties the page table to editPanes' length, so a pane added without a page stops the build.
  static_assert(kPanePages.size() == std::tuple_size_v<decltype(nine)>);
  // The first pane holding the focus wins; focus inside the eighth pane (index 7) gives
  // ManualPage::Grid.
  for (std::size_t i = 0; i < nine.size(); ++i)
    if (holds(nine[i])) return kPanePages[i];
  return ManualPage::Index;
}

void CChildFrame::focusScore() {
  if (fullScore_ != nullptr) {
    asWidget(fullScore_)->setFocus(Qt::OtherFocusReason);
  } else if (layout_.edit != nullptr) {
    layout_.edit->setFocus(Qt::OtherFocusReason);
  }
}

void CChildFrame::focusNextPane(bool forward) {
  const std::vector<QWidget*> all = panes();
  if (all.empty()) return;
  const QWidget* focused = focusWidget();
  // Finds the pane that is, or contains, the focused widget.
  const auto current = std::find_if(all.begin(), all.end(), [focused](const QWidget* pane) {
    return focused != nullptr && (pane == focused || pane->isAncestorOf(focused));
  });
  const auto count = static_cast<std::ptrdiff_t>(all.size());
  std::ptrdiff_t next = 0;
  if (current != all.end()) {
    const std::ptrdiff_t at = current - all.begin();
    // Wraps around both ends: with 9 panes, forward from index 8 gives (9 + 9) % 9 = 0, and
    // backward from 0 gives (-1 + 9) % 9 = 8.
    next = ((forward ? at + 1 : at - 1) + count) % count;
  } else if (!forward) {
    next = count - 1;
  }
  all[static_cast<std::size_t>(next)]->setFocus(forward ? Qt::TabFocusReason
                                                        : Qt::BacktabFocusReason);
}

QString CChildFrame::caption() const {
  QString name;
  if (!doc_->path().empty()) {
    // The stored path is decoded from the file system's encoding, and only its last component is
    // shown.
    name = QFileInfo(QFile::decodeName(doc_->path().string().c_str())).fileName();
  } else {
    name = qtText(appString(kStrUntitled));
    // Number 0 leaves the untitled name alone; number 3 appends "3".
    if (untitledNumber_ > 0) name += QString::number(untitledNumber_);
  }
  // Window number 2 adds ":2" to the name; 0 adds nothing.
  if (windowNumber_ > 0) name += QStringLiteral(":") + QString::number(windowNumber_);
  return name;
}

QString CChildFrame::title() const {
  return QString::fromStdString(doc_->title());
}

void CChildFrame::setWindowNumber(int number) {
  windowNumber_ = number;
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  // The main frame decides; an ignored event keeps the window and its document open.
  if (mainFrame_.queryCloseDocument(*this)) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace kanata
