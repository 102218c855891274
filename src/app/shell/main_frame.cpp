/*
 * Hosts the document windows as tabs in an MDI area and builds the actions, menus, toolbars and
 * status bar from the command table. Every action, recent-file entry and context-menu item ends in
 * runCommand or openDocument. runCommand looks the id up in the edit-command family or kHandlers,
 * checks the command's state against the current context again, and calls the member handler.
 * updateCommandStates recomputes enabling, checks, reasons and undo names. It runs directly, or
 * through a zero-interval single-shot timer that scheduleCommandUpdate starts after commands,
 * playback stops and input seen by the application-wide event filter. Toolbars are rebuilt from
 * their specs minus the hidden-button keys, which saveWorkspace stores with the geometry and
 * state.
 */
#include "app/shell/main_frame.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <iterator>

#include "app/commands/toolbar_icons.h"
#include "app/commands/undo_texts.h"
#include "app/practice/practice_listener.h"
#include "app/shell/child_frame.h"
#include "app/shell/kanata_app.h"
#include "app/shell/shell_strings.h"
#include "core/string_table.h"
#include "render/kit/qt_text.h"

namespace kanata {

namespace {

constexpr int kSelectorWidth = 200;
constexpr int kSelectorVisibleItems = 15;  // the 300-pixel drop-down holds every track
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 860;
constexpr int kSpeedStep = 5;  // percent per click of the speed control

// Commands without menu text take their tooltip text as the label.
QString actionText(const CommandSpec& entry) {
  return qtText(entry.menuText.empty() ? std::string(tooltipText(entry.prompt)) : menuLabel(entry));
}

// Only these rules get checkable actions, so only they show the checked state that
// updateCommandStates sets.
bool isCheckable(CommandRule rule) {
  return rule == CommandRule::PlayStop || rule == CommandRule::PlayLoop ||
         rule == CommandRule::PracticeListen || rule == CommandRule::EditModeSwitch ||
         rule == CommandRule::FullScoreSwitch;
}

using CommandHandler = void (CMainFrame::*)(CommandId);

struct HandlerEntry {
  CommandId id;
  CommandHandler handler;
};

// Handlers receive the identifier, so one handler can serve a family of commands. The edit
// commands all go to onEditCommand; a command listed nowhere is Qt's (toggles, submenus) or
// does nothing.
constexpr HandlerEntry kHandlers[] = {
    {cmd::kFileNew, &CMainFrame::onFileNew},
    {cmd::kFileOpen, &CMainFrame::onFileOpen},
    {cmd::kFileClose, &CMainFrame::onFileClose},
    {cmd::kFileSave, &CMainFrame::onFileSave},
    {cmd::kFileSaveAs, &CMainFrame::onFileSaveAs},
    {cmd::kImageExport, &CMainFrame::onImageExport},
    {cmd::kMidiImport, &CMainFrame::onMidiImport},
    {cmd::kMidiExport, &CMainFrame::onMidiExport},
    {cmd::kMusicXmlImport, &CMainFrame::onMusicXmlImport},
    {cmd::kMusicXmlExport, &CMainFrame::onMusicXmlExport},
    {cmd::kSongInfo, &CMainFrame::onSongInfo},
    {cmd::kSettings, &CMainFrame::onSettings},
    {cmd::kAppExit, &CMainFrame::onAppExit},
    {cmd::kTrackAdd, &CMainFrame::onTrackAdd},
    {cmd::kTrackDelete, &CMainFrame::onTrackDelete},
    {cmd::kTrackSettings, &CMainFrame::onTrackSettings},
    {cmd::kMute, &CMainFrame::onMute},
    {cmd::kConvert, &CMainFrame::onConvert},
    {cmd::kTranspose, &CMainFrame::onTranspose},
    {cmd::kPlayStop, &CMainFrame::onPlayStop},
    {cmd::kPlayLoop, &CMainFrame::onPlayLoop},
    {cmd::kPracticeListen, &CMainFrame::onPracticeListen},
    {cmd::kPrint, &CMainFrame::onPrint},
    {cmd::kPrintPreview, &CMainFrame::onPrint},
    {cmd::kPrintSetup, &CMainFrame::onPrint},
    {cmd::kNextTrack, &CMainFrame::onNextTrack},
    {cmd::kPreviousTrack, &CMainFrame::onPreviousTrack},
    {cmd::kEditMode, &CMainFrame::onDisplayMode},
    {cmd::kFullScoreMode, &CMainFrame::onDisplayMode},
    {cmd::kToolbarReset, &CMainFrame::onToolbarReset},
    {cmd::kCustomize, &CMainFrame::onCustomize},
    {cmd::kNewWindow, &CMainFrame::onNewWindow},
    {cmd::kWindowList, &CMainFrame::onWindowList},
    {cmd::kNextPane, &CMainFrame::onSwitchPane},
    {cmd::kPreviousPane, &CMainFrame::onSwitchPane},
    {cmd::kManual, &CMainFrame::onManual},
    {cmd::kPaneHelp, &CMainFrame::onManual},
    {cmd::kAbout, &CMainFrame::onAbout},
};

// The edit family is tested first, so an edit command would reach onEditCommand even if kHandlers
// listed it; an unknown id gives null.
CommandHandler handlerOf(CommandId id) {
  if (editCommandOf(id)) return &CMainFrame::onEditCommand;
  const auto it = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                               [id](const HandlerEntry& e) { return e.id == id; });
  return it == std::end(kHandlers) ? nullptr : it->handler;
}

}  // namespace

