/*
 * Edits a track's name and at most one extra setting, picked by the instrument kind through
 * trackSettingsOption: a style list, a play-kind list, a flute-line check box or nothing. Only the
 * control shown is created, so accept reads back the name and whichever control pointer is
 * non-null, and leaves the other fields as given.
 */
#include "app/dialogs/dialog_ch_info.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>

#include "app/dialogs/dialog_common.h"
#include "core/bilingual.h"
#include "instruments/catalogue.h"

namespace kanata {
namespace {

constexpr int32_t kResource = 341;
constexpr int32_t kIdName = 1013;
constexpr int32_t kIdList = 1003;
constexpr int32_t kIdFluteLine = 1019;
constexpr int32_t kFluteLineBit = 4;  // bit 2 of a narimono track's style
constexpr int kOptionPixels = 12;

}  // namespace

TrackSettings trackSettingsOf(const Track& track, std::string name) {
  return {.name = std::move(name),
          .style = track.style,
          .fluteLine = (track.style & kFluteLineBit) != 0,
          .playKind = track.playKind};
}

CkanataDialogChInfo::CkanataDialogChInfo(InstrumentKind kind, const TrackSettings& values,
                                         QWidget* parent)
    : TextEntryDialog(parent), values_(values) {
  setUpDialog(this, kResource, Bilingual{"譜面の設定", "Track Settings"});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      makeStatic(Bilingual{"譜面の名称を設定してください。", "Name the track."}, this));
  name_ = new QLineEdit(qtText(values_.name), this);
  name_->setObjectName(controlName(kIdName));
  layout->addWidget(name_);
  layout->addWidget(noticeLabel());

  const TrackSettingsOption option = trackSettingsOption(kind);
  // The prompt appears only when there is a control for it to introduce.
  if (option.control != TrackSettingsControl::None) {
    QLabel* prompt = makeStatic(option.prompt, this);
    prompt->setFont(uiGothicFont(kOptionPixels));
    layout->addWidget(prompt);
  }
  switch (option.control) {
    case TrackSettingsControl::StyleList:
    case TrackSettingsControl::PlayKindList:
      // Both lists share list_; this flag records which field its rows stand for, so accept writes
      // back the same one.
      listIsPlayKind_ = option.control == TrackSettingsControl::PlayKindList;
      list_ = makeList(kIdList, option.items, this);
      list_->setFont(uiGothicFont(kOptionPixels));
      selectListItem(list_, listIsPlayKind_ ? values_.playKind : values_.style);
      layout->addWidget(list_);
      break;
    case TrackSettingsControl::FluteLineCheck:
      // The check box's label is the option's first item, or empty when the option has none.
      fluteLine_ = new QCheckBox(option.items.empty() ? QString() : qtText(option.items[0]), this);
      fluteLine_->setObjectName(controlName(kIdFluteLine));
      fluteLine_->setFont(uiGothicFont(kOptionPixels));
      fluteLine_->setChecked(values_.fluteLine);
      layout->addWidget(fluteLine_);
      break;
    case TrackSettingsControl::None:
      break;
  }
  addOkCancel(this, layout);
  guardTextInput(name_, kTrackNameMaxLength);
}

void CkanataDialogChInfo::accept() {
  values_.name = stdText(name_->text());
  if (list_ != nullptr) {
    // A reference to the field the list edits, so one line updates either style or playKind.
    int32_t& field = listIsPlayKind_ ? values_.playKind : values_.style;
    field = listSelection(list_, field);
  }
  // Only fluteLine changes here; style keeps the value given.
  if (fluteLine_ != nullptr) values_.fluteLine = fluteLine_->isChecked();
  QDialog::accept();
}

}  // namespace kanata
