#include "app/shell/pane_factory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

#include "app/commands/command_rules.h"
#include "app/commands/command_table.h"
#include "app/grid/view_edit.h"
#include "app/grid/view_edit_head.h"
#include "app/panels/view_ch_info.h"
#include "app/panels/view_inst.h"
#include "app/panels/view_score_edit.h"
#include "app/shell/child_frame.h"
#include "app/shell/kanata_app.h"
#include "app/shell/main_frame.h"
#include "app/shell/playback_controller.h"
#include "app/strips/head_column.h"
#include "app/strips/play_cursor.h"
#include "app/strips/ruler_layout.h"
#include "app/strips/view_full_score.h"
#include "app/strips/view_scale.h"
#include "app/strips/view_scale_head.h"
#include "app/strips/view_score.h"
#include "app/strips/view_score_head.h"
#include "core/timeline.h"

namespace kanata {

namespace {

// A bar that cannot be dragged: the rows and the head column keep the sizes they were made with.
void fixBars(QSplitter* splitter) {
  for (int i = 1; i < splitter->count(); ++i) {
    splitter->handle(i)->setEnabled(false);
    splitter->handle(i)->setCursor(Qt::ArrowCursor);
  }
}

// Fixed-size parts keep their size when the window changes; the last part takes the rest.
void setParts(QSplitter* splitter, std::initializer_list<int> sizes) {
  QList<int> list(sizes.begin(), sizes.end());
  splitter->setSizes(list);
  for (int i = 0; i < splitter->count(); ++i)
    splitter->setStretchFactor(i, i + 1 == splitter->count() ? 1 : 0);
  splitter->setChildrenCollapsible(false);
}

QSplitter* makeSplitter(Qt::Orientation orientation, const char* name, QWidget* parent) {
  auto* splitter = new QSplitter(orientation, parent);
  splitter->setObjectName(QString::fromLatin1(name));
  return splitter;
}

// One row of the right splitter: a head in column 0 and its pane in column 1.
QSplitter* makeRow(QSplitter* right, QWidget* head, QWidget* pane, int height) {
  auto* row = makeSplitter(Qt::Horizontal, "CkanataSplitterWndRightRow", right);
  row->addWidget(head);
  row->addWidget(pane);
  head->setMinimumWidth(kHeadColumnWidth);
  head->setMaximumWidth(kHeadColumnWidth);
  setParts(row, {kHeadColumnWidth, 1});
  fixBars(row);
  if (height > 0) row->setFixedHeight(height);
  return row;
}

// Calls back whenever the watched widget changes size.
class ResizeWatcher : public QObject {
 public:
  ResizeWatcher(QWidget* watched, std::function<void()> resized)
      : QObject(watched), resized_(std::move(resized)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Resize) resized_();
    return QObject::eventFilter(object, event);
  }

 private:
  std::function<void()> resized_;
};

int scrollBarExtent(const QWidget* widget) {
  return widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
}

// The bar row under the right column: blank under the head column, the bar under the panes,
// blank under the grid's vertical bar.
QScrollBar* makeHorizontalBar(QSplitter* right) {
  auto* row = new QWidget(right);
  row->setObjectName(QStringLiteral("CkanataSplitterWndRightScrollRow"));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addSpacing(kHeadColumnWidth);
  auto* bar = new QScrollBar(Qt::Horizontal, row);
  bar->setObjectName(QStringLiteral("CkanataSplitterWndRightHScroll"));
  layout->addWidget(bar);
  layout->addSpacing(scrollBarExtent(bar));
  row->setFixedHeight(scrollBarExtent(bar));
  right->addWidget(row);
  return bar;
}

// A box holding pane at its left, with nothing around it; the caller adds what goes right.
QHBoxLayout* paneBox(QWidget* parent, QWidget* pane) {
  auto* box = new QWidget(parent);
  box->setObjectName(pane->objectName() + QStringLiteral("Box"));
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  pane->setParent(box);
  layout->addWidget(pane);
  return layout;
}

// A pane with the width of the grid's vertical bar left blank at its right, so that the
// preview, the ruler and the grid are equally wide and one offset shows the same Ticks in all.
QWidget* withBarMargin(QWidget* parent, QWidget* pane) {
  QHBoxLayout* layout = paneBox(parent, pane);
  layout->addSpacing(scrollBarExtent(pane));
  return layout->parentWidget();
}

// Turning the wheel over the row header scrolls the grid (and the header with it).
class WheelForwarder : public QObject {
 public:
  WheelForwarder(QWidget* watched, QWidget* target) : QObject(watched), target_(target) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(object, event);
    QCoreApplication::sendEvent(target_, event);
    return true;
  }