CMainFrame::CMainFrame(CkanataApp& app, MainFrameOptions options)
    : app_(app), prompts_(std::move(options.prompts)) {
  setObjectName(QStringLiteral("CMainFrame"));
  setWindowTitle(qtText(kAppTitle));
  setAcceptDrops(true);
  resize(kDefaultWidth, kDefaultHeight);

  mdi_ = new QMdiArea(this);
  // Tabbed, closable and movable tabs; subWindowActivated reports each tab switch to
  // childActivated.
  mdi_->setViewMode(QMdiArea::TabbedView);
  mdi_->setTabsClosable(true);
  mdi_->setTabsMovable(true);
  mdi_->setDocumentMode(true);
  setCentralWidget(mdi_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, &CMainFrame::childActivated);

  // Playback starts on a silent output, so the controller always has one while the synthesizer
  // opens.
  playback_ = std::make_unique<PlaybackController>(std::make_unique<NullMidiOutput>());
  // Starting refreshes the states at once; stopping only schedules a refresh for the next idle
  // moment.
  connect(playback_.get(), &PlaybackController::playingStarted, this,
          &CMainFrame::updateCommandStates);
  connect(playback_.get(), &PlaybackController::playingStopped, this,
          &CMainFrame::scheduleCommandUpdate);
  connect(playback_.get(), &PlaybackController::outputMessage, this,
          [this](const QString& text) { statusBar()->showMessage(text, 10000); });
  // FluidSynth loads its SoundFont for a while; the window does not wait for it.
  if (options.openSynth) playback_->openOutput([] { return openMidiOutput(kSynthOutputName); });

  idleUpdate_ = new QTimer(this);
  // Single-shot with interval 0: it fires once the event loop is idle, so a burst of requests
  // gives one update.
  idleUpdate_->setSingleShot(true);
  idleUpdate_->setInterval(0);
  connect(idleUpdate_, &QTimer::timeout, this, &CMainFrame::updateCommandStates);

  // Order matters: the menus and toolbars look up actions_ with at(), and refreshRecentMenu uses
  // the recentMenu_ that buildMenus creates.
  buildActions();
  buildMenus();
  buildToolbars();
  buildStatusBar();
  recentFiles_ = app_.store().recentFiles();
  refreshRecentMenu();
  startAutosave(options);
  // Application-wide, so key, mouse and focus events of every widget pass through eventFilter; the
  // destructor removes it first.
  QApplication::instance()->installEventFilter(this);
  updateCommandStates();
}

