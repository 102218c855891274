/*
 * Builds the pieces every dialog shares: the dialog's object name, caption and font, static
 * labels, the OK and キャンセル button box, and drop-down lists named by their identifiers. Each
 * control that has a resource number gets that number in decimal as its object name through
 * controlName. selectListItem and listSelection work as a pair. The first shows no item for an
 * index the list lacks, and the second then hands back the caller's value untouched, so a value
 * the list cannot show survives a dialog the user only confirms.
 */
#include "app/dialogs/dialog_common.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "core/bilingual.h"

namespace kanata {
namespace {

// The preferred face comes first and the two Gothic faces follow as fallbacks, in the order
// QFont::setFamilies tries them.
QStringList faces(const char* preferred) {
  return {preferred, "MS UI Gothic", "IPAGothic"};
}

}  // namespace

QFont dialogFont() {
  QFont font;
  font.setFamilies(faces("MS Shell Dlg"));
  // A point size, so this font follows the screen's DPI, unlike the pixel height of uiGothicFont.
  font.setPointSize(8);
  return font;
}

QFont uiGothicFont(int pixelHeight) {
  QFont font;
  font.setFamilies(faces("MS UI Gothic"));
  font.setPixelSize(pixelHeight);
  return font;
}

void setUpDialog(QDialog* dialog, int32_t resource, std::string_view caption) {
  dialog->setObjectName(controlName(resource));
  dialog->setWindowTitle(qtText(caption));
  dialog->setFont(dialogFont());
}

QLabel* makeStatic(std::string_view text, QWidget* parent) {
  return new QLabel(qtText(text), parent);
}

void addOkCancel(QDialog* dialog, QBoxLayout* layout) {
  layout->addWidget(makeOkCancel(dialog));
}

QDialogButtonBox* makeOkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(dialog);
  // OK takes id 1 and is the default button, so Enter accepts the dialog.
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(controlName(kIdOk));
  ok->setDefault(true);
  buttons->addButton(qtText(Bilingual{"キャンセル", "Cancel"}), QDialogButtonBox::RejectRole)
      ->setObjectName(controlName(kIdCancel));
  // Connecting to the virtual QDialog::accept calls a subclass's accept() override, so each dialog
  // stores its values on OK through this connection.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

QComboBox* makeList(int32_t id, std::span<const std::string_view> items, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(controlName(id));
  for (std::string_view item : items)
    list->addItem(qtText(item));
  return list;
}

QComboBox* makeList(int32_t id, const std::vector<std::string>& items, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(controlName(id));
  for (const std::string& item : items)
    list->addItem(qtText(item));
  return list;
}

void selectListItem(QComboBox* list, int32_t index) {
  // Index -1 clears the display. For example, index 7 in a list of 5 items shows nothing rather
  // than being clamped to the last item.
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

int32_t listSelection(const QComboBox* list, int32_t unchanged) {
  const int index = list->currentIndex();
  // currentIndex is -1 when nothing is shown. For example, a stored 7 that selectListItem could
  // not show comes back as 7.
  return index >= 0 ? index : unchanged;
}

}  // namespace kanata
