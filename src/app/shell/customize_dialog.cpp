/*
 * Builds the toolbar customisation dialog with one group box per toolbar and one check box per
 * button, leaving out separators and the track selector. A box starts ticked unless its
 * hiddenButtonKey is in the main frame's current hidden list. boxes_ keeps key and box pairs in
 * toolbar order, and hiddenButtons() reads them back after the dialog ends, returning every
 * unticked key.
 */
#include "app/shell/customize_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/commands/command_table.h"
#include "app/commands/toolbar_icons.h"
#include "app/dialogs/dialog_common.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_strings.h"

namespace kanata {

CustomizeDialog::CustomizeDialog(CMainFrame& mainFrame) : QDialog(&mainFrame) {
  setObjectName(QString::number(cmd::kCustomize));
  setWindowTitle(qtText(kCustomizeCaption));
  auto* layout = new QVBoxLayout(this);
  auto* bars = new QHBoxLayout;
  const QStringList& hidden = mainFrame.hiddenButtons();
  for (const ToolbarSpec& entry : toolbars()) {
    auto* group = new QGroupBox(
        qtText(kToolbarTitle) + QStringLiteral(" ") + QString::number(entry.resource), this);
    auto* column = new QVBoxLayout(group);
    for (CommandId id : entry.buttons) {
      // The selector is never offered, so it can never be hidden.
      if (id == kSeparator || id == cmd::kTrackSelector) continue;
      auto* box = new QCheckBox(qtText(tooltipText(findCommand(id)->prompt)), group);
      box->setIcon(commandIcon(id));
      const QString key = hiddenButtonKey(entry.resource, id);
      box->setObjectName(key);
      // The same key format as the main frame's list, so a box is ticked exactly when that button
      // is shown now.
      box->setChecked(!hidden.contains(key));
      column->addWidget(box);
      boxes_.emplace_back(key, box);
    }
    column->addStretch(1);
    bars->addWidget(group);
  }
  layout->addLayout(bars);
  layout->addWidget(makeOkCancel(this));
}

QStringList CustomizeDialog::hiddenButtons() const {
  QStringList hidden;
  for (const auto& [key, box] : boxes_)
    if (!box->isChecked()) hidden << key;
  return hidden;
}

}  // namespace kanata