CMainFrame::~CMainFrame() {
  QApplication::instance()->removeEventFilter(this);
  delete practice_;  // its input ends before the windows it reports to
  // The player's threads post to the controller; they end before it and the windows go.
  playback_.reset();
  // The document windows go while this object is whole: their signals reach no handler.
  for (QMdiSubWindow* window : mdi_->subWindowList()) {
    // Cuts the connections from each sub-window and its frame to this object before the MDI area
    // is deleted.
    window->disconnect(this);
    if (QWidget* frame = window->widget()) frame->disconnect(this);
  }
  // Deleted explicitly so the document windows go while playback and the rest of this object are
  // already dealt with.
  delete mdi_;
}

// --- Building the window from the command table ---

void CMainFrame::buildActions() {
  for (const CommandSpec& entry : commandTable()) {
    // These four are a combo box, a spin box and two submenus, not plain actions.
    if (entry.id == cmd::kTrackSelector || entry.id == cmd::kPlaySpeed ||
        entry.id == cmd::kRecentFiles || entry.id == cmd::kToolbarList)
      continue;
    auto* action = new QAction(actionText(entry), this);
    action->setObjectName(QString::number(entry.id));
    action->setStatusTip(qtText(statusPrompt(entry.prompt)));
    action->setToolTip(qtText(tooltipText(entry.prompt)));
    QList<QKeySequence> keys;
    for (std::string_view key : entry.shortcuts)
      if (!key.empty()) keys << QKeySequence(qtText(key), QKeySequence::PortableText);
    action->setShortcuts(keys);
    const QIcon icon = commandIcon(entry.id);
    if (!icon.isNull()) action->setIcon(icon);
    action->setCheckable(isCheckable(entry.rule));
    const CommandId id = entry.id;
    // The id is captured by value, so each action runs its own command through the common routing.
    connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
    addAction(action);  // shortcuts work whether or not a menu shows the action
    actions_[entry.id] = action;
  }
  // at() throws if the table lacks the status-bar command.
  QAction* statusBarToggle = actions_.at(cmd::kStatusBar);
  statusBarToggle->setCheckable(true);
  statusBarToggle->setChecked(true);
  // This toggle drives the status bar directly; updateCommandStates skips it.
  connect(statusBarToggle, &QAction::toggled, this,
          [this](bool shown) { statusBar()->setVisible(shown); });
}

void CMainFrame::buildMenus() {
  for (const MenuSpec& entry : mainMenus()) {
    QMenu* menu = menuBar()->addMenu(qtText(entry.title));
    // Each menu refreshes the states just before it opens.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateCommandStates);
    for (CommandId id : entry.items) {
      if (id == kSeparator) {
        menu->addSeparator();
      } else if (id == cmd::kRecentFiles) {
        menu->addMenu(buildRecentMenu());
      } else if (id == cmd::kToolbarList) {
        QMenu* bars = menu->addMenu(qtText(findCommand(id)->menuText));
        bars->setObjectName(QString::number(id));
        // The toolbar list is rebuilt every time it opens from the bars' own toggle actions,
        // followed by Customize.
        connect(bars, &QMenu::aboutToShow, this, [this, bars] {
          bars->clear();
          for (QToolBar* bar : toolbars_)
            bars->addAction(bar->toggleViewAction());
          bars->addSeparator();
          bars->addAction(actions_.at(cmd::kCustomize));
        });
      } else {
        // Every other menu item must have an action, or at() throws.
        menu->addAction(actions_.at(id));
      }
    }
  }
}

