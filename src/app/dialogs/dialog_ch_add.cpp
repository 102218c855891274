/*
 * The add-track dialog edits a copy of TrackAddValues: a length-guarded name field and an
 * instrument list built from the given list kind, both read back into the copy only when OK is
 * pressed.
 */
#include "app/dialogs/dialog_ch_add.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/dialogs/dialog_common.h"
#include "core/bilingual.h"

namespace kanata {
namespace {

constexpr int32_t kResource = 363;
constexpr int32_t kIdName = 1013;
constexpr int32_t kIdInstrument = 1003;

}  // namespace

CkanataDialogChAdd::CkanataDialogChAdd(const TrackAddValues& values, QWidget* parent)
    : TextEntryDialog(parent), values_(values) {
  setUpDialog(this, kResource, Bilingual{"譜面の追加", "Add Track"});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      makeStatic(Bilingual{"譜面の名称を設定してください。", "Name the track."}, this));
  name_ = new QLineEdit(qtText(values_.name), this);
  name_->setObjectName(controlName(kIdName));
  layout->addWidget(name_);
  layout->addWidget(noticeLabel());
  layout->addWidget(
      makeStatic(Bilingual{"楽器を選択してください。", "Choose the instrument."}, this));
  instruments_ = makeList(kIdInstrument, addTrackListNames(values_.list), this);
  layout->addWidget(instruments_);
  addOkCancel(this, layout);

  // Selects the given kind's row, or the first row when that list does not hold the kind.
  selectListItem(instruments_, listIndexOfKind(values_.list, values_.kind).value_or(0));
  guardTextInput(name_, kTrackNameMaxLength);
}

void CkanataDialogChAdd::accept() {
  values_.name = stdText(name_->text());
  // The kind changes only when the current row maps to a kind; otherwise the given kind stays.
  if (const auto kind = kindAtListIndex(values_.list, instruments_->currentIndex()))
    values_.kind = *kind;
  QDialog::accept();
}

}  // namespace kanata
