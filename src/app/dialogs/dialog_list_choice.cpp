/*
 * Builds the shared single-list dialog: a prompt, one drop-down of the caller's items named 1003,
 * and the OK and キャンセル buttons, with the given index preselected.
 */
#include "app/dialogs/dialog_list_choice.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/dialogs/dialog_common.h"

namespace kanata {
namespace {

constexpr int32_t kIdList = 1003;

}  // namespace

ListChoiceDialog::ListChoiceDialog(int32_t resource, std::string_view caption,
                                   std::string_view prompt, const ListChoiceValues& values,
                                   QWidget* parent)
    : QDialog(parent), values_(values) {
  setUpDialog(this, resource, caption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(makeStatic(prompt, this));
  list_ = makeList(kIdList, values_.items, this);
  layout->addWidget(list_);
  addOkCancel(this, layout);
  selectListItem(list_, values_.selected);
}

void ListChoiceDialog::accept() {
  // An index that showed nothing in the list comes back unchanged rather than as -1.
  values_.selected = listSelection(list_, values_.selected);
  QDialog::accept();
}

}  // namespace kanata