void CMainFrame::buildToolbars() {
  trackSelector_ = new QComboBox(this);
  trackSelector_->setObjectName(QString::number(cmd::kTrackSelector));
  trackSelector_->setFixedWidth(kSelectorWidth);
  trackSelector_->setMaxVisibleItems(kSelectorVisibleItems);
  const CommandSpec* selector = findCommand(cmd::kTrackSelector);
  trackSelector_->setToolTip(qtText(tooltipText(selector->prompt)));
  trackSelector_->setStatusTip(qtText(statusPrompt(selector->prompt)));
  // A blank item until refillTrackSelector fills the list from the active document.
  trackSelector_->addItem(QString());
  connect(trackSelector_, &QComboBox::activated, this, &CMainFrame::selectorActivated);

  speedBox_ = new QSpinBox(this);
  speedBox_->setObjectName(QString::number(cmd::kPlaySpeed));
  speedBox_->setRange(PlaybackOptions::kMinSpeedPercent, PlaybackOptions::kMaxSpeedPercent);
  speedBox_->setSingleStep(kSpeedStep);
  speedBox_->setSuffix(QStringLiteral(" %"));
  // Restored before valueChanged is connected, so the start-up value is neither written back nor
  // moves the focus.
  speedBox_->setValue(app_.store().readPlaybackSpeed());
  const CommandSpec* speed = findCommand(cmd::kPlaySpeed);
  speedBox_->setToolTip(qtText(tooltipText(speed->prompt)));
  speedBox_->setStatusTip(qtText(statusPrompt(speed->prompt)));
  // Typed digits count once Enter is pressed; then, or after a step, the score has the keys again
  // so that Space plays instead of erasing the value.
  speedBox_->setKeyboardTracking(false);
  connect(speedBox_, &QSpinBox::valueChanged, this, [this](int percent) {
    app_.store().writePlaybackSpeed(percent);
    focusScoreFromSpeed();
  });
  connect(speedBox_, &QSpinBox::editingFinished, this, &CMainFrame::focusScoreFromSpeed);

  for (const ToolbarSpec& entry : toolbars()) {
    QToolBar* bar = addToolBar(qtText(kToolbarTitle));
    // The object name is the toolbar's resource number, which saveState and restoreState use to
    // match bars.
    bar->setObjectName(QString::number(entry.resource));
    bar->setIconSize(QSize(20, 20));
    toolbars_.push_back(bar);
  }
  // Requires at least one toolbar.
  trackSelector_->setFont(toolbars_.back()->font());
  // An empty list shows every button; restoreWorkspace later applies the saved one.
  applyHiddenButtons({});
}

void CMainFrame::applyHiddenButtons(const QStringList& hidden) {
  hiddenButtons_ = hidden;
  for (std::size_t i = 0; i < toolbars_.size(); ++i) {
    QToolBar* bar = toolbars_[i];
    const ToolbarSpec& entry = toolbars()[i];
    // The selector's action keeps its widget while it is off the bar.
    for (QAction* button : bar->actions())
      if (button != selectorAction_ && button != speedAction_) bar->removeAction(button);
    if (speedAction_ != nullptr) bar->removeAction(speedAction_);
    if (selectorAction_ != nullptr) bar->removeAction(selectorAction_);
    // A separator is only owed after something is already on the bar and is added just before the
    // next shown button. With [A, separator, B] and B hidden, no separator is left dangling; with
    // A hidden, B starts the bar without one.
    bool separatorDue = false;
    for (CommandId id : entry.buttons) {
      if (id == kSeparator) {
        separatorDue = !bar->actions().isEmpty();
        continue;
      }
      const bool isSelector = id == cmd::kTrackSelector;
      // The selector ignores the hidden list, so it stays on its bar.
      if (!isSelector && hidden.contains(hiddenButtonKey(entry.resource, id))) continue;
      if (separatorDue) bar->addSeparator();
      separatorDue = false;
      if (id == cmd::kPlaySpeed) {
        // Like the selector's, the spin box's action keeps its widget while off the bar.
        if (speedAction_ == nullptr) {
          // The first placement makes the widget's action; later rebuilds add that same action
          // back.
          speedAction_ = bar->addWidget(speedBox_);
        } else {
          bar->addAction(speedAction_);
        }
      } else if (!isSelector) {
        bar->addAction(actions_.at(id));
      } else if (selectorAction_ == nullptr) {
        selectorAction_ = bar->addWidget(trackSelector_);
      } else {
        bar->addAction(selectorAction_);
      }
    }
  }
}

