#pragma once
// What every dialog shares: names, fonts, the OK and キャンセル buttons and the drop-down lists.
// Object names: each dialog, page and control that has a resource number carries that number in
// decimal as its object name (the time-signature dialog "5", its numerator list "1003", OK "1").

#include <QFont>
#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "render/kit/qt_text.h"

class QBoxLayout;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QWidget;

namespace kanata {

inline constexpr int32_t kIdOk = 1;
inline constexpr int32_t kIdCancel = 2;
// The track-add and track-settings dialogs take names up to this many characters.
inline constexpr int32_t kTrackNameMaxLength = 16;

inline QString controlName(int32_t id) {
  return QString::number(id);
}

// "MS Shell Dlg" 8, the dialogs' own font, and "MS UI Gothic" at a pixel height for the texts
// the dialogs create themselves. Where those faces are missing, IPA Gothic stands in.
QFont dialogFont();
QFont uiGothicFont(int pixelHeight);

// Object name, caption and font of a dialog.
void setUpDialog(QDialog* dialog, int32_t resource, std::string_view caption);
// A static text (no identifier).
QLabel* makeStatic(std::string_view text, QWidget* parent);
// The OK (1) and "キャンセル" (2) buttons, wired to accept and reject; the first form puts them
// at the bottom of `layout`.
void addOkCancel(QDialog* dialog, QBoxLayout* layout);
QDialogButtonBox* makeOkCancel(QDialog* dialog);

// A drop-down list with its identifier and items.
QComboBox* makeList(int32_t id, std::span<const std::string_view> items, QWidget* parent);
QComboBox* makeList(int32_t id, const std::vector<std::string>& items, QWidget* parent);
// Shows item `index`, or no item when the list has none with that index (a value from a file
// the list cannot show).
void selectListItem(QComboBox* list, int32_t index);
// The shown item, or `unchanged` when none is shown: a value the list could not show is kept
// until the user picks an item.
int32_t listSelection(const QComboBox* list, int32_t unchanged);

}  // namespace kanata