 private:
  QWidget* target_;
};

// The bar moves the preview, the ruler and the grid together and follows them when they move
// themselves (auto-scroll while playing, the mouse wheel, a shorter score).
void shareHorizontalBar(QScrollBar* bar, CkanataViewScore* score, CkanataViewScale* scale,
                        CkanataViewEdit* edit) {
  auto updateRange = [bar, score] {
    const int visible = std::max(1, score->width());
    bar->setRange(0, std::max(0, score->contentWidth() - visible));
    bar->setPageStep(visible);
    bar->setSingleStep(kScreenPixelsPerTick * 8);  // a quarter note
  };
  QObject::connect(score, &CkanataViewScore::contentWidthChanged, bar, updateRange);
  new ResizeWatcher(score, updateRange);
  QObject::connect(bar, &QScrollBar::valueChanged, score, [score, scale, edit](int x) {
    score->setHorizontalOffset(x);
    scale->setHorizontalOffset(x);
    edit->setHorizontalOffset(x);
  });
  QObject::connect(score, &CkanataViewScore::horizontalOffsetChanged, bar, &QScrollBar::setValue);
  QObject::connect(scale, &CkanataViewScale::horizontalOffsetChanged, bar, &QScrollBar::setValue);
  QObject::connect(edit, &CkanataViewEdit::horizontalOffsetChanged, bar, &QScrollBar::setValue);
  updateRange();
}

// The grid's row with its vertical bar at the right; the bar moves the grid and the row header.
QWidget* makeGridBox(QWidget* parent, CkanataViewEdit* edit, QScrollBar*& bar) {
  QHBoxLayout* layout = paneBox(parent, edit);
  bar = new QScrollBar(Qt::Vertical, layout->parentWidget());
  bar->setObjectName(QStringLiteral("CkanataViewEditVScroll"));
  layout->addWidget(bar);
  return layout->parentWidget();
}

void shareVerticalBar(QScrollBar* bar, CkanataViewEdit* edit, CkanataViewEditHead* head) {
  auto updateRange = [bar, edit] {
    const int visible = std::max(1, edit->height());
    bar->setRange(0, std::max(0, edit->contentHeight() - visible));
    bar->setPageStep(visible);
    bar->setSingleStep(std::max(1, edit->contentHeight() / 100));
  };
  QObject::connect(edit, &CkanataViewEdit::contentHeightChanged, bar, updateRange);
  new ResizeWatcher(edit, updateRange);
  QObject::connect(bar, &QScrollBar::valueChanged, edit, [edit, head](int y) {
    edit->setVerticalOffset(y);
    head->setVerticalOffset(y);
  });
  QObject::connect(edit, &CkanataViewEdit::verticalOffsetChanged, bar, &QScrollBar::setValue);
  QObject::connect(head, &CkanataViewEditHead::verticalOffsetChanged, bar, &QScrollBar::setValue);
  updateRange();
}

int contentWidthOf(const CkanataViewScore* pane) {
  return pane->contentWidth();
}
int contentWidthOf(const CkanataViewEdit* pane) {
  return pane->contentWidth();
}
int contentWidthOf(const CkanataView* pane) {
  return pane->contentSize().width();
}