// Toolbar 128 and command 57 give "128/57".
QString hiddenButtonKey(int32_t toolbar, CommandId id) {
  return QString::number(toolbar) + QLatin1Char('/') + QString::number(id);
}

void CMainFrame::buildStatusBar() {
  // A normal widget, so the command prompts shown while a menu is open cover it for a while.
  statusLabel_ = new QLabel(qtText(appString(kStrReady)), this);
  statusLabel_->setObjectName(QStringLiteral("StatusText"));
  statusBar()->addWidget(statusLabel_, 1);
}

QMenu* CMainFrame::buildRecentMenu() {
  recentMenu_ = new QMenu(qtText(findCommand(cmd::kRecentFiles)->menuText), this);
  recentMenu_->setObjectName(QString::number(cmd::kRecentFiles));
  return recentMenu_;
}

void CMainFrame::refreshRecentMenu() {
  recentMenu_->clear();
  for (int i = 0; i < recentFiles_.size(); ++i) {
    const QString path = recentFiles_[i];
    // Entries are numbered from 1 with a keyboard mnemonic before the path.
    QAction* entry = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
    entry->setStatusTip(qtText(statusPrompt(findCommand(cmd::kRecentFiles)->prompt)));
    // The path is captured by value, so a later refresh does not change what an entry opens.
    connect(entry, &QAction::triggered, this, [this, path] { openDocument(path); });
  }
  // The submenu is disabled when there are no recent files.
  recentMenu_->setEnabled(!recentFiles_.isEmpty());
}

void CMainFrame::addRecentFile(const QString& path) {
  // withRecentFile computes the new list, which is then stored and shown.
  recentFiles_ = withRecentFile(recentFiles_, path);
  app_.store().writeRecentFiles(recentFiles_);
  refreshRecentMenu();
}

QMenu* CMainFrame::createPopupMenu() {
  QMenu* menu = QMainWindow::createPopupMenu();
  // Qt returns null when there is nothing to list, and then no Customize entry is added.
  if (menu != nullptr) {
    menu->addSeparator();
    menu->addAction(actions_.at(cmd::kCustomize));
  }
  return menu;
}

QMenu* CMainFrame::createContextMenu(int32_t menuId, QWidget* parent) {
  // The menu is parented to the caller's widget; its entries are its own actions, separate from
  // actions_.
  auto* menu = new QMenu(parent);
  menu->setObjectName(QString::number(menuId));
  if (menuId == kContextMenuEdit) menu->setTitle(qtText(kEditContextMenuName));
  std::vector<std::pair<CommandId, QAction*>> entries;
  for (CommandId id : contextMenu(menuId)) {
    if (id == kSeparator) {
      menu->addSeparator();
      continue;
    }
    QAction* entry = menu->addAction(qtText(contextMenuText(menuId, id)));
    entry->setObjectName(QString::number(id));
    // Borrows the main action's status tip, so at() throws for an id without one.
    entry->setStatusTip(actions_.at(id)->statusTip());
    connect(entry, &QAction::triggered, this, [this, id] { runCommand(id); });
    entries.emplace_back(id, entry);
  }
  // Enabling is computed each time the menu opens, from the id and entry pairs captured by value.
  connect(menu, &QMenu::aboutToShow, this, [this, entries] {
    for (const auto& [id, entry] : entries)
      entry->setEnabled(commandState(id).enabled);
  });
  return menu;
}

// --- Command routing and enabling ---

CommandContext CMainFrame::currentContext() const {
  CChildFrame* frame = activeChild();
  // With no active document window, the document and selection are null and edit mode counts as
  // off.
  CommandContext context =
      commandContext(frame ? &frame->document() : nullptr, frame && frame->isEditMode(),
                     frame ? &frame->selection() : nullptr, &app_.clipboard());
  context.hasRecentFiles = !recentFiles_.isEmpty();
  context.playLoop = playLoop_;
  context.listening = practice_ != nullptr;
  return context;
}

