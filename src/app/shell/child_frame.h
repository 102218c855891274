#pragma once
// One document window: the nine panes of edit mode around the editing grid, or the one
// full-score view. It keeps the grid's selection and the status text of its long operations;
// the document itself may be shared with other windows of the same score.

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/commands/command_ids.h"
#include "app/shell/manual_pages.h"
#include "app/shell/pane_factory.h"
#include "core/score.h"
#include "document/document_change.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"

class QVBoxLayout;

namespace kanata {

class CMainFrame;

// Each mode is the command that shows it.
enum class DisplayMode : int32_t {
  Edit = cmd::kEditMode,
  FullScore = cmd::kFullScoreMode,
};

class CChildFrame : public QWidget {
  Q_OBJECT

 public:
  CChildFrame(CMainFrame& mainFrame, std::shared_ptr<CkanataDoc> doc, QWidget* parent = nullptr);
  ~CChildFrame() override;

  CkanataDoc& document() const { return *doc_; }
  const std::shared_ptr<CkanataDoc>& sharedDocument() const { return doc_; }
  CMainFrame& mainFrame() const { return mainFrame_; }

  DisplayMode displayMode() const { return mode_; }
  bool isEditMode() const { return mode_ == DisplayMode::Edit; }
  // Builds the panes of `mode` and destroys those of the mode left. False, with nothing changed,
  // when `mode` is already shown or its panes could not be made.
  bool setDisplayMode(DisplayMode mode);
  // The panes of edit mode; null in full-score mode.
  const EditLayout* editLayout() const { return mode_ == DisplayMode::Edit ? &layout_ : nullptr; }
  // The full-score view; null in edit mode.
  CkanataView* fullScoreView() const { return fullScore_; }

  // What the grid and the ruler have selected; the edit commands act on it.
  EditSelection& selection() { return selection_; }
  const EditSelection& selection() const { return selection_; }
  // The selection was changed from outside the panes (the play command clears it): the grid, the
  // ruler and the note panel (of the document's edited note) show it again.
  void showSelection();

  // The first status-bar pane while this window is active (a string-table number).
  int32_t statusText() const { return statusText_; }
  void setStatusText(int32_t id);

  // Where playback starts: the Tick at the left edge of the notation preview, or of the full
  // score in that mode, read from the pane when asked.
  Tick playStartTick() const;
  // Scrolls the notation, ruler and grid (or the full score) so that tick is near the left edge.
  void scrollToTick(Tick tick);

  // Context menu 119, 334 or 335 at a screen position, its commands routed like the menu bar's.
  void popupContextMenu(int32_t menuId, QPoint globalPos);

  // The manual's page of the pane that has the focus (the contents when none has).
  ManualPage manualPage() const;

  // The focus goes to the notes: the editing grid, or the full score in that mode.
  void focusScore();

  // F6 and Shift+F6: the focus moves to the next or previous pane of the window.
  void focusNextPane(bool forward);

  // The window's caption: the file's name (an unsaved score: "無題" with its number), with ":n"
  // when the score has several windows. Several scores often share a song title, never a file.
  QString caption() const;
  // The song title, or "無題": the tab's tooltip and the name offered for exports.
  QString title() const;
  void setWindowNumber(int number);
  // The number an unsaved score is told apart by (from 1); 0 shows "無題" alone.
  int untitledNumber() const { return untitledNumber_; }
  void setUntitledNumber(int number) { untitledNumber_ = number; }

 signals:
  void statusTextChanged(int32_t id);
  // The document told its views about a change (on the user-interface thread).
  void documentChanged(const kanata::DocumentChange& change);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  PaneContext paneContext();
  void showClient(QWidget* client);
  std::vector<QWidget*> panes() const;

  CMainFrame& mainFrame_;
  std::shared_ptr<CkanataDoc> doc_;
  int subscription_ = 0;
  DisplayMode mode_ = DisplayMode::Edit;
  EditLayout layout_;
  CkanataView* fullScore_ = nullptr;
  QWidget* client_ = nullptr;
  QVBoxLayout* clientLayout_ = nullptr;
  EditSelection selection_;
  int32_t statusText_;
  int windowNumber_ = 0;
  int untitledNumber_ = 0;
};

}  // namespace kanata