// The play cursor of the panes on the time axis, and the auto-scroll that keeps it in view;
// only while this window's document is the one playing.
template <bool Scrolls, typename Pane>
void followPlayback(const PaneContext& context, Pane* pane) {
  PlaybackController& playback = context.frame.mainFrame().playback();
  const CkanataDoc* doc = &context.doc;
  QObject::connect(&playback, &PlaybackController::playBegin, pane,
                   [pane, doc](const CkanataDoc* playing) {
                     if (playing == doc) pane->playBegin();
                   });
  QObject::connect(&playback, &PlaybackController::playEnd, pane, [pane] { pane->playEnd(); });
  QObject::connect(
      &playback, &PlaybackController::playPosition, pane,
      [pane, doc](const CkanataDoc* playing, int tick) {
        if (playing != doc) return;
        const int x = tick * kScreenPixelsPerTick;
        if constexpr (Scrolls) {
          const QPoint scroll = pane->queryScroll();
          const int width = pane->queryWidth();
          if (const auto target = playScrollTarget(x, scroll.x(), width, contentWidthOf(pane))) {
            pane->scrollTo(QPoint(*target, scroll.y()));
          }
        }
        pane->playPosition(x);
      });
}

// The instrument diagram shows the notes of its own document, from its playback and its
// auditions; it keeps every track's and shows the current one's.
void showInstrumentNotes(const PaneContext& context, CkanataViewInst* pane) {
  PlaybackController& playback = context.frame.mainFrame().playback();
  const CkanataDoc* doc = &context.doc;
  QObject::connect(&playback, &PlaybackController::instrumentNoteOn, pane,
                   [pane, doc](const CkanataDoc* from, int track, int a, int b) {
                     if (from == doc) pane->noteOn(track, a, b);
                   });
  QObject::connect(&playback, &PlaybackController::instrumentNoteOnSet, pane,
                   [pane, doc](const CkanataDoc* from, int track, int a, int fingering) {
                     if (from == doc) pane->noteOnSet(track, a, fingering);
                   });
  QObject::connect(&playback, &PlaybackController::instrumentNoteOff, pane,
                   [pane, doc](const CkanataDoc* from, int track, int a) {
                     if (from == doc) pane->noteOff(track, a);
                   });
  QObject::connect(&playback, &PlaybackController::playBegin, pane,
                   [pane, doc](const CkanataDoc* playing) {
                     if (playing == doc) pane->playBegin();
                   });
  QObject::connect(&playback, &PlaybackController::playEnd, pane, [pane] { pane->playEnd(); });
}

// The grid and the ruler share one selection: each repaints when the other changes it. Both
// open the edit context menu through the window, whose menus route the commands; the grid's
// auditions go to the player.
void connectGrid(const PaneContext& context, const EditLayout& layout) {
  CkanataViewEdit* edit = layout.edit;
  CkanataViewScale* scale = layout.scale;
  QObject::connect(edit, &CkanataViewEdit::selectionEdited, scale,
                   &CkanataViewScale::selectionChanged);
  QObject::connect(scale, &CkanataViewScale::timeRangeSelected, edit,
                   &CkanataViewEdit::selectionChanged);
  // Either may change which one note the property panel edits.
  CkanataViewScoreEdit* panel = layout.scoreEdit;
  QObject::connect(edit, &CkanataViewEdit::selectionEdited, panel, &CkanataViewScoreEdit::refresh);
  QObject::connect(scale, &CkanataViewScale::timeRangeSelected, panel,
                   &CkanataViewScoreEdit::refresh);
  CChildFrame* frame = &context.frame;
  CkanataDoc* doc = &context.doc;
  const auto popup = [frame, doc](QPoint at) {
    frame->popupContextMenu(editContextMenuId(*doc), at);
  };
  QObject::connect(edit, &CkanataViewEdit::contextMenuRequested, frame, popup);
  QObject::connect(scale, &CkanataViewScale::contextMenuRequested, frame, popup);
  PlaybackController* playback = &frame->mainFrame().playback();
  QObject::connect(edit, &CkanataViewEdit::auditionRequested, playback,
                   [playback, doc](int32_t row) { playback->audition(*doc, row); });
}

}  // namespace