CommandState CMainFrame::commandState(CommandId id) const {
  const CommandSpec* entry = findCommand(id);
  // An id missing from the table gives a default-constructed state.
  if (entry == nullptr) return {};
  return kanata::commandState(id, entry->rule, currentContext());
}

QAction* CMainFrame::action(CommandId id) const {
  const auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::runCommand(CommandId id) {
  const CommandHandler handler = handlerOf(id);
  // Unknown ids and commands without handlers are ignored.
  if (findCommand(id) == nullptr || handler == nullptr) return;
  // The shown enabling may be out of date, so the state is checked again before the handler runs.
  if (!commandState(id).enabled) {
    updateCommandStates();  // the menu was stale
    return;
  }
  (this->*handler)(id);
  // Whatever the handler changed is reflected once the event loop is idle.
  scheduleCommandUpdate();
}

void CMainFrame::scheduleCommandUpdate() {
  // A pending update is not restarted, so many requests before it fires still give one update.
  if (!idleUpdate_->isActive()) idleUpdate_->start();
}

namespace {

// The command's own tooltip and prompt, or while it is disabled for a reason the user can act
// on, that reason after its name and in the status bar.
template <typename Target>
void showReason(Target& target, const CommandSpec& command, const CommandContext& context) {
  // Reason 0 means the command is enabled or has no reason to show.
  const int32_t reason = disabledReason(command.id, command.rule, context);
  const QString tip = qtText(tooltipText(command.prompt));
  if (reason == 0) {
    target.setToolTip(tip);
    target.setStatusTip(qtText(statusPrompt(command.prompt)));
    return;
  }
  const QString why = qtText(appString(reason));
  target.setToolTip(tip + QStringLiteral("\n") + why);
  target.setStatusTip(why);
}

}  // namespace

void CMainFrame::updateCommandStates() {
  playback_->applyOpenedOutput();
  const CommandContext context = currentContext();
  for (const auto& [id, entry] : actions_) {
    const CommandSpec* command = findCommand(id);
    if (id == cmd::kStatusBar) continue;  // a plain toggle
    const CommandState state = kanata::commandState(id, command->rule, context);
    entry->setEnabled(state.enabled);
    // Only the checkable actions take the checked state.
    if (entry->isCheckable()) entry->setChecked(state.checked);
    showReason(*entry, *command, context);
  }
  // The selector follows whether a document is active, not a command rule.
  trackSelector_->setEnabled(context.documentActive);
  // The speed box follows the NotPlaying rule, as if it were a command.
  speedBox_->setEnabled(
      kanata::commandState(cmd::kPlaySpeed, CommandRule::NotPlaying, context).enabled);
  showReason(*speedBox_, *findCommand(cmd::kPlaySpeed), context);
  recentMenu_->setEnabled(context.hasRecentFiles);
  showStepNames(context);
  showModifiedMarks();
}

void CMainFrame::showStepNames(const CommandContext& context) {
  const CkanataDoc* doc = context.doc;
  const auto name = [doc](bool redo) {
    if (doc == nullptr) return std::string_view{};
    return redo ? doc->redoName() : doc->undoName();
  };
  for (const CommandId id : {cmd::kUndo, cmd::kRedo}) {
    // Undo and Redo labels include the name of the step they would act on, or no name without a
    // document.
    const std::string text = namedStepMenuText(menuLabel(*findCommand(id)), name(id == cmd::kRedo));
    actions_.at(id)->setText(qtText(text));
  }
}

void CMainFrame::focusScoreFromSpeed() {
  CChildFrame* frame = activeChild();
  // The focus moves only if the speed box has it, so changes made elsewhere do not pull the focus.
  if (frame != nullptr && speedBox_->hasFocus()) frame->focusScore();
}

namespace {

// Where Space is typed rather than a command: a field that takes text. The speed box holds only
// digits, so Space plays there too.
bool takesTypedSpace(const QWidget* widget) {
  if (qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget))
    return true;
  const auto* line = qobject_cast<const QLineEdit*>(widget);
  // A line edit inside a spin box is the spin box's editor, so Space is not typed there.
  return line != nullptr && !line->isReadOnly() &&
         qobject_cast<const QAbstractSpinBox*>(line->parentWidget()) == nullptr;
}

}  // namespace

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // A widget that claims Space for itself (a button, a check box, a list) would keep it from the
    // play command; outside text fields it plays and stops.
    const QWidget* focus = QApplication::focusWidget();
    // Only the focused widget's own event in this window is intercepted, so dialogs in other
    // windows keep Space. Ignoring ShortcutOverride and filtering the event lets the play shortcut
    // take the key.
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && watched == focus &&
        focus->window() == this && !takesTypedSpace(focus)) {
      event->ignore();
      return true;
    }
  }
  switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
      // The grid's selection and the focus decide the edit commands: look again once idle.
      scheduleCommandUpdate();
      break;
    default:
      break;
  }
  // Every event continues to its target; only the Space override above is swallowed.
  return QMainWindow::eventFilter(watched, event);
}

