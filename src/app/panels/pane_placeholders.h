#pragma once
// Stand-ins for the panes of a document window until each real pane takes its place: a plain
// widget with the pane's class name (also its object name) and the size the layout creates it
// with. They live in their own namespace so that a real pane of the same name can be linked in
// beside them; pane_factory.h names which of the two the layout uses.

#include <QSize>
#include <QWidget>

#include "app/panels/left_column.h"

namespace kanata::placeholder {

class PanePlaceholder : public QWidget {
 public:
  // A 0 in `created` means the remaining space in that direction.
  PanePlaceholder(const char* className, QSize created, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize created_;
};

class CkanataViewInst : public PanePlaceholder {
 public:
  explicit CkanataViewInst(QWidget* parent)
      : PanePlaceholder("CkanataViewInst", {kLeftColumnWidth, kInstHeight}, parent) {}
};

}  // namespace kanata::placeholder
