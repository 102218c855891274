#pragma once
// Building the panes of a document window, one function per display mode: each pane is made in
// exactly one line of pane_factory.cpp.

#include <array>

#include "app/panels/left_column.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"
#include "render/families/notation_renderer.h"

class QScrollBar;
class QSplitter;
class QWidget;

namespace kanata {

class CChildFrame;
class CkanataApp;

class CkanataViewChInfo;
class CkanataViewInst;
class CkanataViewScoreHead;
class CkanataViewScaleHead;
class CkanataViewEditHead;
class CkanataViewScore;
class CkanataViewScale;
class CkanataView;
class CkanataViewEdit;
class CkanataViewScoreEdit;

// What a pane may hold on to: all of it outlives the pane.
struct PaneContext {
  CkanataDoc& doc;
  CkanataApp& app;
  EditSelection& selection;
  CChildFrame& frame;
};

// The edit-mode client: an outer splitter (left column movable) holding the left splitter (3
// rows) and the right splitter (3 rows of 2 columns); the inner bars do not move.
struct EditLayout {
  QSplitter* outer = nullptr;
  QSplitter* left = nullptr;
  QSplitter* right = nullptr;
  CkanataViewChInfo* chInfo = nullptr;
  CkanataViewInst* inst = nullptr;
  CkanataViewScoreEdit* scoreEdit = nullptr;
  CkanataViewScoreHead* scoreHead = nullptr;
  CkanataViewScaleHead* scaleHead = nullptr;
  CkanataViewEditHead* editHead = nullptr;
  CkanataViewScore* score = nullptr;
  CkanataViewScale* scale = nullptr;
  CkanataViewEdit* edit = nullptr;
  // Under the right column's panes: one horizontal position for preview, ruler and grid.
  QScrollBar* horizontalBar = nullptr;
  // Beside the grid: one vertical position for the grid and the row header.
  QScrollBar* verticalBar = nullptr;
};

// Sizes the layout creates its panes and splitters with.
// The left column's sizes are in panels/left_column.h, the head column's width in
// strips/head_column.h, the preview row's height is kStripHeight and the ruler's kRulerHeight.

// The nine panes in their splitters; `outer` has no parent yet.
EditLayout buildEditLayout(const PaneContext& context);

// The full-score view, without a parent yet.
CkanataView* buildFullScoreView(const PaneContext& context);

// The nine panes in the order F6 walks them: the left column top down, then the right rows.
std::array<QWidget*, 9> editPanes(const EditLayout& layout);
QWidget* asWidget(CkanataView* view);

}  // namespace kanata