// --- Track selector and status bar ---

void CMainFrame::refillTrackSelector() {
  // While the list is rebuilt, selectorActivated does nothing.
  refilling_ = true;
  trackSelector_->clear();
  if (CChildFrame* frame = activeChild()) {
    const CkanataDoc& doc = frame->document();
    for (const std::string& name : doc.score().trackNames)
      trackSelector_->addItem(QString::fromStdString(name));
    // The selection shows the document's current track.
    trackSelector_->setCurrentIndex(doc.currentTrack());
  }
  refilling_ = false;
}

void CMainFrame::selectorActivated(int index) {
  CChildFrame* frame = activeChild();
  if (refilling_ || frame == nullptr) return;
  CkanataDoc& doc = frame->document();
  // An index with no track, or the track already current, changes nothing.
  if (doc.score().hasTrack(index) && index != doc.currentTrack()) doc.selectTrack(index);
  scheduleCommandUpdate();
}

void CMainFrame::showStatusText(int32_t id) {
  statusLabel_->setText(qtText(appString(id)));
  statusLabel_->repaint();  // before the long operation starts, not after it
}

QString CMainFrame::statusText() const {
  return statusLabel_->text();
}

void CMainFrame::message(QMessageBox::Icon icon, std::string_view text) {
  // A single OK button, which is also the default.
  prompts_.message(this, MessageRequest{icon, qtText(text), QMessageBox::Ok, QMessageBox::Ok});
}

// --- Window events ---

void CMainFrame::closeEvent(QCloseEvent* event) {
  // If any document refuses to close, the window stays; playback stops and the workspace is saved
  // only when closing goes ahead.
  if (!closeAllDocuments()) {
    event->ignore();
    return;
  }
  playback_->stop();
  saveWorkspace();
  event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  // Any drag carrying URLs is accepted here; dropEvent keeps only the local files.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  QStringList files;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  // A drop with no local file is not accepted, and nothing opens.
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  activateWindow();
  openFiles(files);
}

void CMainFrame::restoreWorkspace() {
  const Workspace workspace = app_.store().readWorkspace();
  // Empty saved data keeps the default size and toolbar placement.
  if (!workspace.geometry.isEmpty()) restoreGeometry(workspace.geometry);
  if (!workspace.state.isEmpty()) restoreState(workspace.state);
  // Applied after restoreState, so the bars it fills are the restored ones.
  applyHiddenButtons(workspace.hiddenButtons);
}

void CMainFrame::saveWorkspace() {
  // The hidden keys go with the geometry and state, so restoreWorkspace can put all three back.
  app_.store().writeWorkspace(Workspace{saveGeometry(), saveState(), hiddenButtons_});
}

}  // namespace kanata