EditLayout buildEditLayout(const PaneContext& context) {
  EditLayout layout;
  layout.outer = makeSplitter(Qt::Horizontal, "CkanataSplitterWndOuter", nullptr);

  layout.left = makeSplitter(Qt::Vertical, "CkanataSplitterWndLeft", layout.outer);
  layout.chInfo = new CkanataViewChInfo(context.doc, layout.left);
  layout.inst = new CkanataViewInst(context.doc, layout.left);
  layout.scoreEdit = new CkanataViewScoreEdit(context.doc, layout.left);
  layout.left->addWidget(layout.chInfo);
  layout.left->addWidget(layout.inst);
  layout.left->addWidget(layout.scoreEdit);
  layout.chInfo->setFixedHeight(kChInfoHeight);
  layout.inst->setFixedHeight(kInstHeight);
  setParts(layout.left, {kChInfoHeight, kInstHeight, 1});
  fixBars(layout.left);

  layout.right = makeSplitter(Qt::Vertical, "CkanataSplitterWndRight", layout.outer);
  layout.scoreHead = new CkanataViewScoreHead(context.doc, layout.right);
  layout.score = new CkanataViewScore(context.doc, context.app.settings(), layout.right);
  layout.score->setObjectName(QStringLiteral("CkanataViewScore"));
  layout.scaleHead = new CkanataViewScaleHead(context.doc, layout.right);
  layout.scale = new CkanataViewScale(context.doc, context.selection, layout.right);
  layout.editHead = new CkanataViewEditHead(context.doc, layout.right);
  layout.edit = new CkanataViewEdit(context.doc, context.selection, layout.right);
  QWidget* gridBox = makeGridBox(layout.right, layout.edit, layout.verticalBar);
  layout.right->addWidget(makeRow(layout.right, layout.scoreHead,
                                  withBarMargin(layout.right, layout.score), kStripHeight));
  layout.right->addWidget(makeRow(layout.right, layout.scaleHead,
                                  withBarMargin(layout.right, layout.scale), kRulerHeight));
  layout.right->addWidget(makeRow(layout.right, layout.editHead, gridBox, 0));
  layout.horizontalBar = makeHorizontalBar(layout.right);
  layout.right->setSizes({kStripHeight, kRulerHeight, 1, layout.horizontalBar->height()});
  for (int i = 0; i < layout.right->count(); ++i)
    layout.right->setStretchFactor(i, i == 2 ? 1 : 0);  // the grid row takes the rest
  layout.right->setChildrenCollapsible(false);
  fixBars(layout.right);

  layout.outer->addWidget(layout.left);
  layout.outer->addWidget(layout.right);
  layout.left->setMinimumWidth(1);
  setParts(layout.outer, {kLeftColumnWidth, 1});

  shareHorizontalBar(layout.horizontalBar, layout.score, layout.scale, layout.edit);
  shareVerticalBar(layout.verticalBar, layout.edit, layout.editHead);
  new WheelForwarder(layout.editHead, layout.edit);
  CMainFrame* main = &context.frame.mainFrame();
  connectGrid(context, layout);
  QObject::connect(layout.scoreHead, &CkanataViewScoreHead::trackSettingsRequested, main,
                   [main] { main->runCommand(cmd::kTrackSettings); });
  showInstrumentNotes(context, layout.inst);
  followPlayback<true>(context, layout.score);
  followPlayback<false>(context, layout.scale);
  followPlayback<true>(context, layout.edit);
  // The ruler follows the preview's scrolling through the shared offset.
  QObject::connect(main, &CMainFrame::settingsChanged, layout.score, &CkanataViewScore::redrawAll);
  return layout;
}

CkanataView* buildFullScoreView(const PaneContext& context) {
  auto* view = new CkanataView(context.doc, context.app.settings(), nullptr);
  view->setObjectName(QStringLiteral("CkanataView"));
  followPlayback<true>(context, view);
  CMainFrame* main = &context.frame.mainFrame();
  QObject::connect(main, &CMainFrame::settingsChanged, view, &CkanataView::redrawAll);
  CChildFrame* frame = &context.frame;
  QObject::connect(view, &CkanataView::contextMenuRequested, frame,
                   [frame](QPoint at) { frame->popupContextMenu(kContextMenuEdit, at); });
  return view;
}

std::array<QWidget*, 9> editPanes(const EditLayout& layout) {
  return {layout.chInfo,    layout.inst,  layout.scoreEdit, layout.scoreHead, layout.score,
          layout.scaleHead, layout.scale, layout.editHead,  layout.edit};
}

QWidget* asWidget(CkanataView* view) {
  return view;
}

}  // namespace kanata
